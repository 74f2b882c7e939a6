#include "mainwindow.h"

#include "mainwindowrows.h"
#include "mainwindowsubstances.h"
#include "platemodel.h"
#include "texts/mainwindow.h"

#include "errors.h"
#include "picturelibrary.h"
#include "plategeometry.h"
#include "platelines.h"

#include <algorithm>
#include <string>

namespace ms::web {

namespace {

using ms::presentation::mainWindowSubstances;
using ms::presentation::SubstanceControlNames;

constexpr int kB2Minimum = 1;
constexpr int kB2Maximum = 400;

Picture16 loaded(std::string_view name) {
    auto picture = ms::pictures::load(name);
    return picture ? std::move(*picture) : Picture16();
}

/// Shows the start button and evaluation box of `chosen` and hides those of the others.
void showOnly(const SubstanceControlNames& chosen, Changes& changes) {
    for (const SubstanceControlNames& s : mainWindowSubstances()) {
        changes.visible(s.startButton, &s == &chosen);
        changes.visible(s.evaluationBox, &s == &chosen);
    }
}

PixelRect whole(const Picture16& picture) {
    return {0, 0, picture.width() - 1, picture.height() - 1};
}

} // namespace

MainWindow::MainWindow() = default;

Changes MainWindow::create() {
    Changes changes;
    apparatus_ = loaded("aufbau1");
    apparatusLoaded_ = true;
    changes.picture("Image1");
    changes.text("Edit5", std::to_string(b2_));
    // The plate's left edge lies 50 px right of the filter exit at picture column 75.
    changes.left("Image2", ms::presentation::kMainWindowRows.find("Image1")->place.left +
                               ms::plate::kLeftColumn);
    stream_.seedFromClock();
    model_.run.StopRequested = false;
    showOnly(ms::presentation::substanceControlNames(Substance::Neon), changes);
    // Before the choice below puts its blanks in front, the box shows the item's own text.
    changes.text("Edit10", ms::texts::mainwindow::kSubstanceItems[2]);
    choose(2, changes);
    return changes;
}

Changes MainWindow::choose(int item) {
    Changes changes;
    choose(item, changes);
    return changes;
}

void MainWindow::choose(int item, Changes& changes) {
    const auto items = mainWindowSubstances();
    if (item == item_ || item < 0 || item >= static_cast<int>(items.size()) || running())
        return;
    item_ = item;
    changes.selected("RadioGroup1", item);
    const SubstanceControlNames& chosen = items[static_cast<std::size_t>(item)];
    loadPictures(changes);
    changes.text("Edit1", ms::texts::mainwindow::kNoIon);
    setB2(chosen.b2Position, changes);
    showOnly(chosen, changes);
    changes.text("Edit10", chosen.sourceText);
    for (const SubstanceControlNames& s : items)
        changes.text(s.massField, "");
    model_.substanceChosen();
}

Changes MainWindow::setB2(int position) {
    Changes changes;
    if (!running())
        setB2(position, changes);
    return changes;
}

void MainWindow::setB2(int position, Changes& changes) {
    position = std::clamp(position, kB2Minimum, kB2Maximum);
    if (position == b2_)
        return;
    b2_ = position;
    changes.position("ScrollBar1", b2_);
    changes.text("Edit5", std::to_string(b2_));
}

Changes MainWindow::renew() {
    Changes changes;
    loadPictures(changes);
    changes.text("Edit1", ms::texts::mainwindow::kNoIon);
    return changes;
}

void MainWindow::loadPictures(Changes& changes) {
    apparatus_ = loaded("aufbau1");
    plate_ = loaded("photoplatte");
    apparatusLoaded_ = plateLoaded_ = true;
    changes.picture("Image1");
    changes.picture("Image2");
}

Changes MainWindow::start() {
    Changes changes;
    const auto& chosen = mainWindowSubstances()[static_cast<std::size_t>(item_)];
    show(model_.run.start(chosen.substance, b2_), changes);
    return changes;
}

Changes MainWindow::flyNextIon() {
    Changes changes;
    show(model_.run.flyNextIon(apparatusCanvas_, plateCanvas_), changes);
    if (!apparatusCanvas_.dirty().isEmpty())
        changes.picture("Image1");
    if (!plateCanvas_.dirty().isEmpty())
        changes.picture("Image2");
    return changes;
}

void MainWindow::show(const ms::presentation::RunUpdate& update, Changes& changes) {
    if (update.countersChanged) {
        const auto& names = ms::presentation::substanceControlNames(model_.run.substance());
        auto count = model_.run.counters().begin();
        for (std::string_view field : names.counterFields)
            changes.text(field, std::to_string(*count++));
    }
    if (update.controlsEnabled) {
        changes.enabled("ScrollBar1", *update.controlsEnabled);
        changes.enabled("RadioGroup1", *update.controlsEnabled);
    }
    if (update.ionNumberShown)
        changes.text("Edit1", std::to_string(*update.ionNumberShown));
    changes.running(update.running);
}

Changes MainWindow::stop() {
    model_.run.requestStop();
    return {};
}

Changes MainWindow::plateMove(int column) {
    Changes changes;
    changes.text("Edit15", ms::presentation::PlateModel::distanceText(column, separator_));
    return changes;
}

Changes MainWindow::plateClick(std::string_view distanceText) {
    Changes changes;
    const auto& chosen = mainWindowSubstances()[static_cast<std::size_t>(item_)];
    try {
        const std::string mass =
            model_.plate.click(distanceText, b2_, chosen.substance, separator_);
        // Every box receives the mass, visible or not.
        for (const SubstanceControlNames& s : mainWindowSubstances())
            changes.text(s.massField, mass);
    } catch (const ms::Error& e) {
        changes.error(e.messageForDisplay() + ".");
    }
    return changes;
}

int MainWindow::neighbourLine(int column, int direction) const {
    const auto& chosen = mainWindowSubstances()[static_cast<std::size_t>(item_)];
    const auto line =
        ms::plate::neighbourLine(model_.session.record(chosen.substance), column, direction);
    return line ? line->column : -1;
}

const Picture16* MainWindow::picture(std::string_view control) const {
    if (control == "Image1")
        return &apparatus_;
    if (control == "Image2")
        return &plate_;
    return nullptr;
}

PixelRect MainWindow::takeDirty(std::string_view control) {
    if (control == "Image1") {
        PixelRect r = apparatusCanvas_.takeDirty();
        if (std::exchange(apparatusLoaded_, false))
            r = whole(apparatus_);
        return r;
    }
    if (control == "Image2") {
        PixelRect r = plateCanvas_.takeDirty();
        if (std::exchange(plateLoaded_, false))
            r = whole(plate_);
        return r;
    }
    return {};
}

} // namespace ms::web
