// The mass spectrum and the kept results: the context menu of the pictures, the spectrum
// window following runs that complete, are cancelled, nested or interrupted by "Neu", the
// picture written as PNG, the results table on the clipboard, and the window drawn at the
// screen's resolution. Runs under the German setting (decimal comma), as ctest starts it.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "massspectrumwindow.h"
#include "numberformat.h"
#include "palette.h"
#include "resultsmenu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

class Spectrum : public PlateTest {
protected:
    void SetUp() override {
        PlateTest::SetUp();
        menu = Form1->findChild<ResultsMenu*>();
        ASSERT_NE(menu, nullptr);
        previousAsker = ResultsMenu::setSaveFileAsker(
            [this](QWidget*, const QString&, const QString&, const QString&) { return answer; });
        previousWarner = ResultsMenu::setWarner(
            [this](QWidget*, const QString&, const QString& text) { warnings << text; });
    }
    void TearDown() override {
        if (menu->menu()->isVisible())
            menu->menu()->close();
        ResultsMenu::setSaveFileAsker(previousAsker);
        ResultsMenu::setWarner(previousWarner);
        PlateTest::TearDown();
    }

    /// Chooses an entry of the context menu, as a click on it does.
    void choose(const QString& text) {
        for (QAction* action : menu->menu()->actions())
            if (action->text() == text) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    /// Lets `action` run in the run's event processing for the ion numbered `ion`.
    void duringIon(int ion, std::function<void()> action) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            Form1->Edit1, &QLineEdit::textChanged, Form1->Edit1, [=](const QString& text) {
                if (text != QString::number(ion))
                    return;
                QObject::disconnect(*connection);
                QMetaObject::invokeMethod(Form1->Edit1, action, Qt::QueuedConnection);
            });
    }

    /// Every text field of the main window, by name.
    static std::map<QString, QString> fieldTexts() {
        std::map<QString, QString> texts;
        for (const QLineEdit* e : Form1->findChildren<QLineEdit*>())
            texts[e->objectName()] = e->text();
        return texts;
    }

    static QStringList texts(const std::vector<QLineEdit*>& fields) {
        QStringList list;
        for (const QLineEdit* f : fields)
            list << f->text();
        return list;
    }

    static QStringList counts(const ms::MassSpectrum& s) {
        QStringList list;
        for (const ms::SpectrumLine& l : s.lines)
            list << QString::number(l.count);
        return list;
    }

    ResultsMenu* menu = nullptr;
    QString answer;
    QStringList warnings;

private:
    ResultsMenu::SaveFileAsker previousAsker;
    ResultsMenu::Warner previousWarner;
};

const std::vector<QLineEdit*> neonCounters() {
    return {Form1->Edit19, Form1->Edit20, Form1->Edit22};
}

/// A run of neon with something done while it processes its events.
struct RunCase {
    const char* name;
    /// What is done in the event processing of ion 60, if anything.
    std::function<void()> interruption;
    /// Ions flown by the run whose counts the fields show.
    int flown;
};

