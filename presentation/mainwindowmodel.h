#pragma once

#include "ionrunmodel.h"
#include "mainwindowchanges.h"
#include "platemodel.h"
#include "session.h"
#include "taskmodel.h"

#include "picture16.h"
#include "platelines.h"
#include "randomstream.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// ion source text, every mass field empty, no prediction mark. The selected item again, an
    /// item outside the group, or any item while a sample is hidden (the group then shows an
    /// item that is not the sample's, see kHiddenSampleItem), changes nothing.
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
    /// substance group and B2 disabled. A start during a run takes over at once. While a sample
    /// is hidden every start button says "start (Probe X)" and starts a run of the sample.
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

    /// Starts a task (a task going on ends first, unsolved): its runs start the stream with its
    /// seed, and its sample is chosen as a choice chooses it, also when it is chosen already
    /// (fresh pictures, ion number 0, mass fields empty), with B2 as b2OnChoice() says. A hidden
    /// sample shows the neutral box (neutralBox()) with no line yet and its start button, and
    /// the group checks kHiddenSampleItem, and the session's record of the sample starts from no
    /// run (its earlier run would name it), kept aside until the task ends; the substance group
    /// and B2 take input as the task allows. A run that goes on is the front end's to end first
    /// (abandonRun()).
    MainWindowChanges beginTask(const TaskSettings& settings);
    /// Ends the task: the runs are seeded as without one, every control says and shows again
    /// what it does without a task, the neutral box's lines show their own counts again, and
    /// the substance group and B2 take input. `solved`: the sample stays chosen, with its own
    /// start button and box, which shows the counts of the task's latest run as a run of it
    /// shows them, and the pictures keep the run; otherwise the substance chosen before the
    /// task is chosen again, as a choice chooses it, and its box shows what it showed before.
    /// The hidden sample's record from before the task comes back, unless the task is solved
    /// after a run of its own.
    MainWindowChanges endTask(bool solved = false);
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
    void show(const RunUpdate& update, MainWindowChanges& changes);
    /// The run's counters in the neutral box, each counted line in the next line of the box.
    void showNeutralCounts(MainWindowChanges& changes);
    /// Shows the first `lines` lines of the neutral box and hides the others.
    void showNeutralLines(std::size_t lines, MainWindowChanges& changes);
    /// Writes `texts` into the counter fields of `substance` and keeps them as shown.
    void showCounters(Substance substance, const std::vector<std::string>& texts,
                      MainWindowChanges& changes);

    RandomStream& stream_;
    /// The selected item of RadioGroup1; the window description selects item 0.
    int item_ = 0;
    /// The position of ScrollBar1: B2 in millitesla, as the window description sets it.
    int b2_;
    char separator_ = ',';
    /// The item selected when the task began.
    int itemBeforeTask_ = 0;
    /// What each substance's counter fields show (one text per mass number, lightest first),
    /// in the order of the substance group: "0" as the window's description has it, then the
    /// counters of the substance's latest run that counted an ion. A hidden sample's run leaves
    /// them as they were, so the neutral box's own fields can show them again afterwards.
    std::vector<std::vector<std::string>> counterTexts_;
    /// The counters of the hidden sample's latest run, while it has counted an ion.
    std::optional<std::vector<std::string>> hiddenCounters_;
    /// How many lines of the neutral box are shown.
    std::size_t neutralLinesShown_ = 0;
    /// The hidden sample's record from before the task, while the task runs.
    std::optional<RunRecord> recordBeforeTask_;
};

} // namespace ms::presentation
