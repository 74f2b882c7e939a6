#include "resultsmenu.h"

#include "lessonactions.h"
#include "massspectrumwindow.h"
#include "picturefiledialog.h"
#include "spectrumaccessible.h"
#include "unit1.h"
#include "unit1_substances.h"

#include "catalogtext.h"
#include "controls.h"
#include "errorguard.h"
#include "imagecontrol.h"
#include "massspectrum.h"
#include "picturefilename.h"
#include "platform.h"
#include "resultsmenumodel.h"
#include "spectrumwindowmodel.h"
#include "texts/messages.h"
#include "texts/resultsmenu.h"
#include "verifiedfile.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFile>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>

#include <string_view>
#include <utility>

using ms::toolkit::catalogText;
namespace menutexts = ms::texts::resultsmenu;
namespace messages = ms::texts::messages;

namespace {

void standardWarner(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

ResultsMenu::Warner warner = standardWarner;

QString standardSaveFileAsker(QWidget* parent, const QString& caption, const QString& suggested,
                              const QString& filter) {
    // The dialog's own messages (a name it cannot use) go through the current warner.
    return PictureFileDialog::ask(
        parent, caption, suggested, filter,
        [](QWidget* p, const QString& title, const QString& text) { warner(p, title, text); },
        ms::savedFileKindOf(QFile::encodeName(suggested).toStdString()));
}

ResultsMenu::SaveFileAsker saveFileAsker = standardSaveFileAsker;

/// The substance the main window works with: the chosen one, a hidden sample's too (whose
/// substance box then shows an item that is not the sample's).
ms::Substance currentSubstance(const TForm1& form) {
    return form.chosenSubstance();
}

/// The program's name of a substance: its item in the substance box.
QString substanceName(const TForm1& form, ms::Substance substance) {
    const QAbstractButton* item = form.RadioGroup1->item(Unit1::itemOf(substance));
    return item ? item->text() : QString();
}

} // namespace

ResultsMenu::ResultsMenu(TForm1* form) : QObject(form), form_(form), menu_(new QMenu(form)) {
    setObjectName(QStringLiteral("ResultsMenu"));
    menu_->setObjectName(QStringLiteral("ResultsContextMenu"));
    menu_->setAccessibleName(catalogText(menutexts::kMenu));
    // Each action runs under the error guard, as every other handler of the program does.
    const std::pair<QString, void (ResultsMenu::*)()> actions[] = {
        {catalogText(menutexts::kShowSpectrum), &ResultsMenu::showSpectrum},
        {catalogText(menutexts::kSavePicture), &ResultsMenu::savePicture},
        {catalogText(menutexts::kCopyResults), &ResultsMenu::copyResults},
        {catalogText(menutexts::kSaveResults), &ResultsMenu::saveResults},
    };
    for (const auto& [text, handler] : actions)
        ms::toolkit::connectGuarded(menu_->addAction(text), &QAction::triggered, this,
                                    [this, h = handler] { (this->*h)(); });
    // The lesson's entries follow: the task, its file and the printed protocol.
    new LessonActions(form, menu_, this);

    // A classic scroll bar has no menu of its own: a menu request on the B2 bar goes on to the
    // window, where this menu answers it, instead of opening Qt's scrolling menu.
    form->ScrollBar1->setContextMenuPolicy(Qt::NoContextMenu);
    form->installEventFilter(this);
    form->Image1->installEventFilter(this);
    form->Image2->installEventFilter(this);
    // Shift+F10 asks the focused control for its menu, as the Menu key does; a control without
    // one passes the request on to the window, where this menu answers it.
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), form);
    ms::toolkit::connectGuarded(shiftF10, &QShortcut::activated, this, [] {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return;
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  focused->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(focused, &request);
    });
}

ResultsMenu::~ResultsMenu() {
    delete spectrum_;
}

ResultsMenu::SaveFileAsker ResultsMenu::setSaveFileAsker(SaveFileAsker asker) {
    return std::exchange(saveFileAsker, asker ? std::move(asker) : standardSaveFileAsker);
}

void ResultsMenu::warn(QWidget* parent, const QString& title, const QString& text) {
    warner(parent, title, text);
}

ResultsMenu::Warner ResultsMenu::setWarner(Warner w) {
    return std::exchange(warner, w ? std::move(w) : standardWarner);
}

bool ResultsMenu::opensMenuAt(const QPoint& formPosition) const {
    // The pictures and what lies on them without a menu of its own: the labels, the portrait
    // and its frame.
    const QWidget* target = form_->childAt(formPosition);
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{form_->Image1, form_->Image2, form_->Image3,
                                               form_->Bevel1, form_->Label31, form_->Label32})
        if (target == w)
            return true;
    return false;
}

bool ResultsMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    bool handled = false;
    ms::toolkit::guarded([&] { handled = answerMenuRequest(watched, event); });
    return handled;
}

bool ResultsMenu::answerMenuRequest(QObject* watched, QEvent* event) {
    auto* request = static_cast<QContextMenuEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    if (request->reason() == QContextMenuEvent::Mouse) {
        if (!opensMenuAt(widget->mapTo(form_, request->pos())))
            return false;
        popup(request->globalPos());
        return true;
    }
    // From the keyboard: below the top-left corner of the plate when it has the focus, else
    // of the apparatus picture.
    QWidget* anchor = QApplication::focusWidget() == form_->Image2 ? form_->Image2 : form_->Image1;
    popup(anchor->mapToGlobal(QPoint(24, 24)));
    // Opened by a key, the first entry is highlighted, so Return alone chooses it.
    menu_->setActiveAction(menu_->actions().constFirst());
    return true;
}

