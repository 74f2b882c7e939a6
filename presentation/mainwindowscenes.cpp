/*
 * Plays the main window without a screen. ScreenlessMainWindow passes each change list from its
 * model through show, which records texts, enabled and visible states by control name, loads
 * pictures into the two canvases' bitmaps, counts repaints and collects error box texts. The model
 * draws and draws its random numbers through members of the same window, so runSubstance must
 * choose the substance, set B2, seed the stream and only then start. The run is then flown one ion
 * per flyNextIon until the model reports it has stopped. measureAt and lineColumn build
 * measurements on the result.
 */
#include "mainwindowscenes.h"

#include "mainwindowsubstances.h"

#include "picturelibrary.h"
#include "plategeometry.h"

#include <algorithm>
#include <utility>

namespace ms::presentation::scenes {

// Showing the creation changes fills in the state the window starts with.
ScreenlessMainWindow::ScreenlessMainWindow() {
    show(model.create());
}

// Only names and states are kept here, so position, left and selection changes are dropped. A
// picture change with empty text means a repaint with no reload. Any control other than Image1
// loads into the plate. A failed load leaves an empty picture.
const MainWindowChanges& ScreenlessMainWindow::show(const MainWindowChanges& changes) {
    using Kind = ControlChange::Kind;
    for (const ControlChange& c : changes.changes) {
        switch (c.kind) {
        case Kind::Text:
            texts[c.control] = c.text;
            break;
        case Kind::Visible:
            visibility[c.control] = c.value != 0;
            break;
        case Kind::Enabled:
            enabledStates[c.control] = c.value != 0;
            break;
        case Kind::Picture:
            if (!c.text.empty()) {
                auto loaded = ms::pictures::load(c.text);
                Picture16& target = c.control == "Image1" ? apparatus : plate;
                target = loaded ? std::move(*loaded) : Picture16();
            }
            ++pictureChanges;
            break;
        case Kind::Mark:
            markColumn = c.value;
            break;
        case Kind::Position:
        case Kind::Left:
        case Kind::Selected:
            break;
        }
    }
    if (changes.error)
        errorBoxes.push_back(changes.errorBoxText());
    return changes;
}

bool ScreenlessMainWindow::flyNextIon() {
    // An absent `running` is taken as ended.
    return show(model.flyNextIon(apparatusCanvas, plateCanvas)).running.value_or(false);
}

std::string ScreenlessMainWindow::text(const std::string& control) const {
    const auto it = texts.find(control);
    return it == texts.end() ? std::string() : it->second;
}

bool ScreenlessMainWindow::enabled(const std::string& control) const {
    const auto it = enabledStates.find(control);
    // A control that no change has mentioned counts as enabled.
    return it == enabledStates.end() || it->second;
}

std::optional<bool> ScreenlessMainWindow::visible(const std::string& control) const {
    const auto it = visibility.find(control);
    return it == visibility.end() ? std::nullopt : std::optional<bool>(it->second);
}

int runToEnd(ScreenlessMainWindow& window) {
    int flown = 0;
    while (window.model.run.running()) {
        window.flyNextIon();
        ++flown;
    }
    return flown;
}

int runSubstance(ScreenlessMainWindow& window, Substance substance, int b2Millitesla,
                 std::uint64_t seed) {
    const auto rows = mainWindowSubstances();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [substance](const auto& r) { return r.substance == substance; });
    // The row's offset in the table is the item's index in the substance box.
    window.show(window.model.choose(static_cast<int>(row - rows.begin())));
    window.show(window.model.setB2(b2Millitesla));
    window.stream.seed(seed);
    window.show(window.model.start(substance));
    return runToEnd(window);
}

MainWindowChanges measureAt(ScreenlessMainWindow& window, int column) {
    window.show(window.model.plateMove(column));
    // The click reads Edit15 as the plate move just rewrote it.
    return window.show(window.model.plateClick(window.text("Edit15")));
}

std::optional<int> lineColumn(const MainWindowModel& model, Substance substance, int massNumber) {
    const auto& landing = model.session.record(substance).landingOffsets();
    const int line = lineOf(substance, massNumber);
    if (line < 0 || !landing[static_cast<std::size_t>(line)])
        return std::nullopt;
    // A landing offset counts from the filter exit; the plate begins 50 px right of it.
    return *landing[static_cast<std::size_t>(line)] - ms::plate::kGapFromExit;
}

} // namespace ms::presentation::scenes
