#pragma once

#include "filterwindowstate.h"

namespace ms::filterwindow {

/// The range and the start position of one of the window's scroll bars.
struct FilterBarRange {
    int minimum;
    int maximum;
    int start;
};

/// Speed v, in 10³ m/s (ScrollBar1).
inline constexpr FilterBarRange kSpeedBar{10, 150, 80};
/// Mass number A, in nucleons (ScrollBar2).
inline constexpr FilterBarRange kMassNumberBar{1, 200, 1};
/// Flux density B, in 0.01 mT (ScrollBar3).
inline constexpr FilterBarRange kFluxDensityBar{0, 300, 125};
/// Field strength E, in V/m (ScrollBar4).
inline constexpr FilterBarRange kFieldStrengthBar{0, 400, 100};

/// The four scroll bar positions.
struct FilterPositions {
    int speed;
    int massNumber;
    int fluxDensity;
    int fieldStrength;
};

/// Sets the four quantities from the positions: IonSpeed = speed × 1000 m/s, MassNumber =
/// massNumber, FieldB = fluxDensity × 1e-5 T, FieldE = fieldStrength V/m.
void setFilterQuantities(FilterState& state, const FilterPositions& positions);

} // namespace ms::filterwindow
