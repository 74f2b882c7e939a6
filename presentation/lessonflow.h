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
    /// a run going on ends at once, the task's runs start the random stream with its seed, and
    /// its sample is chosen as a click on its item chooses it, also when it is chosen already
    /// (fresh pictures, ion number 0, empty mass fields, B2 as the task has it). Then the
    /// substance group takes input only while no sample is hidden, and B2 only while the task
    /// does not fix it. The substance chosen before is kept for end().
    MainWindowChanges begin(const TaskSettings& settings);

    /// Ends the task: a run going on ends at once, the substance group and B2 take input again
    /// and the runs are seeded as without a task; a hidden sample's ion source box names it again.
    /// Solved ("Auflösen"), the sample stays chosen and its run stays on the plate, now under its
    /// own name; left ("Aufgabe beenden"), the prediction's mark goes and the substance chosen
    /// before the task is chosen again, as a click on its item chooses it. Without a task: nothing.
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
