#pragma once

#include <string>

namespace ms {

/// A real with exactly `decimals` decimals (0 to 17) and as many integer digits as it has, with
/// `separator`: "201,31", "0,06", "-3,5". Unlike the fields' fixed format it keeps every
/// significant digit, for results whose last digits matter (a mass of 201,31 u, not 201,30).
/// Rounded from the exact value of the 64-bit real; a value that rounds to zero has no minus
/// sign; NaN and the infinities are "NAN", "INF" and "-INF". Independent of the C library's
/// locale.
std::string formatDecimals(double value, int decimals, char separator);

} // namespace ms
