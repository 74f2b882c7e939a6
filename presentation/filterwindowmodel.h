#pragma once

#include "filterwindowbars.h"

#include <array>
#include <string>
#include <string_view>

namespace ms::presentation {

/// The four scroll bars of the window "Info Filter", in the order of their value fields
/// Edit1 … Edit4.
enum class FilterBar {
    /// Speed v, in 10³ m/s (ScrollBar1, Edit1).
    Speed,
    /// Mass number A (ScrollBar2, Edit2).
    MassNumber,
    /// Flux density B, in 0.01 mT (ScrollBar3, Edit3).
    FluxDensity,
    /// Field strength E, in V/m (ScrollBar4, Edit4).
    FieldStrength,
};

/// What the window shows after a scroll bar moved: the moved bar's field gets a new text, the
/// picture is loaded afresh (which erases the previous path) and the path of the four
/// positions is drawn over it.
struct FilterBarChange {
    /// The bar that moved; its value field shows `fieldText`.
    FilterBar bar;
    std::string fieldText;
    /// The filter picture to load: which of the two fields are on.
    std::string_view pictureName;
    /// The positions after the change; the path drawn is theirs.
    filterwindow::FilterPositions positions;
};

/// What the window shows at its start: all four field texts, the picture with both fields on
/// and the path of the start positions.
struct FilterWindowStart {
    /// Texts of Edit1 … Edit4.
    std::array<std::string, 4> fieldTexts;
    std::string_view pictureName;
    filterwindow::FilterPositions positions;
};

/// The window "Info Filter" without its widgets: the four scroll bar positions and what each
/// change makes the window show. The flux density's text takes the decimal separator of the
/// moment it is written.
class FilterWindowModel {
public:
    /// The scroll bars at their start positions.
    FilterWindowModel();
    /// The scroll bars at the given positions.
    explicit FilterWindowModel(const filterwindow::FilterPositions& positions);

    /// The start state: the picture with both fields on, whatever the positions.
    [[nodiscard]] FilterWindowStart start(char decimalSeparator) const;

    /// Moves `bar` to `position` and returns what the window now shows. A move to the same
    /// position still reloads the picture and redraws the path.
    FilterBarChange moveBar(FilterBar bar, int position, char decimalSeparator);

    [[nodiscard]] const filterwindow::FilterPositions& positions() const { return positions_; }

private:
    [[nodiscard]] std::string fieldText(FilterBar bar, char decimalSeparator) const;

    filterwindow::FilterPositions positions_;
};

} // namespace ms::presentation
