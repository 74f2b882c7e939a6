#include "charconv.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ms {

char* toScientificByCLibrary(char* first, char* last, double value, int precision) {
    const int length =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value);
    if (length < 0 || length >= last - first)
        return nullptr;
    return first + length;
}

char* toFixedByCLibrary(char* first, char* last, double value, int precision) {
    const int length =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f", precision, value);
    if (length < 0 || length >= last - first)
        return nullptr;
    // The locale's decimal point (a comma under a German locale) becomes the point that
    // std::to_chars writes: the text holds only a sign, digits and that one character.
    std::replace_if(
        first, first + length, [](char c) { return c != '-' && (c < '0' || c > '9'); }, '.');
    return first + length;
}

std::from_chars_result fromCharsByCLibrary(const char* first, const char* last, double& value) {
    // The longest beginning that std::from_chars reads as a decimal number: [-]digits[.digits]
    // [e[+-]digits], a digit at least before the exponent. strtod alone would also read what
    // from_chars refuses (spaces, a plus sign, "0x" hexadecimal), so it gets only that part.
    const auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    const char* const digitsStart = p;
    while (p != last && isDigit(*p))
        ++p;
    bool anyDigit = p != digitsStart;
    if (p != last && *p == '.') {
        const char* const fractionStart = ++p;
        while (p != last && isDigit(*p))
            ++p;
        anyDigit = anyDigit || p != fractionStart;
    }
    if (!anyDigit)
        return {first, std::errc::invalid_argument};
    const char* const mantissaEnd = p;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        const char* const exponentStart = q;
        while (q != last && isDigit(*q))
            ++q;
        if (q != exponentStart)
            p = q;
    }
    // strtod reads the locale's decimal point in place of '.'.
    std::string text(first, mantissaEnd);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, std::localeconv()->decimal_point);
    text.append(mantissaEnd, p);
    const double result = std::strtod(text.c_str(), nullptr);
    const bool nonZeroText = std::find_if(first, mantissaEnd, [](char c) {
                                 return c >= '1' && c <= '9';
                             }) != mantissaEnd;
    if (std::isinf(result) || (result == 0 && nonZeroText))
        return {p, std::errc::result_out_of_range};
    value = result;
    return {p, std::errc()};
}

#if defined(__cpp_lib_to_chars)

char* toScientific(char* first, char* last, double value, int precision) {
    const auto result = std::to_chars(first, last, value, std::chars_format::scientific, precision);
    return result.ec == std::errc() ? result.ptr : nullptr;
}

char* toFixed(char* first, char* last, double value, int precision) {
    const auto result = std::to_chars(first, last, value, std::chars_format::fixed, precision);
    return result.ec == std::errc() ? result.ptr : nullptr;
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

char* toScientific(char* first, char* last, double value, int precision) {
    return toScientificByCLibrary(first, last, value, precision);
}

char* toFixed(char* first, char* last, double value, int precision) {
    return toFixedByCLibrary(first, last, value, precision);
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return fromCharsByCLibrary(first, last, value);
}

#endif

} // namespace ms
