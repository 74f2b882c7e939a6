/*
 * Turns the four scroll bar positions into SI quantities in the filter state.
 */
#include "filterwindowbars.h"

namespace ms::filterwindow {

void setFilterQuantities(FilterState& state, const FilterPositions& positions) {
    state.IonSpeed = positions.speed * 1000.0;
    state.MassNumber = positions.massNumber;
    // Position 125 gives 0.00125 T.
    state.FieldB = positions.fluxDensity * 1e-5;
    state.FieldE = positions.fieldStrength;
}

} // namespace ms::filterwindow
