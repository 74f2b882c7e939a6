/*
 * Orders the main window model's task steps so that an ion run is always abandoned before a task
 * is taken up or laid down, and concatenates each step's changes in order. It also builds the
 * sample controls' views, the task window's offered answers and buttons, and the task to save.
 * begin() ends an earlier task unsolved, then records the substance chosen just before the new
 * task starts.
 */
#include "lessonflow.h"

#include "mainwindowsubstances.h"

#include <cstddef>
#include <string_view>

namespace ms::presentation {

namespace {

void append(MainWindowChanges& to, const MainWindowChanges& from) {
    to.changes.insert(to.changes.end(), from.changes.begin(), from.changes.end());
    // A later step overwrites the run flag or the error only when it sets one, so the last step
    // that reports either decides it.
    if (from.running)
        to.running = from.running;
    if (from.error)
        to.error = from.error;
}

} // namespace

MainWindowChanges LessonFlow::begin(const TaskSettings& settings) {
    MainWindowChanges changes = end(false);
    append(changes, model_.abandonRun());
    before_ = model_.chosenSubstance();
    append(changes, model_.beginTask(settings));
    return changes;
}

MainWindowChanges LessonFlow::end(bool solved) {
    MainWindowChanges changes;
    // Without a task even the run is left alone, so begin() abandons the run itself afterwards.
    if (!model_.task.active())
        return changes;
    append(changes, model_.abandonRun());
    append(changes, model_.endTask(solved));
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
    // Without a task the chosen substance is saved as a sample picked by a seed derived from
    // freshSeed.
    if (task.settings())
        settings = *task.settings();
    else
        settings.seed = seedChoosing(chosen, freshSeed);
    // If the shown text matches the task's own text, settings.text stays as copied from the task,
    // or empty.
    if (shownText != task.text())
        settings.text = shownText;
    return settings;
}

} // namespace ms::presentation
