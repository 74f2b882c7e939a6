/*
 * Value-field texts for the four scroll bars: three show the raw position, and flux density shows
 * a scaled decimal.
 */
#include "filterwindowtexts.h"

#include "numberformat.h"

#include <string>

namespace ms::filterwindow {

std::string speedText(int position) {
    return std::to_string(position);
}

std::string massNumberText(int position) {
    return std::to_string(position);
}

std::string fluxDensityText(int position, char separator) {
    // Position 125 becomes 1.25 before formatting with two decimals.
    return formatFixed(position / 100.0, 2, separator);
}

std::string fieldStrengthText(int position) {
    return std::to_string(position);
}

} // namespace ms::filterwindow
