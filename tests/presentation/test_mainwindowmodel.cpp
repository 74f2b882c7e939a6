// The main window's handlers without any front end: sequences of events (choose a substance,
// set B2, start, fly ions, "Abbruch", a start during a run, "Neu", the plate's pointer and
// click) against the texts, the enabled states and the error boxes a window shows when it shows
// every change the model returns.

#include "mainwindowchanges.h"
#include "mainwindowmodel.h"
#include "mainwindowscenes.h"

#include "ionrun.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

using ms::Substance;
using ms::presentation::ControlChange;
using ms::presentation::MainWindowChanges;
using ms::presentation::scenes::ScreenlessMainWindow;

/// One event a person causes, or the run's next ion.
struct Step {
    // Each kind maps to one handler in play; only Fly and FlyToEnd fly ions, and Close calls
    // abandonRun, which ends the run without flying the ion whose number is shown.
    enum Kind { Choose, SetB2, Start, Fly, FlyToEnd, Stop, Renew, Move, Click, Close } kind;
    /// The item, the position, the number of ions or the plate column.
    int value = 0;
    /// The distance text a click finds in Edit15.
    std::string text = {};
};

// One sequence of steps and what the window must show after it; the defaults after controlsEnabled
// are what the window shows at creation, so a case names only what its steps change.
struct SequenceCase {
    std::string name;
    std::vector<Step> steps;
    /// The texts the window shows afterwards, by field.
    std::map<std::string, std::string> texts;
    /// Whether the substance group and the B2 scroll bar take input afterwards.
    bool controlsEnabled = true;
    // Whether the run still goes on after the last step, checked against the model's run, not the
    // window.
    bool running = false;
    /// The ions flown by the run, over every run of the sequence.
    int ionsFlown = 0;
    /// The texts of the standard error boxes shown, in order.
    std::vector<std::string> errorBoxes = {};
    /// The shown start button and evaluation box; the other substances' are hidden.
    std::string startButton = "BitBtn4";
    // With the defaults, a case expects BitBtn4 and GroupBox3 to be the only ones visible, as
    // CreationShowsNeonAt40mT passes with nothing but defaults.
    std::string evaluationBox = "GroupBox3";
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const SequenceCase& c) {
    return out << c.name;
}

// The five mass fields; a click measures one mass and writes the same text into each of them.
const std::vector<std::string> kMassFields = {"Edit13", "Edit18", "Edit21", "Edit26", "Edit27"};
const std::vector<std::string> kStartButtons = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4",
                                                "BitBtn5"};
const std::vector<std::string> kEvaluationBoxes = {"GroupBox1", "GroupBox2", "GroupBox3",
                                                   "GroupBox4", "GroupBox5"};

// Each case gets a fresh ScreenlessMainWindow, so no state carries from one sequence to the next.
class MainWindowSequence : public ::testing::TestWithParam<SequenceCase> {
protected:
    // The fixed seed makes every run draw the same ions, so counts and shown numbers repeat from
    // one test run to the next.
    MainWindowSequence() { window.stream.seed(4711); }

    /// Plays one step as the front end does; returns the ions it flew.
    int play(const Step& step) {
        auto& model = window.model;
        switch (step.kind) {
        case Step::Choose:
            window.show(model.choose(step.value));
            return 0;
        case Step::SetB2:
            window.show(model.setB2(step.value));
            return 0;
        case Step::Start:
            window.show(model.start());
            return 0;
        case Step::Fly:
            // Each call flies one ion and shows its changes; the count flown is value even when
            // the run ends earlier.
            for (int i = 0; i < step.value; ++i)
                window.flyNextIon();
            return step.value;
        case Step::FlyToEnd:
            // runToEnd reports how many ions it flew, which may be fewer than a full run when
            // "Abbruch" came first.
            return ms::presentation::scenes::runToEnd(window);
        case Step::Stop:
            window.show(model.stop());
            return 0;
        case Step::Renew:
            window.show(model.renew());
            return 0;
        case Step::Move:
            window.show(model.plateMove(step.value));
            return 0;
        case Step::Click:
            window.show(model.plateClick(step.text));
            return 0;
        case Step::Close:
            // Closing flies nothing, so it adds nothing to the count: ClosingMidRunEndsItAtOnce
            // flies 3 ions and shows "4", the ion that never flies.
            window.show(model.abandonRun());
            return 0;
        }
        // Reached only for a kind outside the enum; it keeps every path returning a count.
        return 0;
    }

    ScreenlessMainWindow window;
};

