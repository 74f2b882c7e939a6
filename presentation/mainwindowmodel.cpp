/*
 * Implements the main window's handlers, each filling a fresh MainWindowChanges in the window's
 * order. chooseItem() is the common path for create(), choose(), chooseAgain(), beginTask() and a
 * left task's endTask(). show() turns each RunUpdate from the ion run into counter, enabled and
 * ion number changes. The model keeps the selected item, B2, each substance's counter texts, and,
 * during a hidden-sample task, the sample's hidden counters and its earlier run record. endTask()
 * restores these.
 */
#include "mainwindowmodel.h"

#include "mainwindowrows.h"
#include "mainwindowsubstances.h"
#include "sampleview.h"
#include "texts/mainwindow.h"

#include "errors.h"
#include "plategeometry.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

namespace ms::presentation {

namespace {

// Controls are named as the window description names them, and every change refers to them by
// these strings.
constexpr std::string_view kApparatus = "Image1";
constexpr std::string_view kPlate = "Image2";
constexpr std::string_view kIonNumber = "Edit1";
constexpr std::string_view kB2Display = "Edit5";
constexpr std::string_view kIonSource = "Edit10";
constexpr std::string_view kDistance = "Edit15";
constexpr std::string_view kB2Bar = "ScrollBar1";
constexpr std::string_view kSubstanceGroup = "RadioGroup1";

// The scroll bar's row in the window description supplies B2's minimum, maximum and starting
// position.
const ScrollRange& b2Range() {
    return kMainWindowRows.find(kB2Bar)->range;
}

/// Shows `startButton` and `evaluationBox` and hides the other start buttons and boxes.
void showOnly(std::string_view startButton, std::string_view evaluationBox,
              MainWindowChanges& changes) {
    for (const SubstanceControlNames& s : mainWindowSubstances()) {
        changes.visible(s.startButton, s.startButton == startButton);
        changes.visible(s.evaluationBox, s.evaluationBox == evaluationBox);
    }
}

/// Shows the start button and evaluation box of `chosen` and hides those of the others.
void showOnly(const SubstanceControlNames& chosen, MainWindowChanges& changes) {
    showOnly(chosen.startButton, chosen.evaluationBox, changes);
}

// There is no range check here. Callers pass item_, an item from itemOf(), or an item choose() has
// already checked.
const SubstanceControlNames& rowOf(int item) {
    return mainWindowSubstances()[static_cast<std::size_t>(item)];
}

int itemOf(Substance substance) {
    // The index is the distance from the start of mainWindowSubstances() to the returned names, so
    // both must lie in the same array.
    return static_cast<int>(&substanceControlNames(substance) - mainWindowSubstances().data());
}

/// What the counter fields of every substance show at first, as the window's description has
/// them.
std::vector<std::vector<std::string>> describedCounters() {
    // One caption list per substance, in group order, so counterTexts_ can be indexed by itemOf().
    std::vector<std::vector<std::string>> texts;
    for (const SubstanceControlNames& s : mainWindowSubstances()) {
        std::vector<std::string>& fields = texts.emplace_back();
        for (std::string_view field : s.counterFields)
            fields.emplace_back(kMainWindowRows.find(field)->caption);
    }
    return texts;
}

std::vector<std::string> countTexts(const std::vector<int>& counters) {
    std::vector<std::string> texts;
    for (const int count : counters)
        texts.push_back(std::to_string(count));
    return texts;
}

} // namespace

MainWindowModel::MainWindowModel(RandomStream& stream)
    : run(session, stream), plate(run.PathState, session), stream_(stream), b2_(b2Range().position),
      counterTexts_(describedCounters()) {}

MainWindowChanges MainWindowModel::create() {
    MainWindowChanges changes;
    changes.picture(kApparatus, "aufbau1");
    changes.text(kB2Display, std::to_string(b2_));
    // The plate's left edge lies 50 px right of the filter exit at picture column 75.
    changes.left(kPlate, kMainWindowRows.find(kApparatus)->place.left + ms::plate::kLeftColumn);
    stream_.seedFromClock();
    run.StopRequested = false;
    // The window starts with neon: its start button and evaluation box, the others hidden.
    const SubstanceControlNames& first = substanceControlNames(Substance::Neon);
    showOnly(first, changes);
    // This computes neon's group index the same way itemOf() does.
    const auto firstItem = static_cast<std::size_t>(&first - mainWindowSubstances().data());
    // Before the choice below puts its blanks in front, the box shows the item's own text.
    changes.text(kIonSource, ms::texts::mainwindow::kSubstanceItems[firstItem]);
    // A Selected change is emitted only if item_ differs from neon's index; chooseItem() runs
    // either way.
    if (item_ != static_cast<int>(firstItem)) {
        item_ = static_cast<int>(firstItem);
        changes.selected(kSubstanceGroup, item_);
    }
    chooseItem(item_, changes);
    return changes;
}

MainWindowChanges MainWindowModel::choose(int item) {
    MainWindowChanges changes;
    const int items = static_cast<int>(mainWindowSubstances().size());
    // While a sample is hidden, every choice is refused so the group cannot reveal it. Choosing
    // the same item again does nothing, so its pictures, counters and mass fields are not reset.
    if (item == item_ || item < 0 || item >= items || task.hidesSample())
        return changes;
    item_ = item;
    changes.selected(kSubstanceGroup, item);
    chooseItem(item, changes);
    return changes;
}

MainWindowChanges MainWindowModel::chooseAgain() {
    MainWindowChanges changes;
    chooseItem(item_, changes);
    return changes;
}

void MainWindowModel::chooseItem(int item, MainWindowChanges& changes) {
    const SubstanceControlNames& chosen = rowOf(item);
    freshPictures(changes);
    changes.text(kIonNumber, ms::texts::mainwindow::kNoIon);
    // moveB2() clamps B2 and emits nothing when the value stays the same, for example when a
    // task's fixed B2 already equals the current one.
    moveB2(b2OnChoice(chosen.b2Position, b2_), changes);
    if (task.hidesSample())
        showOnly(neutralBox().startButton, neutralBox().evaluationBox, changes);
    else
        showOnly(chosen, changes);
    // A hidden sample's source text comes from its neutral view, so the name does not appear.
    changes.text(kIonSource, sampleView(chosen.substance, task.hidesSample()).sourceText);
    // The masses measured so far go with the mass fields; the spectrum shows the new substance.
    for (const SubstanceControlNames& s : mainWindowSubstances())
        changes.text(s.massField, "");
    substanceChosen();
    // Column -1 removes any prediction mark.
    changes.mark(kPlate, -1);
}

MainWindowChanges MainWindowModel::setB2(int position) {
    MainWindowChanges changes;
    moveB2(position, changes);
    return changes;
}

void MainWindowModel::moveB2(int position, MainWindowChanges& changes) {
    // A position outside the bar's range is clamped, so with a maximum of 400 a request of 450
    // sets 400. A clamped value equal to b2_ emits nothing.
    position = std::clamp(position, b2Range().minimum, b2Range().maximum);
    if (position == b2_)
        return;
    b2_ = position;
    changes.position(kB2Bar, b2_);
    changes.text(kB2Display, std::to_string(b2_));
}

MainWindowChanges MainWindowModel::renew() {
    MainWindowChanges changes;
    freshPictures(changes);
    changes.text(kIonNumber, ms::texts::mainwindow::kNoIon);
    changes.mark(kPlate, -1);
    return changes;
}

void MainWindowModel::freshPictures(MainWindowChanges& changes) {
    changes.picture(kApparatus, "aufbau1");
    changes.picture(kPlate, "photoplatte");
}

MainWindowChanges MainWindowModel::start(Substance substance) {
    MainWindowChanges changes;
    // Every start button says "start (Probe X)" while the sample is hidden, and starts it.
    if (task.hidesSample())
        substance = chosenSubstance();
    changes.mark(kPlate, -1);
    show(run.start(substance, b2_), changes);
    return changes;
}

MainWindowChanges MainWindowModel::flyNextIon(Canvas& apparatus, Canvas& plateCanvas) {
    MainWindowChanges changes;
    // Taken before the step, so the end of the run shows as a change from running to stopped.
    const bool wasRunning = run.running();
    show(run.flyNextIon(apparatus, plateCanvas), changes);
    // Only a canvas that was actually drawn on is reported for repainting.
    if (!apparatus.dirty().isEmpty())
        changes.drawn(kApparatus);
    if (!plateCanvas.dirty().isEmpty())
        changes.drawn(kPlate);
    if (wasRunning && !run.running())
        changes.changes.push_back(predictionMark(true).changes.front());
    return changes;
}

void MainWindowModel::show(const RunUpdate& update, MainWindowChanges& changes) {
    if (update.countersChanged) {
        if (task.hidesSample())
            showNeutralCounts(changes);
        else
            showCounters(run.substance(), countTexts(run.counters()), changes);
    }
    // controlsEnabled is set only at a run's start or end. When a run ends, each control is
    // re-enabled only as far as the task allows.
    if (update.controlsEnabled) {
        // A task may keep B2 or the substance fixed beyond the run.
        changes.enabled(kB2Bar, *update.controlsEnabled && b2Allowed());
        changes.enabled(kSubstanceGroup, *update.controlsEnabled && substanceChoiceAllowed());
    }
    if (update.ionNumberShown)
        changes.text(kIonNumber, std::to_string(*update.ionNumberShown));
    changes.running = update.running;
}

void MainWindowModel::showCounters(Substance substance, const std::vector<std::string>& texts,
                                   MainWindowChanges& changes) {
    const SubstanceControlNames& names = substanceControlNames(substance);
    auto text = texts.begin();
    for (std::string_view field : names.counterFields)
        changes.text(field, *text++, true);
    // Keeping the texts lets endTask() restore what the neutral box's own substance showed before
    // a hidden run.
    counterTexts_[static_cast<std::size_t>(itemOf(substance))] = texts;
}

void MainWindowModel::showNeutralCounts(MainWindowChanges& changes) {
    // The sample's real counters are kept aside so a solved task can later show them in the
    // sample's own box.
    hiddenCounters_ = countTexts(run.counters());
    const std::vector<int> shown = neutralCounts(run.counters());
    const std::span<const BoxLine> lines = neutralBox().lines;
    // Only as many lines as both lists hold are written. For example, 3 counts into a box of 4
    // lines fills and shows 3 lines.
    const std::size_t n = std::min(shown.size(), lines.size());
    for (std::size_t k = 0; k < n; ++k)
        changes.text(lines[k].countField, std::to_string(shown[k]), true);
    // The visibility changes are emitted only when the number of shown lines changes.
    if (n != neutralLinesShown_)
        showNeutralLines(n, changes);
}

void MainWindowModel::showNeutralLines(std::size_t lines, MainWindowChanges& changes) {
    const std::span<const BoxLine> all = neutralBox().lines;
    for (std::size_t k = 0; k < all.size(); ++k) {
        changes.visible(all[k].label, k < lines);
        changes.visible(all[k].countField, k < lines);
    }
    neutralLinesShown_ = lines;
}

MainWindowChanges MainWindowModel::beginTask(const TaskSettings& settings) {
    MainWindowChanges changes;
    // An earlier task ends unsolved first, restoring its item and record before this task saves
    // its own.
    if (task.active())
        changes = endTask(false);
    itemBeforeTask_ = item_;
    task.begin(settings);
    run.setRunSeed(task.runSeed());
    // The sample becomes item_ even when it is already selected, so chooseItem() below refreshes
    // the pictures and fields anyway.
    item_ = itemOf(settings.sample());
    const bool hidden = task.hidesSample();
    changes.selected(kSubstanceGroup, hidden ? kHiddenSampleItem : item_);
    if (hidden) {
        hiddenCounters_.reset();
        showNeutralLines(0, changes);
        // A run of the sample from before the task would show its lines in the spectrum window
        // and the results: the task starts from no run, and the earlier one waits for its end.
        RunRecord& record = session.record(settings.sample());
        // The old record is copied aside, and the session's record is replaced with an empty one
        // for the same substance.
        recordBeforeTask_ = record;
        record = RunRecord(settings.sample());
        session.changed();
    }
    chooseItem(item_, changes);
    // Enabling comes after chooseItem(), so the task's restrictions are the last word on both
    // controls.
    changes.enabled(kSubstanceGroup, substanceChoiceAllowed());
    changes.enabled(kB2Bar, b2Allowed());
    return changes;
}

MainWindowChanges MainWindowModel::endTask(bool solved) {
    MainWindowChanges changes;
    if (!task.active())
        return changes;
    // Captured before task.end(), so the steps below act on the task as it was.
    const bool wasHidden = task.hidesSample();
    task.end();
    run.setRunSeed(std::nullopt);
    // item_ still points at the task's sample here; it changes back only further down.
    const Substance sample = chosenSubstance();
    // Left, or solved before any run, the sample's run from before the task comes back.
    if (recordBeforeTask_) {
        RunRecord& record = session.record(sample);
        // A left task restores the record, and so does one solved before any run. Only a task
        // solved after a run of its own keeps that run.
        if (!solved || !record.hasRun())
            record = *recordBeforeTask_;
        recordBeforeTask_.reset();
        session.changed();
    }
    if (wasHidden) {
        // Solved, the sample's box shows its run's counters, as a run of it shows them; the
        // neutral box's own lines show their substance's counters again.
        if (solved && hiddenCounters_)
            showCounters(sample, *hiddenCounters_, changes);
        const Substance neutral = neutralBox().owner;
        // The neutral box's owner gets its own counters back, unless it was the solved sample,
        // whose hidden counters were just written.
        if (!(solved && hiddenCounters_ && sample == neutral))
            showCounters(neutral, counterTexts_[static_cast<std::size_t>(itemOf(neutral))],
                         changes);
        showNeutralLines(neutralBox().lines.size(), changes);
        hiddenCounters_.reset();
    }
    if (!solved)
        item_ = itemBeforeTask_;
    // The selection is reported when the group showed the hidden item or the item goes back. A
    // solved visible task leaves the selection as it stands.
    if (wasHidden || !solved)
        changes.selected(kSubstanceGroup, item_);
    changes.enabled(kB2Bar, true);
    changes.enabled(kSubstanceGroup, true);
    // When solved, chooseItem() is skipped, so the pictures and plate keep the run. A hidden
    // sample gets its own start button, box and source text in place of the neutral ones.
    if (solved) {
        if (wasHidden) {
            showOnly(rowOf(item_), changes);
            changes.text(kIonSource, rowOf(item_).sourceText);
        }
        return changes;
    }
    // When left, the item from before the task is chosen afresh, resetting the pictures, B2 and
    // the fields.
    chooseItem(item_, changes);
    return changes;
}

MainWindowChanges MainWindowModel::stop() {
    run.requestStop();
    return {};
}

MainWindowChanges MainWindowModel::abandonRun() {
    MainWindowChanges changes;
    // show() re-enables the two controls only if a run was actually going on.
    show(run.abandon(), changes);
    return changes;
}

MainWindowChanges MainWindowModel::plateMove(int column) {
    MainWindowChanges changes;
    changes.text(kDistance, PlateModel::distanceText(column, separator_));
    return changes;
}

MainWindowChanges MainWindowModel::plateClick(std::string_view distanceText) {
    MainWindowChanges changes;
    try {
        // When plate.click() throws ms::Error, no mass is written; only the error message is set.
        const std::string mass = plate.click(distanceText, b2_, chosenSubstance(), separator_);
        // Every box receives the mass, visible or not.
        for (const SubstanceControlNames& s : mainWindowSubstances())
            changes.text(s.massField, mass);
    } catch (const ms::Error& e) {
        changes.error = e.messageForDisplay();
    }
    return changes;
}

std::optional<ms::plate::LineOnPlate> MainWindowModel::neighbourLine(int column,
                                                                     int direction) const {
    // The lines come from the session's record of the chosen substance, including a hidden
    // sample's record.
    return ms::plate::neighbourLine(session.record(chosenSubstance()), column, direction);
}

MainWindowChanges MainWindowModel::predictionMark(bool afterRun) const {
    MainWindowChanges changes;
    const auto& prediction = task.prediction();
    int column = -1;
    // The mark is set only after a run of the predicted substance and only where the prediction
    // gives a column; otherwise it stays at -1.
    if (afterRun && prediction && prediction->substance == run.substance())
        column = prediction->plateColumn().value_or(-1);
    changes.mark(kPlate, column);
    return changes;
}

Substance MainWindowModel::chosenSubstance() const {
    return rowOf(item_).substance;
}

} // namespace ms::presentation
