/*
 * Writes a double as fixed-point text through toFixed, then puts the caller's separator in place
 * of the point.
 */
#include "decimaltext.h"

#include "charconv.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ms {

std::string formatDecimals(double value, int decimals, char separator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Clamping keeps the text within the buffer: at most 309 integer digits, a sign, a point and
    // 17 decimals.
    decimals = std::clamp(decimals, 0, 17);
    // 309 integer digits at most, a sign, a point and 17 decimals.
    std::array<char, 340> buffer{};
    char* const end = toFixed(buffer.data(), buffer.data() + buffer.size(), value, decimals);
    std::string text(buffer.data(), end);
    // A negative value that rounds to zero, such as -0.004 with 2 decimals giving "-0.00", loses
    // its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

} // namespace ms