// Plays the steps in order, summing the ions flown, then checks the listed texts, the enabled
// states, the run state, the error boxes and which start button and evaluation box are visible.
TEST_P(MainWindowSequence, ShowsWhatTheWindowShows) {
    const SequenceCase& c = GetParam();
    int flown = 0;
    for (const Step& step : c.steps)
        flown += play(step);
    // Only the fields a case names are checked; the others may show anything.
    for (const auto& [field, text] : c.texts)
        EXPECT_EQ(window.text(field), text) << field;
    EXPECT_EQ(window.enabled("RadioGroup1"), c.controlsEnabled);
    EXPECT_EQ(window.enabled("ScrollBar1"), c.controlsEnabled);
    EXPECT_EQ(window.model.run.running(), c.running);
    // A case with ionsFlown 0 does not check the count, so sequences without a run need not state
    // it.
    if (c.ionsFlown) {
        EXPECT_EQ(flown, c.ionsFlown);
    }
    // The boxes must match in number, text and order, so an extra box fails the case.
    EXPECT_EQ(window.errorBoxes, c.errorBoxes);
    // Exactly one start button and one evaluation box may be visible, those of the chosen
    // substance.
    for (const std::string& button : kStartButtons)
        EXPECT_EQ(window.visible(button), button == c.startButton) << button;
    for (const std::string& box : kEvaluationBoxes)
        EXPECT_EQ(window.visible(box), box == c.evaluationBox) << box;
}

// Gives every mass field the same text, as a click writes them.
std::map<std::string, std::string> massFields(const std::string& text) {
    std::map<std::string, std::string> texts;
    for (const std::string& field : kMassFields)
        texts[field] = text;
    return texts;
}

// Takes a copy of texts and adds or overwrites the fields in more, so a case can join the mass
// fields with another field such as Edit15.
std::map<std::string, std::string> with(std::map<std::string, std::string> texts,
                                        const std::map<std::string, std::string>& more) {
    for (const auto& [field, text] : more)
        texts[field] = text;
    return texts;
}

// The text the error box shows when a click finds "abc" in Edit15.
const std::string kNotANumber = "'abc' is not a valid floating point value.";

INSTANTIATE_TEST_SUITE_P(
    Handlers, MainWindowSequence,
    ::testing::Values(
        SequenceCase{"CreationShowsNeonAt40mT",
                     {},
                     {{"Edit10", "     Neon (Ne)"}, {"Edit5", "40"}, {"Edit1", "0"}}},
        SequenceCase{"MercuryPresets250mT",
                     {{Step::Choose, 4}},
                     {{"Edit10", "Quecksilber(Hg)"}, {"Edit5", "250"}, {"Edit1", "0"}},
                     true,
                     false,
                     0,
                     {},
                     "BitBtn5",
                     "GroupBox5"},
        SequenceCase{"BoronAfterMercurySets40mTAgain",
                     {{Step::Choose, 4}, {Step::Choose, 1}},
                     {{"Edit10", "       Bor (B)"}, {"Edit5", "40"}},
                     true,
                     false,
                     0,
                     {},
                     "BitBtn3",
                     "GroupBox2"},
        SequenceCase{"AnItemOutsideTheGroupChangesNothing",
                     {{Step::Choose, 5}, {Step::Choose, -1}},
                     {{"Edit10", "     Neon (Ne)"}, {"Edit5", "40"}}},
        SequenceCase{"B2StopsAtItsEnds", {{Step::SetB2, 1000}}, {{"Edit5", "400"}}},
        SequenceCase{"B2StopsAtOne", {{Step::SetB2, 0}}, {{"Edit5", "1"}}},
        SequenceCase{"ACompleteRunShowsIon200AndEnablesTheControls",
                     {{Step::Start}, {Step::FlyToEnd}},
                     {{"Edit1", "200"}},
                     true,
                     false,
                     200},
        SequenceCase{"DuringARunTheGroupAndB2AreDisabled",
                     {{Step::Start}, {Step::Fly, 5}},
                     {{"Edit1", "6"}},
                     false,
                     true},
        SequenceCase{"AbbruchEndsTheRunAfterTheShownIon",
                     {{Step::Start}, {Step::Fly, 10}, {Step::Stop}, {Step::FlyToEnd}},
                     {{"Edit1", "11"}},
                     true,
                     false,
                     11},
        SequenceCase{"AbbruchWithoutARunIsForgottenByTheNextStart",
                     {{Step::Stop}, {Step::Start}, {Step::FlyToEnd}},
                     {{"Edit1", "200"}},
                     true,
                     false,
                     200},
        SequenceCase{"AStartDuringARunTakesOverAtOnce",
                     {{Step::Start}, {Step::Fly, 50}, {Step::Start}},
                     {{"Edit1", "1"}},
                     false,
                     true},
        SequenceCase{"TheRunThatTookOverFlies200Ions",
                     {{Step::Start}, {Step::Fly, 50}, {Step::Start}, {Step::FlyToEnd}},
                     {{"Edit1", "200"}},
                     true,
                     false,
                     250},
        SequenceCase{"NeuMidRunShowsIonZeroAndTheRunGoesOn",
                     {{Step::Start}, {Step::Fly, 20}, {Step::Renew}},
                     {{"Edit1", "0"}},
                     false,
                     true},
        SequenceCase{"AfterNeuMidRunTheNextIonShowsItsNumber",
                     {{Step::Start}, {Step::Fly, 20}, {Step::Renew}, {Step::Fly, 1}},
                     {{"Edit1", "22"}},
                     false,
                     true},
        SequenceCase{"ClosingMidRunEndsItAtOnce",
                     {{Step::Start}, {Step::Fly, 3}, {Step::Close}},
                     {{"Edit1", "4"}},
                     true,
                     false,
                     3},
        SequenceCase{
            "ThePointerShowsItsDistanceUnclamped", {{Step::Move, -60}}, {{"Edit15", "-2,5"}}},
        SequenceCase{"AClickMeasuresIntoEveryMassField",
                     {{Step::Move, 282}, {Step::Click, 0, "83"}},
                     with(massFields("20,0"), {{"Edit15", "83"}})},
        SequenceCase{"AClickMeasuresMidRun",
                     {{Step::Start}, {Step::Fly, 2}, {Step::Click, 0, "83"}},
                     massFields("20,0"),
                     false,
                     true},
        SequenceCase{"AnUnreadableDistanceShowsTheErrorBoxAndNoMass",
                     {{Step::Click, 0, "abc"}},
                     massFields(""),
                     true,
                     false,
                     0,
                     {kNotANumber}},
        SequenceCase{"AnUnreadableDistanceKeepsTheMassMeasuredBefore",
                     {{Step::Click, 0, "83"}, {Step::Click, 0, "abc"}},
                     massFields("20,0"),
                     true,
                     false,
                     0,
                     {kNotANumber}},
        SequenceCase{"AChoiceEmptiesTheMassFields",
                     {{Step::Click, 0, "83"}, {Step::Choose, 3}},
                     with(massFields(""), {{"Edit10", " Magnesium (Mg)"}}),
                     true,
                     false,
                     0,
                     {},
                     "BitBtn1",
                     "GroupBox4"}),
    [](const auto& info) { return info.param.name; });

