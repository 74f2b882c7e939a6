/*
 * Picks a filter picture name from which of the field bars are off.
 */
#include "filterwindowpicture.h"

namespace ms::filterwindow {

std::string_view filterPictureName(int fluxDensityPosition, int fieldStrengthPosition) {
    const bool magnetic = fluxDensityPosition != 0;
    const bool electric = fieldStrengthPosition != 0;
    // Zero means a field is off, and any other position, even a negative one, means it is on.
    if (magnetic && electric)
        return "filter";
    if (electric)
        return "filterohnebfeld";
    if (magnetic)
        return "filterohneelfeld";
    return "filterohnefeld";
}

} // namespace ms::filterwindow
