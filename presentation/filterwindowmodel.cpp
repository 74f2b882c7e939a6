/*
 * Keeps the four scroll bar positions of the filter window and derives what the window shows from
 * them. start reads the positions without changing them. moveBar first stores the new position,
 * then builds the moved bar's text and the picture name from the updated positions, so its reply
 * already reflects the move. fieldText formats one bar through the filterwindow text functions and
 * passes the decimal separator to the flux density alone.
 */
#include "filterwindowmodel.h"

#include "filterwindowpicture.h"
#include "filterwindowtexts.h"

namespace ms::presentation {

namespace {

/// The picture the window starts with: its start positions have both fields on.
constexpr std::string_view kStartPicture = "filter";

} // namespace

// Delegates with each bar's start position taken from its range.
FilterWindowModel::FilterWindowModel()
    : FilterWindowModel(filterwindow::FilterPositions{
          filterwindow::kSpeedBar.start, filterwindow::kMassNumberBar.start,
          filterwindow::kFluxDensityBar.start, filterwindow::kFieldStrengthBar.start}) {}

FilterWindowModel::FilterWindowModel(const filterwindow::FilterPositions& positions)
    : positions_(positions) {}

// Unlike moveBar, the picture is fixed to kStartPicture instead of being derived from the
// positions.
FilterWindowStart FilterWindowModel::start(char decimalSeparator) const {
    return {{fieldText(FilterBar::Speed, decimalSeparator),
             fieldText(FilterBar::MassNumber, decimalSeparator),
             fieldText(FilterBar::FluxDensity, decimalSeparator),
             fieldText(FilterBar::FieldStrength, decimalSeparator)},
            kStartPicture,
            positions_};
}

// The position is stored as given; nothing here clamps it to the bar's range.
FilterBarChange FilterWindowModel::moveBar(FilterBar bar, int position, char decimalSeparator) {
    switch (bar) {
    case FilterBar::Speed:
        positions_.speed = position;
        break;
    case FilterBar::MassNumber:
        positions_.massNumber = position;
        break;
    case FilterBar::FluxDensity:
        positions_.fluxDensity = position;
        break;
    case FilterBar::FieldStrength:
        positions_.fieldStrength = position;
        break;
    }
    // The picture name depends only on the flux density and field strength positions, so a move of
    // speed or mass number returns the same name as before.
    return {bar, fieldText(bar, decimalSeparator),
            filterwindow::filterPictureName(positions_.fluxDensity, positions_.fieldStrength),
            positions_};
}

std::string FilterWindowModel::fieldText(FilterBar bar, char decimalSeparator) const {
    switch (bar) {
    case FilterBar::Speed:
        return filterwindow::speedText(positions_.speed);
    case FilterBar::MassNumber:
        return filterwindow::massNumberText(positions_.massNumber);
    case FilterBar::FluxDensity:
        return filterwindow::fluxDensityText(positions_.fluxDensity, decimalSeparator);
    case FilterBar::FieldStrength:
        return filterwindow::fieldStrengthText(positions_.fieldStrength);
    }
    // Reached only for a value outside FilterBar's enumerators; it gives an empty text.
    return {};
}

} // namespace ms::presentation
