#pragma once

#include "mainwindowchanges.h"
#include "mainwindowmodel.h"
#include "sampleview.h"
#include "taskfile.h"
#include "taskmodel.h"

#include "ionrun.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ms::presentation {

/// How the main window takes up a task and lays it down again, the same in every front end.
/// A front end shows the changes each step returns, and, where hidesSample() changed, what
/// sampleViews() gives for every substance; its own run loop stops before either step (the
/// run the step abandons flies no further ion).
class LessonFlow {
public:
    explicit LessonFlow(MainWindowModel& model) : model_(model) {}

    /// Starts the task `settings`: a task that runs is laid down first (as "Aufgabe beenden"),
    /// a run going on ends at once, then the model takes up the task (MainWindowModel::beginTask:
    /// the task's seed, its sample chosen as a click on its item chooses it, a hidden sample in
    /// the neutral box, the substance group and B2 taking input as the task allows). The
    /// substance chosen before is kept for chosenBefore().
    MainWindowChanges begin(const TaskSettings& settings);

    /// Ends the task: a run going on ends at once, then the model lays the task down
    /// (MainWindowModel::endTask): solved ("Auflösen"), the sample stays chosen under its own
    /// name with its run; left ("Aufgabe beenden"), the substance chosen before comes back.
    /// Without a task: nothing.
    MainWindowChanges end(bool solved);

    /// The substance chosen when the running task began.
    Substance chosenBefore() const { return before_; }

private:
    MainWindowModel& model_;
    Substance before_ = Substance::Neon;
};

/// What the main window shows of each substance, in the order of the substance group, while a
/// sample is hidden (`hidden`) or not: every substance's item, start button and evaluation box
/// say "Probe X" while one is hidden, so that no name is missing among them.
std::array<SampleView, 5> sampleViews(bool hidden);

/// What the window "Aufgabe" offers while `task` stands as it does: the answer fields the task
/// asks for, "Prüfen" while it asks for one, "Auflösen" and "Aufgabe beenden" while a task runs.
/// Without a task the window serves the prediction alone.
struct TaskWindowState {
    bool asksMassNumbers = false;
    bool asksElement = false;
    bool canCheck = false;
    bool canSolve = false;
    bool canLeave = false;
};
TaskWindowState taskWindowState(const TaskModel& task);

/// The task "Aufgabe speichern …" writes: the task that runs, or else the `chosen` substance as
/// a hidden sample that the seed chooses (the file does not name it to a student who opens it in
/// an editor), seeded near `freshSeed`. The task text is the window's `shownText` where it
/// differs from the text the window shows by itself; the window's own text is not written, so
/// that a file without one shows it in its place.
TaskSettings taskToSave(const TaskModel& task, Substance chosen, std::uint64_t freshSeed,
                        std::string_view shownText);

} // namespace ms::presentation
