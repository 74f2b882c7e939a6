#pragma once

#include "ionrunmodel.h"
#include "platemodel.h"
#include "session.h"
#include "taskmodel.h"

#include "randomstream.h"

namespace ms::presentation {

/// The main window's behaviour and state without a front end: the results of its runs, the ion
/// run and the plate measurement, which share the integrator state.
class MainWindowModel {
public:
    /// Every draw of the window's runs comes from `stream`, the program's one random stream.
    explicit MainWindowModel(RandomStream& stream)
        : run(session, stream), plate(run.PathState, session) {}
    MainWindowModel(const MainWindowModel&) = delete;
    MainWindowModel& operator=(const MainWindowModel&) = delete;

    /// The run records, handed to the results menu and the spectrum window.
    Session session;
    /// The ion run, its integrator state, IonNumber and StopRequested.
    IonRunModel run;
    /// The plate measurement, on the run's integrator state.
    PlateModel plate;

    /// The lesson's task, while one runs.
    TaskModel task;

    /// Starts a task: its runs start the stream with its seed.
    void beginTask(const TaskSettings& settings) {
        task.begin(settings);
        run.setRunSeed(task.runSeed());
    }
    /// Ends the task: the runs are seeded as without one.
    void endTask() {
        task.end();
        run.setRunSeed(std::nullopt);
    }
    /// Whether the substance group may be used when no run goes on: not while it would show
    /// a hidden sample.
    bool substanceChoiceAllowed() const { return !task.hidesSample(); }
    /// Whether B2 may be set when no run goes on: not while a task fixes it.
    bool b2Allowed() const { return !(task.settings() && task.settings()->fixedB2); }

    /// The B2 a choice of substance sets, where it presets `preset`: a fixed B2 while a task
    /// fixes one, the `current` B2 while the sample is hidden (the preset would tell mercury
    /// from the others), else the preset. Millitesla.
    int b2OnChoice(int preset, int current) const {
        if (task.settings() && task.settings()->fixedB2)
            return *task.settings()->fixedB2;
        return task.hidesSample() ? current : preset;
    }

    /// A change of substance: the measured masses go with the emptied mass fields, and the
    /// spectrum shows the new substance.
    void substanceChosen() {
        session.clearMeasurements();
        session.changed();
    }
};

} // namespace ms::presentation
