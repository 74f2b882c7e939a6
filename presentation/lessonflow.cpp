#include "lessonflow.h"

#include "mainwindowsubstances.h"

#include <cstddef>
#include <string_view>

namespace ms::presentation {

namespace {

constexpr std::string_view kSubstanceGroup = "RadioGroup1";
constexpr std::string_view kB2Bar = "ScrollBar1";
constexpr std::string_view kIonSource = "Edit10";

/// The item of the substance group that holds `substance`.
int itemOf(Substance substance) {
    return static_cast<int>(&substanceControlNames(substance) - mainWindowSubstances().data());
}

void append(MainWindowChanges& to, const MainWindowChanges& from) {
    to.changes.insert(to.changes.end(), from.changes.begin(), from.changes.end());
    if (from.running)
        to.running = from.running;
    if (from.error)
        to.error = from.error;
}

/// Chooses `substance` as a click on its item does, also when it is chosen already.
MainWindowChanges chooseAsClick(MainWindowModel& model, Substance substance) {
    const int item = itemOf(substance);
    return model.item() != item ? model.choose(item) : model.chooseAgain();
}

} // namespace

MainWindowChanges LessonFlow::begin(const TaskSettings& settings) {
    MainWindowChanges changes;
    if (model_.task.active())
        append(changes, end(false));
    append(changes, model_.abandonRun());
    before_ = model_.chosenSubstance();
    model_.beginTask(settings);
    append(changes, chooseAsClick(model_, settings.sample()));
    changes.enabled(kSubstanceGroup, model_.substanceChoiceAllowed());
    changes.enabled(kB2Bar, model_.b2Allowed());
    return changes;
}

MainWindowChanges LessonFlow::end(bool solved) {
    MainWindowChanges changes;
    if (!model_.task.active())
        return changes;
    append(changes, model_.abandonRun());
    const bool wasHidden = model_.task.hidesSample();
    model_.endTask();
    // The ion source names the sample again.
    if (wasHidden)
        changes.text(kIonSource, sampleView(model_.chosenSubstance(), false).sourceText);
    changes.enabled(kSubstanceGroup, true);
    changes.enabled(kB2Bar, true);
    if (solved)
        return changes;
    append(changes, model_.predictionMark(false));
    append(changes, chooseAsClick(model_, before_));
    return changes;
}

std::array<SampleView, 5> sampleViews(bool hidden) {
    std::array<SampleView, 5> views;
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i] = sampleView(mainWindowSubstances()[i].substance, hidden);
    return views;
}

TaskWindowState taskWindowState(const TaskModel& task) {
    TaskWindowState state;
    state.asksMassNumbers = task.active() && task.settings()->askMassNumbers;
    state.asksElement = task.active() && task.settings()->askElement;
    state.canCheck = state.asksMassNumbers || state.asksElement;
    state.canSolve = task.active();
    state.canLeave = task.active();
    return state;
}

TaskSettings taskToSave(const TaskModel& task, Substance chosen, std::uint64_t freshSeed,
                        std::string_view shownText) {
    TaskSettings settings;
    if (task.settings())
        settings = *task.settings();
    else
        settings.seed = seedChoosing(chosen, freshSeed);
    if (shownText != task.text())
        settings.text = shownText;
    return settings;
}

} // namespace ms::presentation
