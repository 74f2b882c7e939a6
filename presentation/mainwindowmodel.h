#pragma once

#include "ionrunmodel.h"
#include "mainwindowchanges.h"
#include "platemodel.h"
#include "session.h"
#include "taskmodel.h"

#include "picture16.h"
#include "platelines.h"
#include "randomstream.h"

#include <optional>
#include <string_view>

namespace ms::presentation {

/// The main window's behaviour and state without a front end: the chosen substance, B2, the
/// results of its runs, the ion run and the plate measurement, which share the integrator
/// state. Each handler does what the window does for one event and returns what changed, by
/// control name, in the order the window changes it; a front end shows the changes and binds
/// its toolkit's events to the handlers, nothing more.
class MainWindowModel {
public:
    /// Every draw of the window's runs comes from `stream`, the program's one random stream.
    explicit MainWindowModel(RandomStream& stream);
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

    // The window's handlers.

    /// The creation handler: the apparatus picture, B2's display, the plate 50 px right of the
    /// filter exit, a clock seed, and neon chosen as a choice chooses it (its item's own text
    /// in the ion source box first).
    MainWindowChanges create();
    /// The substance group's selection moved to `item`: both pictures afresh, ion number 0, the
    /// substance's B2 (see b2OnChoice()), its start button and evaluation box alone shown, its
    /// ion source text, every mass field empty, no prediction mark. The selected item again, or
    /// an item outside the group, changes nothing.
    MainWindowChanges choose(int item);
    /// Chooses the selected item again, as a choice of it does (a task's sample that is chosen
    /// already).
    MainWindowChanges chooseAgain();
    /// The B2 scroll bar moved to `position`, clamped to 1..400: B2's display follows. The same
    /// position changes nothing.
    MainWindowChanges setB2(int position);
    /// "Neu": both pictures afresh, ion number 0, no prediction mark.
    MainWindowChanges renew();
    /// A start button's click: a run of `substance` at the B2 shown, ion number 1 shown, the
    /// substance group and B2 disabled. A start during a run takes over at once.
    MainWindowChanges start(Substance substance);
    /// The visible start button's click: a run of the chosen substance.
    MainWindowChanges start() { return start(chosenSubstance()); }
    /// Flies the ion whose number is shown onto `apparatus` and `plate` (see IonRunModel): the
    /// counters that changed, then the next ion number, or at the run's end the two controls
    /// enabled again and the prediction's mark. `running` says whether to call again.
    MainWindowChanges flyNextIon(Canvas& apparatus, Canvas& plate);
    /// "Abbruch": the run ends after the ion whose number is shown. Changes nothing shown.
    MainWindowChanges stop();
    /// The window is closing, or a task takes over: a run going on ends at once and the shown
    /// ion is not flown.
    MainWindowChanges abandonRun();
    /// The pointer at plate column `column` (not clamped: a held button may drag it off the
    /// plate): the distance in Edit15.
    MainWindowChanges plateMove(int column);
    /// A click on the plate, with `distanceText` in Edit15: the mass in every mass field,
    /// visible or not, or, when the text is no number, the conversion error and no mass.
    MainWindowChanges plateClick(std::string_view distanceText);

    /// The line of the chosen substance's latest run nearest to plate column `column`, strictly
    /// right of it (`direction` > 0) or left of it (< 0), if there is one: where the keyboard's
    /// measuring cursor goes by Ctrl+Right and Ctrl+Left.
    std::optional<ms::plate::LineOnPlate> neighbourLine(int column, int direction) const;

    /// The prediction's mark as the plate shows it after a run of the task's substance
    /// (`afterRun`), and otherwise none.
    MainWindowChanges predictionMark(bool afterRun) const;

    /// The selected item of the substance group.
    int item() const { return item_; }
    /// The substance the window works with: the chosen item's, a hidden sample's too.
    Substance chosenSubstance() const;
    /// The deflection field B2 shown. Millitesla (scroll bar position).
    int b2() const { return b2_; }
    /// The decimal separator of the reader's regional setting, for the plate's texts.
    void setSeparator(char separator) { separator_ = separator; }

    // The lesson's task.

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

private:
    void chooseItem(int item, MainWindowChanges& changes);
    void moveB2(int position, MainWindowChanges& changes);
    void freshPictures(MainWindowChanges& changes);
    void show(const RunUpdate& update, MainWindowChanges& changes) const;

    RandomStream& stream_;
    /// The selected item of RadioGroup1; the window description selects item 0.
    int item_ = 0;
    /// The position of ScrollBar1: B2 in millitesla, as the window description sets it.
    int b2_;
    char separator_ = ',';
};

} // namespace ms::presentation
