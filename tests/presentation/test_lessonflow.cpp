// How the main window takes up a task and lays it down, with no front end: the changes both
// front ends show, applied to a small stand-in for the window's controls, and the state of the
// model after each step.

#include "lessonflow.h"
#include "mainwindowmodel.h"
#include "mainwindowsubstances.h"
#include "taskfile.h"
#include "texts/mainwindow.h"
#include "texts/taskwindow.h"

#include "picturelibrary.h"
#include "randomstream.h"
#include "substances.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using ms::Substance;
using ms::presentation::ControlChange;
using ms::presentation::LessonFlow;
using ms::presentation::MainWindowChanges;
using ms::presentation::MainWindowModel;
using ms::presentation::TaskSettings;

/// What the window's controls show, as the changes left them: the latest text, visibility,
/// enabled state, position, selection and mark of each control.
struct Controls {
    std::map<std::pair<ControlChange::Kind, std::string>, std::string> shown;

    void apply(const MainWindowChanges& changes) {
        for (const ControlChange& c : changes.changes)
            shown[{c.kind, c.control}] =
                c.kind == ControlChange::Kind::Text || c.kind == ControlChange::Kind::Picture
                    ? c.text
                    : std::to_string(c.value);
    }
    std::optional<std::string> get(ControlChange::Kind kind, const std::string& control) const {
        const auto at = shown.find({kind, control});
        if (at == shown.end())
            return std::nullopt;
        return at->second;
    }
};

/// The main window's model with its pictures and the controls its changes wrote.
struct Window {
    ms::RandomStream stream;
    MainWindowModel model{stream};
    LessonFlow flow{model};
    Controls controls;
    ms::Picture16 apparatus = *ms::pictures::load("aufbau1");
    ms::Picture16 plate = *ms::pictures::load("photoplatte");
    ms::Canvas apparatusCanvas{apparatus};
    ms::Canvas plateCanvas{plate};

    Window() { controls.apply(model.create()); }
    void show(const MainWindowChanges& changes) { controls.apply(changes); }
    void runToEnd() {
        MainWindowChanges step = model.start();
        show(step);
        while (step.running.value_or(false)) {
            step = model.flyNextIon(apparatusCanvas, plateCanvas);
            show(step);
        }
    }
};

int itemOf(Substance substance) {
    return static_cast<int>(&ms::presentation::substanceControlNames(substance) -
                            ms::presentation::mainWindowSubstances().data());
}

struct FlowCase {
    const char* name;
    /// The item chosen and the B2 set before the task.
    Substance before;
    int b2Before;
    TaskSettings settings;
    /// "Auflösen" (true) or "Aufgabe beenden" (false).
    bool solved;
};

TaskSettings task(bool hidden, Substance sample, std::optional<int> fixedB2) {
    TaskSettings s;
    s.hidden = hidden;
    s.substance = sample;
    s.fixedB2 = fixedB2;
    s.seed = 20261218;
    return s;
}

class TaskInTheWindow : public ::testing::TestWithParam<FlowCase> {};

