#pragma once

#include <string>

namespace ms::filterwindow {

/// Display texts of the four value fields. Speed, mass number and field strength show the
/// position as a decimal integer ("80", "1", "100"); the flux density shows position / 100 in
/// millitesla with two decimals and the given separator ("1,25").
std::string speedText(int position);
std::string massNumberText(int position);
std::string fluxDensityText(int position, char separator);
std::string fieldStrengthText(int position);

} // namespace ms::filterwindow
