// The ion run as a user drives it: start buttons clicked, and "Abbruch", "Neu", a second start,
// the information buttons, the filter window and the close button used while the run processes
// its events between two ions. Each run is checked against a replay of the same random draws
// through the same rules and the same integrator: counter fields, plate marks, the apparatus
// picture and the integrator state must come out exactly alike.

#include "apptest.h"

#include "ionflight.h"
#include "ionrun.h"
#include "pathintegrator.h"
#include "picturelibrary.h"
#include "unit1_substances.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using ms::Colour;
using ms::Picture16;
using ms::Substance;

constexpr double kPass = ms::spectrograph::kPassSpeed;

/// A substance of the tests: a name for the test's title and the substance; the window's
/// controls for it (radio item, start button, counter fields) come from the window's table.
struct SubstanceCase {
    std::string name;
    Substance substance;
    int item() const { return Unit1::itemOf(substance); }
    QPushButton* TForm1::*start() const { return Unit1::controlsOf(substance).startButton; }
    std::span<const Unit1::FieldMember> counters() const {
        return Unit1::controlsOf(substance).counterFields;
    }
};

const SubstanceCase kLithium{"Lithium", Substance::Lithium};
const SubstanceCase kBoron{"Boron", Substance::Boron};
const SubstanceCase kNeon{"Neon", Substance::Neon};
const SubstanceCase kMagnesium{"Magnesium", Substance::Magnesium};
const SubstanceCase kMercury{"Mercury", Substance::Mercury};

QStringList numbers(int first, int last) {
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QString::number(i);
    return list;
}

QStringList texts(const std::vector<int>& values) {
    QStringList list;
    for (int v : values)
        list << QString::number(v);
    return list;
}

/// The run worked out without the window: the same draws from a copy of the random stream,
/// the same rules, the same integrator, on copies of the pictures.
class Replay {
public:
    Replay(QStringList shownCounters)
        : stream_(ms::randomStream()), state(Form1->PathState), apparatus(Form1->Image1->picture()),
          plate(Form1->Image2->picture()), shown(std::move(shownCounters)) {}

    /// Flies the next ion of a run, as the window does after its event processing.
    void flyIon(ms::IonRunTally& tally, int b2Position) {
        const ms::DrawFunction draw = [this](int n) {
            return stream_.draw(n);
        };
        ms::Canvas apparatusCanvas(apparatus);
        ms::Canvas plateCanvas(plate);
        ms::IntegratedIonPaths paths(state, &apparatusCanvas, b2Position);
        if (ms::flyIon(tally, paths, &plateCanvas, draw).passedFilter)
            shown = texts(tally.counters());
        shownAfterIon.push_back(shown);
    }

    void flyIons(ms::IonRunTally& tally, int b2Position, int count) {
        for (int i = 0; i < count; ++i)
            flyIon(tally, b2Position);
    }

    /// What "Neu" does to the pictures.
    void loadPicturesAfresh() {
        apparatus = *ms::pictures::load("aufbau1");
        plate = *ms::pictures::load("photoplatte");
    }

private:
    ms::RandomStream stream_;

public:
    ms::PathState state;
    Picture16 apparatus;
    Picture16 plate;
    QStringList shown;                      ///< the counter fields as last written
    std::vector<QStringList> shownAfterIon; ///< the same after each ion flown
};

/// What the window showed each time a run wrote an ion number into Edit1, that is just
/// before the run processed its events for that ion.
struct Moment {
    QString ionText;
    bool scrollBarEnabled;
    bool substanceEnabled;
    QStringList counters;
};

class IonRunTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        QObject::connect(
            Form1->Edit1, &QLineEdit::textChanged, Form1->Edit1, [this](const QString& text) {
                moments.push_back({text, Form1->ScrollBar1->isEnabled(),
                                   Form1->RadioGroup1->isEnabled(), counterTexts(*current_)});
            });
    }

    /// Selects a substance as a user does: a click on its radio item.
    void select(const SubstanceCase& s) {
        current_ = &s;
        QAbstractButton* item = Form1->RadioGroup1->item(s.item());
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        ASSERT_EQ(Form1->RadioGroup1->itemIndex(), s.item());
    }

    /// Clicks the visible start button and waits for the run's end.
    void start() {
        QPushButton* button = Form1->*(current_->start());
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(scenes::waitForRunEnd()) << "the run hangs";
    }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    /// Lets `action` run inside the run's event processing for the ion numbered `ion`, the
    /// `occurrence`-th time that number is shown (a nested run shows the numbers again).
    void duringIon(int ion, std::function<void()> action, int occurrence = 1) {
        auto seen = std::make_shared<int>(0);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            Form1->Edit1, &QLineEdit::textChanged, Form1->Edit1, [=](const QString& text) {
                if (text != QString::number(ion) || ++*seen != occurrence)
                    return;
                QObject::disconnect(*connection);
                QMetaObject::invokeMethod(Form1->Edit1, action, Qt::QueuedConnection);
            });
    }

    static QStringList counterTexts(const SubstanceCase& s) {
        QStringList list;
        for (Unit1::FieldMember field : s.counters())
            list << (Form1->*field)->text();
        return list;
    }

    /// Writes a text into every counter field, so that a rewrite shows.
    void markCounterFields(const QString& text) {
        for (Unit1::FieldMember field : current_->counters())
            (Form1->*field)->setText(text);
    }

    QStringList ionTexts() const {
        QStringList list;
        for (const Moment& m : moments)
            list << m.ionText;
        return list;
    }

    void expectControlsEnabled() {
        EXPECT_TRUE(Form1->ScrollBar1->isEnabled());
        EXPECT_TRUE(Form1->RadioGroup1->isEnabled());
    }

    /// Counter fields, both pictures and the integrator state as the replay has them.
    void expectWindowMatches(const Replay& replay) {
        EXPECT_EQ(counterTexts(*current_), replay.shown);
        EXPECT_TRUE(Form1->Image2->picture() == replay.plate) << "plate marks differ";
        EXPECT_TRUE(Form1->Image1->picture() == replay.apparatus) << "paths differ";
        EXPECT_EQ(Form1->PathState, replay.state);
    }

    std::vector<Moment> moments;

private:
    const SubstanceCase* current_ = &kNeon;
};

class CompleteRun : public IonRunTest, public ::testing::WithParamInterface<SubstanceCase> {};