// The task is taken up, run and laid down: the window shows what it showed before the task
// (left) or the sample under its own name (solved), and takes input as without a task.
TEST_P(TaskInTheWindow, BeginsRunsAndEndsAsTheWindowDoes) {
    using enum ControlChange::Kind;
    const FlowCase& c = GetParam();
    Window w;
    w.show(w.model.choose(itemOf(c.before)));
    w.show(w.model.setB2(c.b2Before));
    const Controls beforeTask = w.controls;
    const Substance sample = *c.settings.substance;
    const ms::presentation::SubstanceControlNames& names =
        ms::presentation::substanceControlNames(sample);

    w.show(w.flow.begin(c.settings));
    EXPECT_EQ(w.flow.chosenBefore(), c.before);
    EXPECT_EQ(w.model.item(), itemOf(sample));
    // A hidden sample checks the group's neutral item, whichever substance it is.
    EXPECT_EQ(
        w.controls.get(Selected, "RadioGroup1"),
        std::to_string(c.settings.hidden ? ms::presentation::kHiddenSampleItem : itemOf(sample)));
    EXPECT_EQ(w.controls.get(Enabled, "RadioGroup1"), c.settings.hidden ? "0" : "1");
    EXPECT_EQ(w.controls.get(Enabled, "ScrollBar1"), c.settings.fixedB2 ? "0" : "1");
    // A fixed B2 is set; a hidden sample keeps the B2 shown, since its preset would name it.
    const int b2 = c.settings.fixedB2  ? *c.settings.fixedB2
                   : c.settings.hidden ? c.b2Before
                                       : names.b2Position;
    EXPECT_EQ(w.model.b2(), b2);
    EXPECT_EQ(w.controls.get(Text, "Edit10"),
              c.settings.hidden ? ms::texts::taskwindow::kSampleSource : names.sourceText);
    EXPECT_EQ(w.controls.get(Text, std::string(names.massField)), "");
    EXPECT_EQ(w.controls.get(Mark, "Image2"), "-1");

    w.runToEnd();
    // After the run the controls are enabled as the task allows, not simply again.
    EXPECT_EQ(w.controls.get(Enabled, "RadioGroup1"), c.settings.hidden ? "0" : "1");
    EXPECT_EQ(w.controls.get(Enabled, "ScrollBar1"), c.settings.fixedB2 ? "0" : "1");

    w.show(w.flow.end(c.solved));
    EXPECT_FALSE(w.model.task.active());
    EXPECT_FALSE(w.model.task.runSeed());
    EXPECT_EQ(w.controls.get(Enabled, "RadioGroup1"), "1");
    EXPECT_EQ(w.controls.get(Enabled, "ScrollBar1"), "1");
    if (c.solved) {
        // The sample stays chosen with its run's counts; only its name is shown again.
        EXPECT_EQ(w.model.item(), itemOf(sample));
        EXPECT_FALSE(w.model.session.record(sample).counts().empty());
        EXPECT_EQ(w.controls.get(Text, "Edit10"), names.sourceText);
        return;
    }
    EXPECT_EQ(w.model.item(), itemOf(c.before));
    // The substance is chosen again as a click chooses it: with the B2 that its choice sets.
    const int preset = ms::presentation::substanceControlNames(c.before).b2Position;
    EXPECT_EQ(w.model.b2(), preset);
    w.show(w.model.setB2(c.b2Before));
    // Every control the task touched shows what it showed before, but for the run's counters,
    // which a run changes without a task too, and the pictures, loaded afresh as a choice loads
    // them (the enabled states and the selection are checked above and below). A hidden
    // sample's box gives its lines back as the window's description has them: shown, "0".
    Controls after = w.controls;
    for (auto* controls : {&after, const_cast<Controls*>(&beforeTask)})
        std::erase_if(controls->shown, [&](const auto& entry) {
            const auto& [kind, control] = entry.first;
            for (std::string_view counter : names.counterFields)
                if (control == counter)
                    return true;
            for (const ms::presentation::BoxLine& line : ms::presentation::neutralBox().lines)
                if ((kind == Visible && entry.second == "1" &&
                     (control == line.label || control == line.countField)) ||
                    (kind == Text && entry.second == "0" && control == line.countField))
                    return true;
            return kind == Picture || kind == Mark || kind == Enabled || kind == Selected;
        });
    EXPECT_EQ(after.shown, beforeTask.shown);
    EXPECT_EQ(w.controls.get(Selected, "RadioGroup1"), std::to_string(itemOf(c.before)));
    EXPECT_EQ(w.controls.get(Mark, "Image2"), "-1");
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskInTheWindow,
    ::testing::Values(FlowCase{"HiddenNeonFromNeonLeft", Substance::Neon, 40,
                               task(true, Substance::Neon, std::nullopt), false},
                      FlowCase{"HiddenNeonFromNeonSolved", Substance::Neon, 40,
                               task(true, Substance::Neon, std::nullopt), true},
                      FlowCase{"HiddenMercuryFromLithiumLeft", Substance::Lithium, 57,
                               task(true, Substance::Mercury, std::nullopt), false},
                      FlowCase{"HiddenBoronFixedB2Solved", Substance::Magnesium, 120,
                               task(true, Substance::Boron, 40), true},
                      FlowCase{"ShownMagnesiumFixedB2Left", Substance::Mercury, 250,
                               task(false, Substance::Magnesium, 60), false},
                      FlowCase{"ShownLithiumLeft", Substance::Neon, 33,
                               task(false, Substance::Lithium, std::nullopt), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A task taken up during a run ends the run at once: no further ion flies, and the front end's
// loop reads that from the changes.
TEST(TaskInTheWindow, TakenUpDuringARunEndsTheRun) {
    Window w;
    MainWindowChanges step = w.model.start();
    for (int i = 0; i < 5; ++i)
        step = w.model.flyNextIon(w.apparatusCanvas, w.plateCanvas);
    ASSERT_TRUE(w.model.run.running());
    const MainWindowChanges begun = w.flow.begin(task(true, Substance::Boron, std::nullopt));
    EXPECT_FALSE(w.model.run.running());
    EXPECT_EQ(begun.running, std::optional<bool>(false));
}

// A run of the hidden sample from before the task would name it in the spectrum window and
// the results: the task starts from no run, and the earlier run comes back when the task is
// left, or solved before a run of its own; solved after one, the task's run stays.
TEST(TaskInTheWindow, AHiddenSampleStartsFromNoRunAndItsEarlierRunComesBack) {
    struct Case {
        const char* name;
        bool runInTask;
        bool solved;
        bool earlierRunBack;
    };
    for (const Case& c : {Case{"left after a run", true, false, true},
                          Case{"solved after a run", true, true, false},
                          Case{"solved before a run", false, true, true},
                          Case{"left before a run", false, false, true}}) {
        Window w;
        w.runToEnd();
        const ms::RunRecord earlier = w.model.session.record(Substance::Neon);
        ASSERT_TRUE(earlier.hasRun()) << c.name;
        TaskSettings settings = task(true, Substance::Neon, std::nullopt);
        settings.seed = 7; // another stream than the run before
        w.show(w.flow.begin(settings));
        EXPECT_FALSE(w.model.session.record(Substance::Neon).hasRun()) << c.name;
        if (c.runInTask)
            w.runToEnd();
        const ms::RunRecord inTask = w.model.session.record(Substance::Neon);
        w.show(w.flow.end(c.solved));
        const ms::RunRecord& after = w.model.session.record(Substance::Neon);
        const ms::RunRecord& expected = c.earlierRunBack ? earlier : inTask;
        EXPECT_TRUE(after.hasRun()) << c.name;
        EXPECT_EQ(after.counts(), expected.counts()) << c.name;
        EXPECT_EQ(after.ionsAtPassSpeed(), expected.ionsAtPassSpeed()) << c.name;
        EXPECT_EQ(after.landingOffsets(), expected.landingOffsets()) << c.name;
    }
}

// A second task replaces the first as if the first had been left: the substance chosen before
// both comes back when the second ends.
TEST(TaskInTheWindow, ASecondTaskReplacesTheFirst) {
    Window w;
    w.show(w.model.choose(itemOf(Substance::Lithium)));
    w.show(w.flow.begin(task(true, Substance::Neon, std::nullopt)));
    w.show(w.flow.begin(task(true, Substance::Mercury, std::nullopt)));
    EXPECT_EQ(w.model.task.sample(), Substance::Mercury);
    EXPECT_EQ(w.flow.chosenBefore(), Substance::Lithium);
    w.show(w.flow.end(false));
    EXPECT_EQ(w.model.item(), itemOf(Substance::Lithium));
    // Without a task, ending one changes nothing.
    EXPECT_TRUE(w.flow.end(false).empty());
    EXPECT_TRUE(w.flow.end(true).empty());
}

// Hidden, every substance's texts are the same "Probe X" texts; shown, each is its own.
TEST(SampleViews, HideAllSubstancesAlike) {
    const auto hidden = ms::presentation::sampleViews(true);
    const auto shown = ms::presentation::sampleViews(false);
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        EXPECT_EQ(hidden[i].radioItem, static_cast<int>(i));
        EXPECT_EQ(hidden[i].radioText, ms::texts::taskwindow::kSample);
        EXPECT_EQ(hidden[i].startButton.caption, hidden[0].startButton.caption);
        EXPECT_EQ(hidden[i].startButton.control,
                  ms::presentation::mainWindowSubstances()[i].startButton);
        EXPECT_EQ(shown[i].radioText, ms::texts::mainwindow::kSubstanceItems[i]);
        EXPECT_EQ(shown[i].sourceText, ms::texts::mainwindow::kIonSourceTexts[i]);
    }
}

// The task window offers the answers a task asks for, and without a task the prediction alone.
TEST(TaskWindowState, FollowsTheTask) {
    using ms::presentation::taskWindowState;
    ms::presentation::TaskModel model;
    const auto none = taskWindowState(model);
    EXPECT_FALSE(none.asksMassNumbers || none.asksElement || none.canCheck || none.canSolve ||
                 none.canLeave);
    struct Case {
        bool masses, element;
    };
    for (const Case c :
         {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        TaskSettings settings = task(true, Substance::Neon, std::nullopt);
        settings.askMassNumbers = c.masses;
        settings.askElement = c.element;
        model.begin(settings);
        const auto state = taskWindowState(model);
        EXPECT_EQ(state.asksMassNumbers, c.masses);
        EXPECT_EQ(state.asksElement, c.element);
        EXPECT_EQ(state.canCheck, c.masses || c.element);
        EXPECT_TRUE(state.canSolve && state.canLeave);
    }
}

// "Aufgabe speichern …" without a task writes the chosen substance hidden behind a seed that
// chooses it, and never the window's own text; with a task, that task, with a text edited in the
// window.
TEST(TaskToSave, TheChosenSubstanceHiddenOrTheTaskThatRuns) {
    using ms::presentation::taskToSave;
    ms::presentation::TaskModel model;
    for (const ms::SubstanceData& data : ms::substanceTable()) {
        const TaskSettings saved =
            taskToSave(model, data.substance, 987654321987654321ULL, model.text());
        EXPECT_TRUE(saved.hidden);
        EXPECT_FALSE(saved.substance) << "the file must not name the sample";
        EXPECT_EQ(saved.sample(), data.substance);
        EXPECT_LE(987654321987654321ULL - saved.seed, 5u);
        EXPECT_TRUE(saved.text.empty());
        // What the file holds reads back as the same task.
        EXPECT_EQ(ms::presentation::readTaskFile(ms::presentation::writeTaskFile(saved)).settings,
                  saved);
    }
    const TaskSettings edited = taskToSave(model, Substance::Neon, 1, "Zeile 1\nZeile 2");
    EXPECT_EQ(edited.text, "Zeile 1\nZeile 2");

    TaskSettings running = task(false, Substance::Mercury, 250);
    running.text = "Vom Lehrer";
    model.begin(running);
    EXPECT_EQ(taskToSave(model, Substance::Neon, 1, model.text()), running);
    TaskSettings changed = running;
    changed.text = "Neu geschrieben";
    EXPECT_EQ(taskToSave(model, Substance::Neon, 1, "Neu geschrieben"), changed);
}

} // namespace