class SpectrumOfRun : public Spectrum, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SpectrumOfRun, CountsEqualTheCounterFields) {
    const RunCase& c = GetParam();
    choose(QStringLiteral("Massenspektrum anzeigen"));
    MassSpectrumWindow* window = menu->spectrumWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (QLineEdit* f : neonCounters())
        f->setText(QStringLiteral("7")); // an earlier run's numbers, to be replaced
    if (c.interruption)
        duringIon(60, c.interruption);
    // The window repaints with the main window while the run lets events through.
    int paints = 0;
    struct PaintCounter : QObject {
        int* paints;
        explicit PaintCounter(int* p) : paints(p) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++*paints;
            return false;
        }
    } filter(&paints);
    window->installEventFilter(&filter);

    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();

    window->removeEventFilter(&filter);
    const ms::MassSpectrum s = window->spectrum();
    EXPECT_EQ(s.substance, ms::Substance::Neon);
    EXPECT_EQ(counts(s), texts(neonCounters()));
    EXPECT_EQ(s.ionsFlown, c.flown);
    int counted = 0;
    for (const ms::SpectrumLine& l : s.lines)
        counted += l.count;
    EXPECT_EQ(s.ionsAtPassSpeed, counted);
    EXPECT_GT(counted, c.flown / 2);
    EXPECT_GE(s.ionsMissingPlate, c.flown - counted);
    EXPECT_GT(paints, 10) << "the window did not follow the run";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SpectrumOfRun,
    ::testing::Values(
        RunCase{"Complete", {}, 200},
        RunCase{"Cancelled", [] { QTest::mouseClick(Form1->BitBtn7, Qt::LeftButton); }, 60},
        // A start clicked during the run: the inner run takes over, and its numbers stand.
        RunCase{"Nested", [] { QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton); }, 200},
        RunCase{"InterruptedByNeu", [] { QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton); },
                200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spectrum, FollowsTheSubstanceAndKeepsEachSubstancesRun) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    choose(QStringLiteral("Massenspektrum anzeigen"));
    MassSpectrumWindow* window = menu->spectrumWindow();
    const QStringList neon = counts(window->spectrum());

    Form1->RadioGroup1->setItemIndex(1);
    EXPECT_EQ(window->spectrum().substance, ms::Substance::Boron);
    EXPECT_FALSE(window->spectrum().hasRun);
    EXPECT_EQ(counts(window->spectrum()), texts({Form1->Edit14, Form1->Edit17}));

    Form1->RadioGroup1->setItemIndex(2);
    EXPECT_EQ(counts(window->spectrum()), neon);
    EXPECT_EQ(neon, texts(neonCounters()));
}

TEST_F(Spectrum, KeepsTheMassMeasuredOnEachLineUntilTheSubstanceChanges) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    const auto& landing = Form1->session().record(ms::Substance::Neon).landingOffsets();
    ASSERT_TRUE(landing[0] && landing[2]);
    measure(*landing[2] - 50);
    const QString mass22 = Form1->Edit21->text();
    measure(*landing[0] - 50);
    const QString mass20 = Form1->Edit21->text();
    measure(*landing[0] - 50 + 20); // between the lines: no line's mass
    ASSERT_NE(Form1->Edit21->text(), mass20);

    const ms::MassSpectrum s = ms::massSpectrum(Form1->session().record(ms::Substance::Neon));
    ASSERT_TRUE(s.lines[0].measuredMass && s.lines[2].measuredMass);
    EXPECT_FALSE(s.lines[1].measuredMass);
    EXPECT_EQ(QString::fromStdString(ms::formatFixed(s.lines[0].measuredMass->massU, 1, ',')),
              mass20);
    EXPECT_EQ(QString::fromStdString(ms::formatFixed(s.lines[2].measuredMass->massU, 1, ',')),
              mass22);

    QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton); // "Neu" keeps the mass fields
    EXPECT_TRUE(Form1->session().record(ms::Substance::Neon).measuredMasses()[0]);
    Form1->RadioGroup1->setItemIndex(1); // a change of substance empties them
    EXPECT_FALSE(Form1->session().record(ms::Substance::Neon).measuredMasses()[0]);
}

TEST_F(Spectrum, RightClickOnThePlateOpensTheMenuAndChangesNoField) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    hover(282);
    const auto before = fieldTexts();
    const ms::PathState state = Form1->PathState;

    QTest::mouseClick(Form1, Qt::RightButton, {}, plate(282));

    EXPECT_TRUE(menu->menu()->isVisible());
    menu->menu()->close();
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_EQ(Form1->PathState.FieldB, state.FieldB);
    EXPECT_EQ(Form1->PathState.IonMass, state.IonMass);
    EXPECT_TRUE(errors.boxes.isEmpty());
    // The left button still measures.
    clickHere(282);
    EXPECT_EQ(massFields(), allFive(QStringLiteral("20,0")));
}