// Choosing the selected item, setting the B2 already set, or "Abbruch" without a run each return
// no changes, so a front end writes nothing.
TEST(MainWindowModel, TheSelectedItemAgainOrTheSameB2ChangesNothing) {
    ScreenlessMainWindow window;
    EXPECT_TRUE(window.model.choose(window.model.item()).empty());
    EXPECT_TRUE(window.model.setB2(window.model.b2()).empty());
    EXPECT_TRUE(window.model.stop().empty());
}

// chooseAgain, unlike choose with the same item, shows the choice afresh: the mass measured at
// column 282 is emptied and the ion number goes back to 0.
TEST(MainWindowModel, ChoosingAgainShowsTheChoiceAfresh) {
    ScreenlessMainWindow window;
    ms::presentation::scenes::measureAt(window, 282);
    window.show(window.model.chooseAgain());
    EXPECT_EQ(window.text("Edit21"), "");
    EXPECT_EQ(window.text("Edit1"), "0");
}

// In every ion's changes, each text other than Edit1 is marked unlessShown and Edit1 is not;
// counted makes sure at least one counter text came, so the check cannot pass on runs that change
// no counter.
TEST(MainWindowModel, OnlyTheRunsCountersAreWrittenUnlessShownAlready) {
    // A counter field given its own text again would still tell a screen reader of a change;
    // the other texts are written as the window writes them.
    ScreenlessMainWindow window;
    window.stream.seed(1);
    window.show(window.model.start());
    bool counted = false;
    // Loops on the model's own running state, flying each ion until the run ends by itself.
    while (window.model.run.running()) {
        const MainWindowChanges changes =
            window.model.flyNextIon(window.apparatusCanvas, window.plateCanvas);
        for (const ControlChange& c : changes.changes)
            if (c.kind == ControlChange::Kind::Text) {
                EXPECT_EQ(c.unlessShown, c.control != "Edit1") << c.control;
                counted = counted || c.unlessShown;
            }
        window.show(changes);
    }
    EXPECT_TRUE(counted);
}