void ResultsMenu::popup(const QPoint& globalPosition) {
    menu_->popup(globalPosition);
}

void ResultsMenu::showSpectrum() {
    if (!spectrum_) {
        TForm1* form = form_;
        // A top-level window of its own, destroyed with the main window (~ResultsMenu).
        spectrum_ = new MassSpectrumWindow(
            form->session(), [form] { return currentSubstance(*form); },
            [form](ms::Substance s) { return substanceName(*form, s); });
        makeSpectrumReadable(*spectrum_);
        placeSpectrumWindow();
    }
    spectrum_->show();
    spectrum_->raise();
    spectrum_->activateWindow();
}

void ResultsMenu::placeSpectrumWindow() {
    // Beside the main window, moved as far as it takes to lie wholly on the main window's
    // screen. Its frame is not known before it is shown: a classic frame is assumed.
    const QSize client = spectrum_->size();
    const QSize frame = QSize(1000, 1000) - ms::toolkit::clientSizeFor(QSize(1000, 1000));
    const QSize outer = client + frame;
    const QRect main = form_->frameGeometry();
    const QScreen* screen = form_->screen() ? form_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(main.topLeft(), outer);
    const ms::presentation::ScreenRect place = ms::presentation::firstPlaceOfSpectrumWindow(
        {main.x(), main.y(), main.width(), main.height()}, outer.width(), outer.height(),
        {available.x(), available.y(), available.width(), available.height()});
    spectrum_->move(place.left, place.top);
}

QImage ResultsMenu::picture() const {
    const QPoint plateAt = form_->Image2->pos() - form_->Image1->pos();
    const ms::Picture16 picture = ms::presentation::resultsmenu::apparatusWithPlate(
        form_->Image1->picture(), form_->Image2->picture(), plateAt.x(), plateAt.y());
    QImage image(picture.width(), picture.height(), QImage::Format_Indexed8);
    image.setColorTable(ms::toolkit::colourTable());
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            row[x] = static_cast<uchar>(picture.pixel(x, y));
    }
    return image;
}

void ResultsMenu::savePicture() {
    const QString title = catalogText(menutexts::kSavePictureTitle);
    const QString chosen = saveFileAsker(form_, title, catalogText(menutexts::kPictureFileName),
                                         catalogText(menutexts::kPictureFileType));
    if (chosen.isEmpty())
        return;
    const auto notSaved = [&](const QString& fileName, const QString& reason) {
        warner(form_, title, catalogText(messages::kPictureNotSaved).arg(fileName, reason));
    };
    const ms::PictureFileName name = ms::pictureFileName(QFile::encodeName(chosen).toStdString());
    if (!name.problem.empty()) {
        notSaved(chosen, QString::fromStdString(name.problem));
        return;
    }
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(name.path));
    // The whole PNG is made in memory; the file is written only when it is complete, and
    // replaces an existing one only when written, synced and closed without a fault.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    if (!encoder.write(picture())) {
        notSaved(fileName, catalogText(messages::kNoPng) + encoder.errorString() +
                               catalogText(messages::kNoPngEnd));
        return;
    }
    const ms::WriteResult written = ms::writeFileVerified(
        name.path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (!written)
        notSaved(fileName, QString::fromStdString(written.message));
}

QString ResultsMenu::resultsTable() const {
    return QString::fromStdString(ms::presentation::resultsmenu::resultsTable(
        form_->session(), currentSubstance(*form_), form_->model().task.hidesSample(),
        ms::toolkit::decimalSeparator()));
}

void ResultsMenu::copyResults() {
    QApplication::clipboard()->setText(resultsTable());
}

std::string ResultsMenu::resultsCsv() const {
    // Within a task its seed makes every run; a hidden sample's file holds its own lines alone.
    const QString date =
        QDateTime::currentDateTime().toString(catalogText(menutexts::kResultsDateFormat));
    return ms::presentation::resultsmenu::resultsCsv(
        form_->session(), currentSubstance(*form_), form_->ScrollBar1->value(), date.toStdString(),
        form_->model().task.runSeed(), form_->model().task.hidesSample());
}

void ResultsMenu::saveResults() {
    const QString title = catalogText(menutexts::kSaveResultsTitle);
    const QString chosen = saveFileAsker(form_, title, catalogText(menutexts::kResultsFileName),
                                         catalogText(menutexts::kResultsFileType));
    if (chosen.isEmpty())
        return;
    const auto notSaved = [&](const QString& fileName, const QString& reason) {
        warner(form_, title, catalogText(menutexts::kResultsNotSaved).arg(fileName, reason));
    };
    const ms::PictureFileName name =
        ms::savedFileName(QFile::encodeName(chosen).toStdString(), ms::kCsvFile);
    if (!name.problem.empty()) {
        notSaved(chosen, QString::fromStdString(name.problem));
        return;
    }
    const ms::WriteResult written = ms::writeFileVerified(name.path, resultsCsv());
    if (!written)
        notSaved(QFile::decodeName(QByteArray::fromStdString(name.path)),
                 QString::fromStdString(written.message));
}
