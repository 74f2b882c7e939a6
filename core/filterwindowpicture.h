#pragma once

#include <string_view>

namespace ms::filterwindow {

/// The filter picture for the positions of the B and E scroll bars: "filter" with both
/// fields on, "filterohnebfeld" without B, "filterohneelfeld" without E, "filterohnefeld"
/// without either.
std::string_view filterPictureName(int fluxDensityPosition, int fieldStrengthPosition);

} // namespace ms::filterwindow
