/*
 * Drives the filter window for the browser: create() and moveBar() ask the model for field texts,
 * a picture name and bar positions, and both end in load(), which replaces the picture, sets the
 * filter quantities from the positions and integrates the ion path onto the canvas. The loaded_
 * flag set by load() makes the next takeDirty() report the whole picture, since a fresh load
 * replaces every pixel the canvas tracked.
 */
#include "filterwindow.h"

#include "filterwindowpath.h"
#include "picturelibrary.h"

#include <array>
#include <utility>

namespace ms::web {

namespace {

using ms::presentation::FilterBar;

/// The bars in the order of their names ScrollBar1 .. ScrollBar4, and their fields Edit1 .. Edit4.
constexpr std::array<FilterBar, 4> kBars = {FilterBar::Speed, FilterBar::MassNumber,
                                            FilterBar::FluxDensity, FilterBar::FieldStrength};
constexpr std::array<std::string_view, 4> kFields = {"Edit1", "Edit2", "Edit3", "Edit4"};

} // namespace

Changes FilterWindow::create() {
    Changes changes;
    const auto start = model_.start(separator_);
    for (std::size_t i = 0; i < kFields.size(); ++i)
        changes.text(kFields[i], start.fieldTexts[i]);
    load(start.pictureName, start.positions, changes);
    return changes;
}

Changes FilterWindow::moveBar(int bar, int position) {
    Changes changes;
    // Bars are numbered 1 to 4; any other number returns no changes and leaves the model
    // untouched.
    if (bar < 1 || bar > static_cast<int>(kBars.size()))
        return changes;
    // Bar 2 gives index 1: FilterBar::MassNumber and field Edit2.
    const auto index = static_cast<std::size_t>(bar - 1);
    const auto change = model_.moveBar(kBars[index], position, separator_);
    changes.text(kFields[index], change.fieldText);
    load(change.pictureName, change.positions, changes);
    return changes;
}

void FilterWindow::load(std::string_view pictureName,
                        const filterwindow::FilterPositions& positions, Changes& changes) {
    // Every change loads afresh, which erases the previous path; then the path is drawn.
    auto picture = ms::pictures::load(pictureName);
    // A name that does not load leaves an empty default picture, so the previous picture is never
    // kept.
    picture_ = picture ? std::move(*picture) : Picture16();
    loaded_ = true;
    filterwindow::setFilterQuantities(state_, positions);
    filterwindow::integratePath(state_, state_.IonSpeed, static_cast<double>(state_.MassNumber),
                                state_.FieldB, state_.FieldE, canvas_);
    changes.picture("Image1");
}

const Picture16* FilterWindow::picture(std::string_view control) const {
    return control == "Image1" ? &picture_ : nullptr;
}

PixelRect FilterWindow::takeDirty(std::string_view control) {
    if (control != "Image1")
        return {};
    PixelRect r = canvas_.takeDirty();
    // std::exchange clears the flag as it reads it, so the whole-picture rectangle replaces the
    // canvas's smaller one exactly once after each load.
    if (std::exchange(loaded_, false))
        r = {0, 0, picture_.width() - 1, picture_.height() - 1};
    return r;
}

} // namespace ms::web
