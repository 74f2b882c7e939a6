#include "plateannouncements.h"

#include "announcer.h"
#include "fieldnews.h"
#include "unit1.h"

#include "catalogtext.h"
#include "numberformat.h"
#include "platelines.h"
#include "platemeasurement.h"
#include "platform.h"
#include "spokenresults.h"
#include "texts/mainwindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

using ms::toolkit::catalogText;
namespace spoken = ms::texts::mainwindow::spoken;

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

const ms::RunRecord& shownRecord() {
    return Form1->session().record(Form1->chosenSubstance());
}

/// True while the plate's own line walk moves the cursor: the line's sentence names the
/// distance, the cursor's move need not.
bool walkingTheLines = false;

/// Ctrl+Right and Ctrl+Left on the plate: to the next or previous line of the latest run.
class LineWalk final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier ||
            (key->key() != Qt::Key_Right && key->key() != Qt::Key_Left))
            return false;
        auto* plate = static_cast<ms::toolkit::ImageControl*>(watched);
        const ms::RunRecord& record = shownRecord();
        const auto line = ms::plate::neighbourLine(record, plate->cursorColumn(),
                                                   key->key() == Qt::Key_Right ? 1 : -1);
        if (!line) {
            Announcer::say(Form1, ms::plate::linesOnPlate(record).empty()
                                      ? catalogText(spoken::kNoLineOnPlate)
                                      : catalogText(spoken::kNoFurtherLine));
            return true;
        }
        walkingTheLines = true;
        plate->pointCursorAt(line->column);
        walkingTheLines = false;
        const auto index = static_cast<std::size_t>(line->index);
        // A hidden sample's lines are numbered among the counted ones, as its box numbers them.
        const int number =
            ms::spoken::lineNumber(record, line->index, Form1->model().task.hidesSample());
        Announcer::say(Form1, fromStd(ms::spoken::line(
                                  number, ms::spoken::lineDistance(record, line->index),
                                  record.counts()[index], ms::toolkit::decimalSeparator())));
        return true;
    }
};

/// The main window's fields keep their news for the end of a run, so that a screen reader
/// keeps up with the run and hears its end. Made once and kept to the very end, since Qt may
/// hand on events while the program's statics are destroyed.
FieldNewsDuringRun& fieldNews() {
    static auto* news = new FieldNewsDuringRun([] { return Form1 && Form1->runGoing(); },
                                               &FieldNewsDuringRun::toScreenReader);
    return *news;
}

} // namespace

namespace PlateAnnouncements {

void connectPlate() {
    FieldNewsDuringRun::install(&fieldNews());
    ms::toolkit::ImageControl* plate = Form1->Image2;
    plate->installEventFilter(new LineWalk(plate));
    // With the plate focused, the student moves the cursor by the keyboard: its distance is
    // said as the field shows it. These run after the plate's handlers, which wrote the field.
    QObject::connect(plate, &ms::toolkit::ImageControl::mouseMoved, plate, [plate] {
        if (plate->hasFocus() && !walkingTheLines)
            Announcer::say(Form1,
                           Form1->Edit15->text() + catalogText(spoken::kCentimetresAfterDistance));
    });
    // A measurement whose distance reads as a number has written the mass fields; one that
    // does not has shown the error box, which the screen reader reads.
    QObject::connect(plate, &ms::toolkit::ImageControl::clicked, plate, [] {
        try {
            ms::textToReal(Form1->Edit15->text().toStdString(), ms::toolkit::decimalSeparator());
        } catch (const ms::ConversionError&) {
            return;
        }
        Announcer::say(Form1,
                       fromStd(ms::spoken::measuredMass(Form1->Edit13->text().toStdString())));
    });
}

void runEnded(ms::Substance substance, bool cancelled) {
    if (!Form1)
        return;
    // A hidden sample's lines without an ion are not said: their number would tell it.
    Announcer::say(Form1, fromStd(ms::spoken::runEnd(Form1->session().record(substance), cancelled,
                                                     ms::toolkit::decimalSeparator(),
                                                     Form1->model().task.hidesSample())));
    // The run's end first, then the fields' news that the run held back.
    fieldNews().flush();
}

} // namespace PlateAnnouncements