TEST(MainWindowModel, AnIonAsksForARepaintOfExactlyThePicturesItChanged) {
    // A front end repaints a picture when the model says it was drawn on: a picture changed
    // without it would show stale pixels, a repaint without a change costs the run its speed.
    ScreenlessMainWindow window;
    window.stream.seed(2);
    window.show(window.model.start());
    int ions = 0;
    int apparatusRepaints = 0;
    while (window.model.run.running()) {
        // Copies taken before the ion, so a repaint request can be compared with whether any pixel
        // changed.
        const ms::Picture16 apparatusBefore = window.apparatus;
        const ms::Picture16 plateBefore = window.plate;
        const MainWindowChanges changes =
            window.model.flyNextIon(window.apparatusCanvas, window.plateCanvas);
        // Both canvases are emptied of their dirty state after each ion, so what an ion leaves
        // cannot carry into the next ion's check.
        window.apparatusCanvas.takeDirty();
        window.plateCanvas.takeDirty();
        const bool apparatusAsked = changes.find(ControlChange::Kind::Picture, "Image1");
        // A repaint must be asked for exactly when the picture's pixels differ from before the
        // ion, neither more nor less.
        EXPECT_EQ(apparatusAsked, window.apparatus != apparatusBefore) << "ion " << ions + 1;
        EXPECT_EQ(changes.find(ControlChange::Kind::Picture, "Image2") != nullptr,
                  window.plate != plateBefore)
            << "ion " << ions + 1;
        apparatusRepaints += apparatusAsked ? 1 : 0;
        ++ions;
    }
    // The loop must see every ion of a full run, and at least one repaint of the apparatus, so the
    // equality checks are not met by no change at all.
    EXPECT_EQ(ions, ms::kIonsPerRun);
    EXPECT_GT(apparatusRepaints, 0);
}

TEST(MainWindowModel, ThePredictionIsMarkedAfterARunOfItsSubstanceOnly) {
    // r = m·v/(e·B): Ne-20 at 40 mT lands 82,9 cm from the exit, at plate column 282.
    ScreenlessMainWindow window;
    // The prediction says mass number 20 lands at 82,9 with Neon at 40 mT, using a decimal comma.
    window.model.task.predict("20", "82,9", Substance::Neon, 40, ',');
    ASSERT_TRUE(window.model.task.prediction());
    window.show(window.model.start());
    window.flyNextIon();
    // -1 stands for no mark; the mark waits until the run has ended.
    EXPECT_EQ(window.markColumn, -1) << "no mark while the run goes on";
    ms::presentation::scenes::runToEnd(window);
    EXPECT_EQ(window.markColumn, 282);
    window.show(window.model.renew());
    EXPECT_EQ(window.markColumn, -1) << "\"Neu\" clears the mark";
    // A short Boron run with seed 3 must leave the plate unmarked, since the prediction is for
    // Neon.
    ms::presentation::scenes::runSubstance(window, Substance::Boron, 40, 3);
    EXPECT_EQ(window.markColumn, -1) << "a run of another substance marks nothing";
}

struct SceneCase {
    std::string name;
    Substance substance;
    int b2;
    int massNumber;
    std::string massText;
};

std::ostream& operator<<(std::ostream& out, const SceneCase& c) {
    return out << c.name;
}

class RunAndMeasure : public ::testing::TestWithParam<SceneCase> {};

// Runs the substance at its B2 with seed 4711, finds the column of one mass number's line, clicks
// there, and expects that mass in every mass field with no error.
TEST_P(RunAndMeasure, ALineMeasuresItsMassNumber) {
    const SceneCase& c = GetParam();
    ScreenlessMainWindow window;
    EXPECT_EQ(ms::presentation::scenes::runSubstance(window, c.substance, c.b2, 4711),
              ms::kIonsPerRun);
    // Summing the counters shows that some ions reached the plate, without which no line could be
    // found.
    const std::vector<int>& counters = window.model.run.counters();
    const int counted = std::accumulate(counters.begin(), counters.end(), 0);
    EXPECT_GT(counted, 0) << "ions at the pass speed reach the plate";
    EXPECT_EQ(window.text("Edit5"), std::to_string(c.b2));
    // lineColumn gives no column when the line of that mass number got no ions; the assertion
    // stops the test there rather than measuring nowhere.
    const auto column =
        ms::presentation::scenes::lineColumn(window.model, c.substance, c.massNumber);
    ASSERT_TRUE(column) << "the line of mass number " << c.massNumber << " has ions";
    // measureAt points and clicks at the column, so the mass comes from the distance the pointer
    // shows there.
    const MainWindowChanges measured = ms::presentation::scenes::measureAt(window, *column);
    EXPECT_FALSE(measured.error);
    for (const std::string& field : kMassFields)
        EXPECT_EQ(window.text(field), c.massText) << field;
}

// Each case names a substance, its B2 in mT and a mass number whose line must read back as that
// number with one decimal after a comma, as "20,0" for Neon 20 at 40 mT.
INSTANTIATE_TEST_SUITE_P(
    Scenes, RunAndMeasure,
    ::testing::Values(SceneCase{"Neon20At40mT", Substance::Neon, 40, 20, "20,0"},
                      SceneCase{"Lithium7At40mT", Substance::Lithium, 40, 7, "7,0"},
                      SceneCase{"Magnesium24At60mT", Substance::Magnesium, 60, 24, "24,0"}),
    [](const auto& info) { return info.param.name; });

} // namespace
