// The lesson's task in the Qt windows: the hidden sample as the main window shows it, the whole
// task by the task window's buttons, every control restored when the task ends, the task file
// opened and saved through the menu, the prediction marked over the plate, and the protocol
// printed to a PDF file.

#include "apptest.h"

#include "lessonactions.h"
#include "massspectrumwindow.h"
#include "resultsmenu.h"
#include "taskwindow.h"
#include "unit1.h"

#include "imagecontrol.h"
#include "radiogroup.h"
#include "substances.h"
#include "taskfile.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

using ms::Substance;
using ms::presentation::TaskSettings;

/// What a person or a screen reader can tell of one control of the main window.
struct ControlState {
    QString name;
    QString text;
    bool visible;
    bool enabled;
    QRect place;
    QString accessibleName;
    QString accessibleDescription;
    friend bool operator==(const ControlState&, const ControlState&) = default;
};

std::ostream& operator<<(std::ostream& os, const ControlState& s) {
    return os << s.name.toStdString() << " '" << s.text.toStdString() << "' visible " << s.visible
              << " enabled " << s.enabled << " accessible '" << s.accessibleName.toStdString()
              << "' '" << s.accessibleDescription.toStdString() << "'";
}

QString textOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return {};
}

/// Every control of the main window, the radio items (which have no names) by their order.
std::vector<ControlState> snapshot() {
    std::vector<ControlState> states;
    int unnamed = 0;
    for (QWidget* w : Form1->findChildren<QWidget*>()) {
        QString name = w->objectName();
        if (name.isEmpty())
            name = QStringLiteral("#%1").arg(unnamed++);
        states.push_back({name, textOf(w), w->isVisibleTo(Form1), w->isEnabled(), w->geometry(),
                          w->accessibleName(), w->accessibleDescription()});
    }
    return states;
}

class Task : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        menu = Form1->findChild<ResultsMenu*>();
        lesson = Form1->findChild<LessonActions*>();
        ASSERT_NE(lesson, nullptr);
        previousOpen = LessonActions::setOpenFileAsker(
            [this](QWidget*, const QString&, const QString&, const QString&) { return answer; });
        previousSave = LessonActions::setSaveFileAsker(
            [this](QWidget*, const QString&, const QString&, const QString&) { return answer; });
        previousPrint = LessonActions::setPrintAsker([this](QWidget*, QPrinter& printer) {
            if (answer.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(answer);
            return true;
        });
        previousWarner = ResultsMenu::setWarner(
            [this](QWidget*, const QString&, const QString& text) { warnings << text; });
    }
    void TearDown() override {
        LessonActions::setOpenFileAsker(previousOpen);
        LessonActions::setSaveFileAsker(previousSave);
        LessonActions::setPrintAsker(previousPrint);
        ResultsMenu::setWarner(previousWarner);
        FormsTest::TearDown();
    }

    void choose(const QString& entry) {
        for (QAction* action : menu->menu()->actions())
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    TaskWindow* window() { return lesson->taskWindow(); }

    void runSample() {
        for (QPushButton* b :
             {Form1->BitBtn1, Form1->BitBtn2, Form1->BitBtn3, Form1->BitBtn4, Form1->BitBtn5})
            if (b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                ASSERT_TRUE(scenes::waitForRunEnd());
                return;
            }
        FAIL() << "no start button visible";
    }

    ResultsMenu* menu = nullptr;
    LessonActions* lesson = nullptr;
    QString answer;
    QStringList warnings;
    QTemporaryDir dir;
    LessonActions::FileAsker previousOpen, previousSave;
    LessonActions::PrintAsker previousPrint;
    ResultsMenu::Warner previousWarner;
};

