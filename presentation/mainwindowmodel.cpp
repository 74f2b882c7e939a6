#include "mainwindowmodel.h"

#include "mainwindowrows.h"
#include "mainwindowsubstances.h"
#include "sampleview.h"
#include "texts/mainwindow.h"

#include "errors.h"
#include "plategeometry.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace ms::presentation {

namespace {

constexpr std::string_view kApparatus = "Image1";
constexpr std::string_view kPlate = "Image2";
constexpr std::string_view kIonNumber = "Edit1";
constexpr std::string_view kB2Display = "Edit5";
constexpr std::string_view kIonSource = "Edit10";
constexpr std::string_view kDistance = "Edit15";
constexpr std::string_view kB2Bar = "ScrollBar1";
constexpr std::string_view kSubstanceGroup = "RadioGroup1";

const ScrollRange& b2Range() {
    return kMainWindowRows.find(kB2Bar)->range;
}

/// Shows the start button and evaluation box of `chosen` and hides those of the others.
void showOnly(const SubstanceControlNames& chosen, MainWindowChanges& changes) {
    for (const SubstanceControlNames& s : mainWindowSubstances()) {
        changes.visible(s.startButton, &s == &chosen);
        changes.visible(s.evaluationBox, &s == &chosen);
    }
}

const SubstanceControlNames& rowOf(int item) {
    return mainWindowSubstances()[static_cast<std::size_t>(item)];
}

} // namespace

MainWindowModel::MainWindowModel(RandomStream& stream)
    : run(session, stream), plate(run.PathState, session), stream_(stream),
      b2_(b2Range().position) {}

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
    const auto firstItem = static_cast<std::size_t>(&first - mainWindowSubstances().data());
    // Before the choice below puts its blanks in front, the box shows the item's own text.
    changes.text(kIonSource, ms::texts::mainwindow::kSubstanceItems[firstItem]);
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
    if (item == item_ || item < 0 || item >= items)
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
    moveB2(b2OnChoice(chosen.b2Position, b2_), changes);
    showOnly(chosen, changes);
    changes.text(kIonSource, sampleView(chosen.substance, task.hidesSample()).sourceText);
    // The masses measured so far go with the mass fields; the spectrum shows the new substance.
    for (const SubstanceControlNames& s : mainWindowSubstances())
        changes.text(s.massField, "");
    substanceChosen();
    changes.mark(kPlate, -1);
}

MainWindowChanges MainWindowModel::setB2(int position) {
    MainWindowChanges changes;
    moveB2(position, changes);
    return changes;
}

void MainWindowModel::moveB2(int position, MainWindowChanges& changes) {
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
    changes.mark(kPlate, -1);
    show(run.start(substance, b2_), changes);
    return changes;
}

MainWindowChanges MainWindowModel::flyNextIon(Canvas& apparatus, Canvas& plateCanvas) {
    MainWindowChanges changes;
    const bool wasRunning = run.running();
    show(run.flyNextIon(apparatus, plateCanvas), changes);
    if (!apparatus.dirty().isEmpty())
        changes.drawn(kApparatus);
    if (!plateCanvas.dirty().isEmpty())
        changes.drawn(kPlate);
    if (wasRunning && !run.running())
        changes.changes.push_back(predictionMark(true).changes.front());
    return changes;
}

void MainWindowModel::show(const RunUpdate& update, MainWindowChanges& changes) const {
    if (update.countersChanged) {
        const SubstanceControlNames& names = substanceControlNames(run.substance());
        auto count = run.counters().begin();
        for (std::string_view field : names.counterFields)
            changes.text(field, std::to_string(*count++), true);
    }
    if (update.controlsEnabled) {
        // A task may keep B2 or the substance fixed beyond the run.
        changes.enabled(kB2Bar, *update.controlsEnabled && b2Allowed());
        changes.enabled(kSubstanceGroup, *update.controlsEnabled && substanceChoiceAllowed());
    }
    if (update.ionNumberShown)
        changes.text(kIonNumber, std::to_string(*update.ionNumberShown));
    changes.running = update.running;
}

MainWindowChanges MainWindowModel::stop() {
    run.requestStop();
    return {};
}

MainWindowChanges MainWindowModel::abandonRun() {
    MainWindowChanges changes;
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
    return ms::plate::neighbourLine(session.record(chosenSubstance()), column, direction);
}

MainWindowChanges MainWindowModel::predictionMark(bool afterRun) const {
    MainWindowChanges changes;
    const auto& prediction = task.prediction();
    int column = -1;
    if (afterRun && prediction && prediction->substance == run.substance())
        column = prediction->plateColumn().value_or(-1);
    changes.mark(kPlate, column);
    return changes;
}

Substance MainWindowModel::chosenSubstance() const {
    return rowOf(item_).substance;
}

} // namespace ms::presentation
