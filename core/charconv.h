#pragma once

#include <charconv>
#include <system_error>

namespace ms {

// Floating-point conversions that are exact and independent of the C library's locale:
// std::to_chars / std::from_chars where the C++ library has them for floating point (libstdc++),
// and the same results from the C library where it lacks them (the libc++ of Debian's
// emscripten). There the C library is musl, whose printf prints every digit of the exact value
// and whose strtod rounds correctly; the texts given to it carry no decimal separator, and the
// caller of toScientific reads only digits and the exponent, so no locale can change a result.

/// `value` (finite, not negative) in scientific notation with `precision` digits after the
/// first, rounded to nearest with ties to even: "d.ddd…e±xx", as std::to_chars with
/// std::chars_format::scientific writes it. Returns the end of the text, or nullptr when the
/// buffer is too small.
char* toScientific(char* first, char* last, double value, int precision);

/// `value` (finite) in fixed notation with `precision` digits after the point ("-12.50"),
/// rounded to nearest with ties to even, as std::to_chars with std::chars_format::fixed writes
/// it. Returns the end of the text, or nullptr when the buffer is too small.
char* toFixed(char* first, char* last, double value, int precision);

/// Reads "digits[e[-]digits]" (no sign, no separator) as the nearest double, as std::from_chars
/// does: std::errc::result_out_of_range, `value` untouched, when the result overflows or a
/// non-zero text gives zero; std::errc::invalid_argument when the text is not a number.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

/// The C library's route to the same results, which toScientific and fromChars take where the
/// C++ library lacks floating-point to_chars and from_chars. Built everywhere, so that the
/// tests compare it with the C++ library's where there is one. The text's decimal point is
/// the locale's.
char* toScientificByCLibrary(char* first, char* last, double value, int precision);
char* toFixedByCLibrary(char* first, char* last, double value, int precision);
std::from_chars_result fromCharsByCLibrary(const char* first, const char* last, double& value);

} // namespace ms