// Hidden, the sample shows as "Probe X" in every visible text and spoken name, the substance
// group is disabled and B2 is not preset (mercury would set 250).
TEST_F(Task, AHiddenSampleShowsAsProbeXAndNothingElse) {
    const QStringList names = {QStringLiteral("Quecksilber"), QStringLiteral("(Hg)"),
                               QStringLiteral("Hg-")};
    TaskSettings settings;
    settings.substance = Substance::Mercury;
    Form1->beginTask(settings);
    EXPECT_EQ(Form1->ScrollBar1->value(), 40);
    EXPECT_FALSE(Form1->RadioGroup1->isEnabled());
    EXPECT_TRUE(Form1->BitBtn5->isVisible());
    EXPECT_EQ(Form1->BitBtn5->text(), QStringLiteral("start (Probe X)"));
    EXPECT_EQ(Form1->GroupBox5->title(), QStringLiteral("Auswertung: Probe X"));
    EXPECT_EQ(Form1->Edit10->text(), QStringLiteral("     Probe X"));
    int itemsShown = 0;
    for (int i = 0; i < Form1->RadioGroup1->count(); ++i)
        if (Form1->RadioGroup1->item(i)->isVisibleTo(Form1)) {
            ++itemsShown;
            EXPECT_EQ(Form1->RadioGroup1->item(i)->text(), QStringLiteral("Probe X"));
            EXPECT_EQ(Form1->RadioGroup1->item(i)->pos(), Form1->RadioGroup1->item(0)->pos());
        }
    EXPECT_EQ(itemsShown, 1);
    runSample();
    EXPECT_FALSE(Form1->RadioGroup1->isEnabled()) << "the run's end keeps the group disabled";
    EXPECT_TRUE(Form1->ScrollBar1->isEnabled());
    for (const ControlState& s : snapshot()) {
        if (!s.visible)
            continue;
        for (const QString& name : names) {
            EXPECT_FALSE(s.text.contains(name)) << s;
            EXPECT_FALSE(s.accessibleName.contains(name)) << s;
            EXPECT_FALSE(s.accessibleDescription.contains(name)) << s;
        }
    }
    for (QAction* action : menu->menu()->actions())
        if (action->text() == QStringLiteral("Massenspektrum anzeigen"))
            action->trigger();
    ASSERT_NE(menu->spectrumWindow(), nullptr);
    EXPECT_TRUE(menu->spectrumWindow()->options().hiddenSample);
    EXPECT_TRUE(menu->resultsTable().contains(QStringLiteral("Probe X")));
    EXPECT_FALSE(menu->resultsTable().contains(QStringLiteral("Quecksilber")));
    // Neither the copied table nor the CSV file names the sample by a line without ions, by
    // nature's shares or by another substance's rows.
    const ms::RunRecord& record = Form1->session().record(Substance::Mercury);
    const QString table = menu->resultsTable();
    const std::string csv = menu->resultsCsv();
    for (std::size_t i = 0; i < record.counts().size(); ++i) {
        const int massNumber = ms::substanceData(Substance::Mercury).massNumbers[i];
        const QString row = QStringLiteral("\t%1\t0\t").arg(massNumber);
        EXPECT_EQ(table.contains(row), false) << "an empty line " << massNumber << " in the table";
    }
    EXPECT_EQ(csv.find("Quecksilber"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Neon"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Probe X"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("29,86"), std::string::npos) << "nature's share of Hg-202:\n" << csv;
}

// Leaving a task, by "Aufgabe beenden" or by "Auflösen", gives back every control exactly as it
// was: texts, places, visibility, enabled state and spoken names.
TEST_F(Task, EndingATaskRestoresEveryControl) {
    const std::vector<ControlState> before = snapshot();
    for (const Substance sample : {Substance::Mercury, Substance::Lithium, Substance::Neon}) {
        TaskSettings settings;
        settings.substance = sample;
        settings.fixedB2 = 120;
        Form1->beginTask(settings);
        EXPECT_EQ(Form1->ScrollBar1->value(), 120);
        EXPECT_FALSE(Form1->ScrollBar1->isEnabled());
        Form1->endTask(false);
        EXPECT_EQ(snapshot(), before) << "left a task of item " << static_cast<int>(sample);
        if (menu->spectrumWindow()) {
            EXPECT_FALSE(menu->spectrumWindow()->options().hiddenSample);
        }
    }
    // Solved, the sample stays chosen with its own texts: for neon, the window as it started.
    TaskSettings neon;
    neon.substance = Substance::Neon;
    Form1->beginTask(neon);
    Form1->endTask(true);
    EXPECT_EQ(snapshot(), before);
}

// The whole task through the task window: "Unbekannte Probe", a run, "Prüfen" with wrong and
// right entries, "Auflösen".
TEST_F(Task, UnknownSampleFromMenuToSolution) {
    choose(QStringLiteral("Unbekannte Probe"));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Aufgabe"));
    const Substance sample = *Form1->model().task.sample();
    const ms::SubstanceData& data = ms::substanceData(sample);
    if (sample == Substance::Mercury)
        Form1->ScrollBar1->setValue(250); // where its lines land on the plate
    runSample();

    QTest::keyClicks(window()->Edit1, QStringLiteral("1 abc"));
    QTest::keyClicks(window()->Edit2, QStringLiteral("Gold"));
    QTest::mouseClick(window()->Button2, Qt::LeftButton);
    const QString wrong = window()->Memo2->toPlainText();
    EXPECT_TRUE(wrong.contains(QStringLiteral("passt zu keiner Linie"))) << wrong.toStdString();
    EXPECT_FALSE(wrong.contains(QString::fromUtf8(data.name))) << wrong.toStdString();

    window()->Edit1->clear();
    window()->Edit2->clear();
    QString masses;
    for (const int a : data.massNumbers)
        masses += QString::number(a) + QLatin1Char(' ');
    QTest::keyClicks(window()->Edit1, masses);
    QTest::keyClicks(window()->Edit2, QString::fromUtf8(data.symbol));
    QTest::keyClick(window()->Edit2, Qt::Key_Return); // Return in a field checks, too
    const QString right = window()->Memo2->toPlainText();
    EXPECT_TRUE(right.contains(QStringLiteral("Alle Isotope gefunden."))) << right.toStdString();
    EXPECT_TRUE(right.contains(QStringLiteral("Element: richtig."))) << right.toStdString();

    QTest::mouseClick(window()->Button3, Qt::LeftButton);
    EXPECT_TRUE(window()->Memo2->toPlainText().contains(QString::fromUtf8(data.name)));
    EXPECT_FALSE(Form1->model().task.active());
    EXPECT_TRUE(Form1->RadioGroup1->isEnabled());
    EXPECT_EQ(Form1->RadioGroup1->itemIndex(), static_cast<int>(sample));
    EXPECT_FALSE(Form1->Edit10->text().contains(QStringLiteral("Probe")));
}

// A file the reader refuses is reported, and nothing changes; a good one starts its task, and
// what "Aufgabe speichern …" writes opens as the same task.
TEST_F(Task, TaskFilesOpenAndSaveThroughTheMenu) {
    const std::vector<ControlState> before = snapshot();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } broken[] = {
        {"broken.msaufgabe", "Massenspektrograph-Aufgabe 1\nProbe: vielleicht\n", "vielleicht"},
        {"huge.msaufgabe", QByteArray(20000, 'x'), "zu groß"},
        {"picture.msaufgabe", QByteArray("\x89PNG\r\n\x1A\n", 8), "UTF-8"},
    };
    for (const auto& file : broken) {
        QFile f(dir.filePath(QString::fromLatin1(file.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file.bytes);
        f.close();
        answer = f.fileName();
        warnings.clear();
        choose(QStringLiteral("Aufgabe öffnen …"));
        ASSERT_EQ(warnings.size(), 1) << file.name;
        EXPECT_TRUE(warnings[0].contains(QString::fromUtf8(file.reason)))
            << warnings[0].toStdString();
        EXPECT_FALSE(Form1->model().task.active());
        EXPECT_EQ(snapshot(), before) << file.name;
    }
    answer = dir.path(); // a folder is no task file
    warnings.clear();
    choose(QStringLiteral("Aufgabe öffnen …"));
    EXPECT_EQ(warnings.size(), 1);

    // Saved with the substance chosen (boron), hidden; the name gets its extension.
    Form1->RadioGroup1->setItemIndex(1);
    answer = dir.filePath(QStringLiteral("Bor-Aufgabe"));
    warnings.clear();
    choose(QStringLiteral("Aufgabe speichern …"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    QFile saved(answer + QStringLiteral(".msaufgabe"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto read = ms::presentation::readTaskFile(saved.readAll().toStdString());
    ASSERT_TRUE(read.settings) << read.problem;
    EXPECT_EQ(read.settings->sample(), Substance::Boron);
    EXPECT_TRUE(read.settings->hidden);

    answer = saved.fileName();
    choose(QStringLiteral("Aufgabe öffnen …"));
    EXPECT_TRUE(Form1->model().task.active());
    EXPECT_EQ(Form1->model().task.sample(), Substance::Boron);
    EXPECT_EQ(Form1->BitBtn3->text(), QStringLiteral("start (Probe X)"));
}

// The prediction is marked over the plate after the run, never into its picture, and compared
// with the measured line.
TEST_F(Task, ThePredictionIsMarkedOverThePlateAfterTheRun) {
    choose(QStringLiteral("Vorhersage vor dem Lauf …"));
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->Button2->isEnabled()) << "no task: nothing to check";
    QTest::keyClicks(window()->Edit3, QStringLiteral("20"));
    QTest::keyClicks(window()->Edit4, QStringLiteral("82,9"));
    QTest::mouseClick(window()->Button1, Qt::LeftButton);
    EXPECT_TRUE(
        window()->Memo2->toPlainText().startsWith(QStringLiteral("Vorhersage: Massenzahl 20")));
    EXPECT_EQ(Form1->Image2->markColumn(), -1) << "marked only after the run";
    runSample();
    EXPECT_EQ(Form1->Image2->markColumn(), 282);
    EXPECT_TRUE(window()->Memo2->toPlainText().startsWith(
        QStringLiteral("Vorhersage 82,9 cm, gemessene Linie")))
        << window()->Memo2->toPlainText().toStdString();
    // Over the picture: the plate's own pixels at the mark are those of the run.
    const ms::Picture16 plate = Form1->Image2->picture();
    Form1->Image2->repaint();
    EXPECT_EQ(Form1->Image2->picture(), plate);
    QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton); // "Neu" clears the plate and the mark
    EXPECT_EQ(Form1->Image2->markColumn(), -1);
}

// "Messprotokoll drucken …" to a PDF file: one A4 page, written whole; a name with another
// extension is refused with a message and writes nothing.
TEST_F(Task, TheProtocolPrintsToOnePdfPage) {
    runSample();
    answer = dir.filePath(QStringLiteral("Protokoll.pdf"));
    choose(QStringLiteral("Messprotokoll drucken …"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    QFile pdf(answer);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page>>") + bytes.count("/Type /Page "),
              1);
    if (const QByteArray keep = qgetenv("MS_KEEP_PROTOCOL"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(answer, QString::fromLocal8Bit(keep));
    }

    answer = dir.filePath(QStringLiteral("Protokoll.png"));
    choose(QStringLiteral("Messprotokoll drucken …"));
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_FALSE(QFile::exists(answer));
}

} // namespace