TEST_F(Spectrum, MenuOpensOnThePicturesAndWhereNoControlHasItsOwn) {
    struct Place {
        const char* name;
        QPoint at;
        bool opens;
    };
    const Place places[] = {
        {"apparatus", Form1->Image1->mapTo(Form1, QPoint(300, 100)), true},
        {"portrait", Form1->Image3->mapTo(Form1, QPoint(40, 40)), true},
        {"label E", Form1->Label31->mapTo(Form1, QPoint(10, 5)), true},
        {"start button", Form1->BitBtn4->mapTo(Form1, QPoint(60, 15)), false},
        {"count field", Form1->Edit19->mapTo(Form1, QPoint(10, 10)), false},
    };
    for (const Place& p : places) {
        QTest::mouseClick(Form1, Qt::RightButton, {}, p.at);
        EXPECT_EQ(menu->menu()->isVisible(), p.opens) << p.name;
        menu->menu()->close();
        // A text field's own menu may be open: Escape closes whatever popup there is.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    const QStringList entries = {
        QStringLiteral("Massenspektrum anzeigen"), QStringLiteral("Bild speichern …"),
        QStringLiteral("Ergebnisse kopieren"),     QStringLiteral("Ergebnisse speichern …"),
        QStringLiteral("Unbekannte Probe"),        QStringLiteral("Vorhersage vor dem Lauf …"),
        QStringLiteral("Aufgabe öffnen …"),        QStringLiteral("Aufgabe speichern …"),
        QStringLiteral("Messprotokoll drucken …")};
    QStringList shown;
    for (const QAction* a : menu->menu()->actions())
        if (!a->isSeparator())
            shown << a->text();
    EXPECT_EQ(shown, entries);
}

TEST_F(Spectrum, MenuKeyAndShiftF10OpenItFromAControlWithoutAMenu) {
    Form1->BitBtn4->setFocus();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              Form1->BitBtn4->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(Form1->BitBtn4, &menuKey); // what the Menu key sends
    EXPECT_TRUE(menu->menu()->isVisible());
    menu->menu()->close();

    QTest::keyClick(Form1->BitBtn4, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->menu()->isVisible());
    menu->menu()->close();

    // A text field answers with its own menu.
    Form1->Edit15->setFocus();
    QTest::keyClick(Form1->Edit15, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_FALSE(menu->menu()->isVisible());
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

TEST_F(Spectrum, SavedPictureIsTheApparatusWithThePlatePixelForPixel) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    QTemporaryDir dir;
    answer = dir.filePath(QStringLiteral("lauf.png"));
    choose(QStringLiteral("Bild speichern …"));
    ASSERT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();

    const QImage saved(answer);
    const ms::Picture16& apparatus = Form1->Image1->picture();
    const ms::Picture16& plate = Form1->Image2->picture();
    ASSERT_EQ(saved.size(), QSize(apparatus.width(), apparatus.height()));
    const QPoint plateAt = Form1->Image2->pos() - Form1->Image1->pos();
    EXPECT_EQ(plateAt, QPoint(125, 275));
    int differing = 0;
    int plateMarks = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            const QPoint p(x - plateAt.x(), y - plateAt.y());
            const bool onPlate = plate.contains(p.x(), p.y());
            const ms::Colour c = onPlate ? plate.pixel(p.x(), p.y()) : apparatus.pixel(x, y);
            if (onPlate && c == ms::Colour::Lime)
                ++plateMarks;
            if ((saved.pixel(x, y) & 0xFFFFFF) != ms::rgbOf(c))
                ++differing;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(plateMarks, 100);
}

TEST_F(Spectrum, SavingCancelledWritesNothingAndFailedSaysWhyAndLosesNothing) {
    QTemporaryDir dir;
    answer.clear(); // the dialog cancelled
    choose(QStringLiteral("Bild speichern …"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(warnings.isEmpty());

    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    const auto fields = fieldTexts();
    const ms::Picture16 plate = Form1->Image2->picture();
    // A folder that does not exist, and a folder standing where the file should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("besetzt.png")));
    for (const QString& target : {dir.filePath(QStringLiteral("fehlt/bild.png")),
                                  dir.filePath(QStringLiteral("besetzt.png"))}) {
        warnings.clear();
        answer = target;
        choose(QStringLiteral("Bild speichern …"));
        ASSERT_EQ(warnings.size(), 1) << target.toStdString();
        EXPECT_TRUE(
            warnings[0].startsWith(QStringLiteral("Das Bild wurde nicht gespeichert:\n") + target));
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("Die Datei lässt sich nicht")));
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("besetzt.png"))).isDir());
    EXPECT_EQ(fieldTexts(), fields);
    EXPECT_TRUE(Form1->Image2->picture() == plate);
}