TEST_P(CompleteRun, FliesTwoHundredIonsAndCountsThoseAtThePassSpeed) {
    const SubstanceCase& s = GetParam();
    select(s);
    markCounterFields(QStringLiteral("x"));
    moments.clear();
    Replay replay(counterTexts(s));
    ms::IonRunTally tally(s.substance);
    replay.flyIons(tally, 40, ms::kIonsPerRun);

    start();

    EXPECT_EQ(ionTexts(), numbers(1, 200));
    EXPECT_EQ(Form1->IonNumber, 201);
    expectControlsEnabled();
    expectWindowMatches(replay);
    ASSERT_EQ(moments.size(), 200u);
    for (std::size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FALSE(moments[i].scrollBarEnabled);
        EXPECT_FALSE(moments[i].substanceEnabled);
        // Before an ion flies the fields show what the last pass-speed ion wrote, or the old
        // texts while none has flown yet: other ions rewrite nothing.
        EXPECT_EQ(moments[i].counters,
                  i == 0 ? QStringList(static_cast<int>(s.counters().size()), QStringLiteral("x"))
                         : replay.shownAfterIon[i - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Substances, CompleteRun,
                         ::testing::Values(kLithium, kBoron, kNeon, kMagnesium),
                         [](const ::testing::TestParamInfo<SubstanceCase>& info) {
                             return info.param.name;
                         });

TEST_F(IonRunTest, CancelHandledDuringIon57StillFliesThatIon) {
    Replay replay(counterTexts(kNeon));
    ms::IonRunTally tally(Substance::Neon);
    replay.flyIons(tally, 40, 57);
    duringIon(57, [] { click(Form1->BitBtn7); });

    start();

    EXPECT_EQ(ionTexts(), numbers(1, 57));
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("57"));
    EXPECT_EQ(Form1->IonNumber, 58);
    expectControlsEnabled();
    expectWindowMatches(replay);
}

TEST_F(IonRunTest, CancelWhileNoRunGoesOnHasNoEffect) {
    click(Form1->BitBtn7);
    start();
    EXPECT_EQ(ionTexts(), numbers(1, 200));
    EXPECT_EQ(Form1->IonNumber, 201);
}

// Lithium at 400 mT lands about 10 px right of the exit, 40 px left of the plate.
TEST_F(IonRunTest, LandingOffThePlateIsCountedButNotMarked) {
    select(kLithium);
    Form1->ScrollBar1->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(Form1->ScrollBar1->value(), 400);
    Replay replay(counterTexts(kLithium));
    ms::IonRunTally tally(Substance::Lithium);
    replay.flyIons(tally, 400, ms::kIonsPerRun);

    start();

    EXPECT_TRUE(Form1->Image2->picture() == *ms::pictures::load("photoplatte"));
    const std::vector<int>& counted = tally.counters();
    EXPECT_GT(counted[0] + counted[1], 100);
    expectWindowMatches(replay);
}

TEST_F(IonRunTest, NeuDuringTheRunClearsThePicturesAndTheRunGoesOn) {
    Replay replay(counterTexts(kNeon));
    ms::IonRunTally tally(Substance::Neon);
    replay.flyIons(tally, 40, 99);
    replay.loadPicturesAfresh();
    replay.flyIons(tally, 40, 101);
    duringIon(100, [] { click(Form1->BitBtn8); });

    start();

    QStringList expected = numbers(1, 100);
    expected << QStringLiteral("0") << numbers(101, 200);
    EXPECT_EQ(ionTexts(), expected);
    EXPECT_EQ(Form1->IonNumber, 201);
    expectWindowMatches(replay);
}

// The start button stays usable during a run. A run started there takes over: when it has
// ended, the run it interrupted ends too, without flying its pending ion and without touching
// the counter fields, so that they show the second run's totals.
TEST_F(IonRunTest, RunStartedDuringARunTakesOverAndTheFirstEnds) {
    Replay replay(counterTexts(kNeon));
    ms::IonRunTally outer(Substance::Neon);
    replay.flyIons(outer, 40, 29);
    ms::IonRunTally inner(Substance::Neon);
    replay.flyIons(inner, 40, ms::kIonsPerRun);
    duringIon(30, [] { click(Form1->BitBtn4); });

    start();

    QStringList expected = numbers(1, 30);
    expected << numbers(1, 200);
    EXPECT_EQ(ionTexts(), expected);
    EXPECT_EQ(Form1->IonNumber, 201);
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("200"));
    expectControlsEnabled();
    expectWindowMatches(replay);
}

TEST_F(IonRunTest, CancelDuringANestedRunEndsBothRuns) {
    Replay replay(counterTexts(kNeon));
    ms::IonRunTally outer(Substance::Neon);
    replay.flyIons(outer, 40, 29);
    ms::IonRunTally inner(Substance::Neon);
    replay.flyIons(inner, 40, 10);
    duringIon(30, [] { click(Form1->BitBtn4); });
    duringIon(
        10, [] { click(Form1->BitBtn7); }, 2);

    start();

    QStringList expected = numbers(1, 30);
    expected << numbers(1, 10);
    EXPECT_EQ(ionTexts(), expected);
    EXPECT_EQ(Form1->IonNumber, 11);
    expectControlsEnabled();
    expectWindowMatches(replay);
}

TEST_F(IonRunTest, OtherWindowsCanBeUsedDuringARun) {
    const int speedBefore = Form2->ScrollBar3->value();
    duringIon(20, [] {
        for (QPushButton* b : {Form1->BitBtn6, Form1->BitBtn9, Form1->BitBtn10, Form1->BitBtn11})
            click(b);
    });
    duringIon(21, [] { Form2->ScrollBar3->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
    Replay replay(counterTexts(kNeon));
    ms::IonRunTally tally(Substance::Neon);
    replay.flyIons(tally, 40, ms::kIonsPerRun);

    start();

    for (QWidget* w : std::initializer_list<QWidget*>{Form2, Form3, Form4, Form5})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(Form2->ScrollBar3->value(), speedBefore + 1);
    EXPECT_EQ(ionTexts(), numbers(1, 200));
    expectWindowMatches(replay);
}

// Closing the main window ends the run at once: the ion whose event processing saw the close
// is not flown, and nothing touches the window afterwards.
TEST_F(IonRunTest, ClosingTheMainWindowEndsTheRun) {
    Replay replay(counterTexts(kNeon));
    ms::IonRunTally tally(Substance::Neon);
    replay.flyIons(tally, 40, 19);
    duringIon(20, [] { Form1->close(); });

    start();

    EXPECT_TRUE(Form1->closing());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(ionTexts(), numbers(1, 20));
    expectWindowMatches(replay);
}

TEST_F(IonRunTest, RunsOfOtherSubstancesContinueOneRandomSequence) {
    Replay neonReplay(counterTexts(kNeon));
    ms::IonRunTally neon(Substance::Neon);
    neonReplay.flyIons(neon, 40, ms::kIonsPerRun);
    start();
    expectWindowMatches(neonReplay);

    select(kMagnesium);
    Replay magnesiumReplay(counterTexts(kMagnesium));
    // The window's stream has moved on by the neon run; the replay copies it as it is now.
    ms::IonRunTally magnesium(Substance::Magnesium);
    magnesiumReplay.flyIons(magnesium, 40, ms::kIonsPerRun);
    start();
    expectWindowMatches(magnesiumReplay);

    // And the magnesium run did not start the sequence again: replayed from the seed, it
    // would have come out differently.
    ms::randomStream().seed(12345);
    Replay fromSeed(counterTexts(kMagnesium));
    ms::IonRunTally again(Substance::Magnesium);
    fromSeed.flyIons(again, 40, ms::kIonsPerRun);
    EXPECT_FALSE(fromSeed.plate == magnesiumReplay.plate);
}

// The mercury run seeds the stream from the clock: from the same stream state, two mercury
// runs mark the plate differently.
TEST_F(IonRunTest, MercuryRunStartsFromAFreshClockSeed) {
    select(kMercury);
    ms::randomStream().seed(12345);
    start();
    const Picture16 first = Form1->Image2->picture();
    click(Form1->BitBtn8);
    ms::randomStream().seed(12345);
    start();
    EXPECT_EQ(Form1->IonNumber, 201);
    EXPECT_FALSE(Form1->Image2->picture() == first);
}

// The window's substance table: every substance once, in the order of the radio items, with as
// many counter fields as mass numbers, each inside the substance's evaluation box beside its
// mass field, and a start button and box of its own.
TEST_F(IonRunTest, EachSubstanceHasItsOwnControlsInItsOwnBox) {
    const Substance order[] = {Substance::Lithium, Substance::Boron, Substance::Neon,
                               Substance::Magnesium, Substance::Mercury};
    ASSERT_EQ(Unit1::kSubstances.size(), std::size(order));
    std::set<QObject*> seen;
    for (std::size_t item = 0; item < Unit1::kSubstances.size(); ++item) {
        const Unit1::SubstanceControls& row = Unit1::kSubstances[item];
        SCOPED_TRACE(item);
        EXPECT_EQ(row.substance, order[item]);
        EXPECT_EQ(Unit1::itemOf(row.substance), static_cast<int>(item));
        EXPECT_EQ(row.counterFields.size(), ms::massNumbers(row.substance).size());
        QGroupBox* box = Form1->*row.evaluationBox;
        EXPECT_EQ((Form1->*row.massField)->parentWidget(), box);
        for (Unit1::FieldMember field : row.counterFields) {
            EXPECT_EQ((Form1->*field)->parentWidget(), box);
            EXPECT_TRUE(seen.insert(Form1->*field).second);
        }
        for (QObject* own :
             {static_cast<QObject*>(Form1->*row.startButton), static_cast<QObject*>(box),
              static_cast<QObject*>(Form1->*row.massField)})
            EXPECT_TRUE(seen.insert(own).second) << own->objectName().toStdString();
    }
}

struct LineCase {
    std::string name;
    SubstanceCase controls;
    int b2Position;
};

class PlateLines : public IonRunTest, public ::testing::WithParamInterface<LineCase> {};

// Each isotope's marks lie in the three plate columns around its landing column PixelX − 50,
// with PixelX as the integrator gives it for that ion at the pass speed. A counted line shows
// marks; a line whose columns no other line shares shows marks only if counted, and no more
// than its count (two ions may mark the same pixel).
TEST_P(PlateLines, MarksLieAtTheLandingColumnsOfTheIntegrator) {
    const LineCase& c = GetParam();
    select(c.controls);
    Form1->ScrollBar1->setSliderPosition(c.b2Position);
    ASSERT_EQ(Form1->ScrollBar1->value(), c.b2Position);
    start();

    const auto massNumbers = ms::massNumbers(c.controls.substance);
    const std::size_t lines = massNumbers.size();
    std::vector<int> landingColumn;
    for (int massNumber : massNumbers) {
        ms::PathState s;
        ms::spectrograph::integrateFilterPath(s, kPass, massNumber);
        ms::spectrograph::integrateCirclePath(s, kPass, massNumber, c.b2Position);
        landingColumn.push_back(s.PixelX - 50);
    }
    const auto inBand = [&](std::size_t line, int x) {
        return x >= landingColumn[line] - 1 && x <= landingColumn[line] + 1;
    };

    const Picture16& plate = Form1->Image2->picture();
    const Picture16 fresh = *ms::pictures::load("photoplatte");
    std::vector<int> marks(lines, 0);
    int stray = 0;
    for (int y = 0; y < plate.height(); ++y)
        for (int x = 0; x < plate.width(); ++x) {
            if (plate.pixel(x, y) == fresh.pixel(x, y))
                continue;
            EXPECT_EQ(plate.pixel(x, y), Colour::Lime);
            bool onALine = false;
            for (std::size_t line = 0; line < lines; ++line)
                if (inBand(line, x)) {
                    ++marks[line];
                    onALine = true;
                }
            stray += !onALine;
        }
    EXPECT_EQ(stray, 0);

    const QStringList counted = counterTexts(c.controls);
    for (std::size_t line = 0; line < lines; ++line) {
        SCOPED_TRACE(massNumbers[line]);
        const int count = counted[static_cast<int>(line)].toInt();
        if (count > 0) {
            EXPECT_GT(marks[line], 0);
        }
        bool shared = false;
        for (std::size_t other = 0; other < lines; ++other)
            shared = shared ||
                     (other != line && std::abs(landingColumn[other] - landingColumn[line]) <= 2);
        if (!shared) {
            EXPECT_EQ(marks[line] > 0, count > 0);
            EXPECT_LE(marks[line], count);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PlateLines,
                         ::testing::Values(LineCase{"NeonAt40mT", kNeon, 40},
                                           LineCase{"MagnesiumAt40mT", kMagnesium, 40},
                                           LineCase{"MercuryAt250mT", kMercury, 250},
                                           LineCase{"BoronAt100mT", kBoron, 100}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             return info.param.name;
                         });

} // namespace