TEST_F(Spectrum, ResultsOfANeonRunGoToTheClipboardAsATable) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    const auto& landing = Form1->session().record(ms::Substance::Neon).landingOffsets();
    ASSERT_TRUE(landing[0]);
    measure(*landing[0] - 50);
    Form1->RadioGroup1->setItemIndex(1); // boron, not run yet: its rows stand first
    Form1->RadioGroup1->setItemIndex(2);
    measure(*landing[0] - 50);

    choose(QStringLiteral("Ergebnisse kopieren"));

    const QString expected =
        QStringLiteral("Substanz\tB2 in mT\tLinie\tMassenzahl\tAnzahl\tgemessene Masse in u\n") +
        QStringLiteral("Neon (Ne)\t40\t1\t20\t%1\t%2\n")
            .arg(Form1->Edit19->text(), Form1->Edit21->text()) +
        QStringLiteral("Neon (Ne)\t40\t2\t21\t%1\t\n").arg(Form1->Edit20->text()) +
        QStringLiteral("Neon (Ne)\t40\t3\t22\t%1\t\n").arg(Form1->Edit22->text());
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_EQ(Form1->Edit21->text(), QStringLiteral("20,0"));
}

TEST_F(Spectrum, ResultsAreSavedAsCsvWithTheFieldEachMassWasReadIn) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    const auto& landing = Form1->session().record(ms::Substance::Neon).landingOffsets();
    ASSERT_TRUE(landing[0]);
    // B2 moved from 40 to 80 mT before the 20 line is clicked: the mass field shows twice the
    // mass, and the file keeps it with 80 mT beside the run's 40 mT.
    Form1->ScrollBar1->setValue(80);
    measure(*landing[0] - 50);
    const QString shown = Form1->Edit21->text();

    QTemporaryDir dir;
    answer = dir.filePath(QStringLiteral("neon")); // ".csv" is added
    choose(QStringLiteral("Ergebnisse speichern …"));
    ASSERT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    QFile file(dir.filePath(QStringLiteral("neon.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(1), QStringLiteral("Substanz;Neon (Ne)"));
    EXPECT_EQ(lines.value(2), QStringLiteral("B2 in mT;80"));
    const QStringList row20 = lines.value(9).split(QLatin1Char(';'));
    ASSERT_EQ(row20.size(), 12);
    EXPECT_EQ(row20[0], QStringLiteral("Neon (Ne)"));
    EXPECT_EQ(row20[1], QStringLiteral("40"));
    EXPECT_EQ(row20[4], Form1->Edit19->text());
    EXPECT_EQ(row20[10], QStringLiteral("80"));
    EXPECT_TRUE(row20[8].startsWith(shown)) << row20[8].toStdString() << " " << shown.toStdString();

    // A folder that does not exist: nothing written, and the message says why.
    answer = dir.filePath(QStringLiteral("fehlt/neon.csv"));
    choose(QStringLiteral("Ergebnisse speichern …"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(
        QStringLiteral("Die Ergebnisse wurden nicht gespeichert:\n") + answer));
    // Another extension is refused, before anything is written.
    warnings.clear();
    answer = dir.filePath(QStringLiteral("neon.txt"));
    choose(QStringLiteral("Ergebnisse speichern …"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("„.csv“")));
    EXPECT_FALSE(QFileInfo::exists(answer));
}

/// How many 2 × 2 blocks of an image are not one colour: detail finer than a 1-px grid.
int finerThanPixelGrid(const QImage& image) {
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                ++blocks;
        }
    return blocks;
}

TEST_F(Spectrum, WindowIsDrawnAtTheScreensResolution) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    choose(QStringLiteral("Massenspektrum anzeigen"));
    MassSpectrumWindow* window = menu->spectrumWindow();
    const auto render = [&](qreal scale) {
        QImage image(window->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        window->render(&image);
        return image;
    };
    const QImage single = render(1);
    const QImage twice = render(2);
    ASSERT_EQ(twice.size(), single.size() * 2);
    // At scale 2 text and strokes are drawn on the finer grid, not enlarged from scale 1: many
    // 2 × 2 blocks hold more than one colour. An enlarged picture would have none.
    QImage enlarged = single.scaled(single.size() * 2);
    EXPECT_EQ(finerThanPixelGrid(enlarged), 0);
    EXPECT_GT(finerThanPixelGrid(twice), 1000);
}

} // namespace
