#include "numberformat.h"

#include "charconv.h"
#include "displaytext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace ms {

namespace {

/// A finite real as decimal digits: value = ±d1.d2d3… × 10^exponent, the first digit not
/// zero, no trailing zeros. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

/// Every 64-bit real has a finite decimal expansion of at most 767 significant digits.
constexpr int maxSignificantDigits = 767;

void stripTrailingZeros(Decimal& d) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
}

/// The exact decimal expansion of a finite real.
Decimal exactDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    // "[-]d.ddd…e±xx" with every digit of the exact value (to_chars is exact and ignores
    // the C library's locale).
    std::array<char, maxSignificantDigits + 16> buffer{};
    const char* end = toScientific(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   maxSignificantDigits);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto e = text.find('e');
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits.push_back(c);
    const std::string_view exponent = text.substr(e + 1);
    const bool negativeExponent = exponent.front() == '-';
    int magnitude = 0;
    std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), magnitude);
    d.exponent = negativeExponent ? -magnitude : magnitude;
    stripTrailingZeros(d);
    return d;
}

/// Rounds to a multiple of 10^position, half away from zero. The digits are exact, so the
/// first dropped digit alone decides: 5 and more rounds the magnitude up.
void roundAt(Decimal& d, int position) {
    if (d.isZero())
        return;
    const long kept = static_cast<long>(d.exponent) - position + 1;
    if (kept >= static_cast<long>(d.digits.size()))
        return;
    if (kept < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(kept)] >= '5';
    d.digits.resize(static_cast<std::size_t>(kept));
    if (up) {
        auto i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0) {
            // All kept digits were 9 (or none were kept): the value becomes 10^(exponent+1)
            // resp. 10^position.
            d.digits = "1";
            d.exponent = kept == 0 ? position : d.exponent + 1;
        } else {
            ++d.digits[i - 1];
        }
    }
    stripTrailingZeros(d);
}

/// "d1[,d2d3…]E[-]x": the exponent form, with all digits of d.
std::string exponentForm(const Decimal& d, char separator) {
    std::string text = d.negative ? "-" : "";
    text += d.digits.front();
    if (d.digits.size() > 1) {
        text += separator;
        text.append(d.digits, 1);
    }
    text += 'E';
    text += std::to_string(d.exponent);
    return text;
}

/// The positional form with at least `minDecimals` digits after the separator, padded with
/// 0; no separator when there are no decimals. d must not be zero.
std::string positionalForm(const Decimal& d, int minDecimals, char separator) {
    std::string integerPart;
    std::string fraction;
    if (d.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        integerPart = d.digits.substr(0, integerDigits);
        integerPart.resize(integerDigits, '0');
        if (d.digits.size() > integerDigits)
            fraction = d.digits.substr(integerDigits);
    } else {
        integerPart = "0";
        fraction.assign(static_cast<std::size_t>(-d.exponent - 1), '0');
        fraction += d.digits;
    }
    if (fraction.size() < static_cast<std::size_t>(minDecimals))
        fraction.resize(static_cast<std::size_t>(minDecimals), '0');
    std::string text = d.negative ? "-" : "";
    text += integerPart;
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

/// The texts of the values that have no digits.
std::string nonFiniteText(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

/// Whether 0.mantissa × 10^magnitude (mantissa without leading zeros) is 1.79769313486232E308,
/// the general format's text of the largest real: rounded to fifteen digits it lies beyond the
/// largest real, yet it must read back as that real.
bool isLargestRealInGeneralFormat(std::string_view mantissa, std::int64_t magnitude) {
    const auto last = mantissa.find_last_not_of('0');
    return magnitude == 309 && mantissa.substr(0, last + 1) == "179769313486232";
}

[[noreturn]] void rejectText(std::string_view text) {
    throw ConversionError(text);
}

} // namespace

namespace {

std::string conversionMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

} // namespace

ConversionError::ConversionError(std::string_view text)
    : Error(conversionMessage(text)), text_(text) {}

std::string ConversionError::messageForDisplay() const {
    return conversionMessage(echoedForDisplay(text_));
}

std::string formatGeneral(double value, char separator) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    Decimal d = exactDecimal(value);
    if (d.isZero())
        return "0";
    roundAt(d, d.exponent - 14);
    if (d.exponent >= 15 || d.exponent < -5)
        return exponentForm(d, separator);
    return positionalForm(d, 0, separator);
}

std::string formatFixed(double value, int decimals, char separator) {
    decimals = std::max(decimals, 0);
    if (!std::isfinite(value))
        return nonFiniteText(value);
    Decimal d = exactDecimal(value);
    if (!d.isZero())
        roundAt(d, std::max(d.exponent - 3, -decimals));
    if (d.isZero()) {
        std::string zero = "0";
        if (decimals > 0) {
            zero += separator;
            zero.append(static_cast<std::size_t>(decimals), '0');
        }
        return zero;
    }
    if (d.exponent >= 4)
        return exponentForm(d, separator);
    return positionalForm(d, decimals, separator);
}

double textToReal(std::string_view text, char separator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto isDigit = [&](std::size_t at) {
        return at < n && text[at] >= '0' && text[at] <= '9';
    };

    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The mantissa's digits without the separator, and how many of them follow it.
    std::string mantissa;
    std::int64_t fractionDigits = 0;
    while (isDigit(i))
        mantissa += text[i++];
    if (i < n && text[i] == separator) {
        ++i;
        while (isDigit(i)) {
            mantissa += text[i++];
            ++fractionDigits;
        }
    }
    if (mantissa.empty())
        rejectText(text);

    // The exponent, saturated far beyond any representable magnitude.
    constexpr std::int64_t exponentLimit = 100'000'000;
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (!isDigit(i))
            rejectText(text);
        while (isDigit(i)) {
            exponent = std::min(exponent * 10 + (text[i++] - '0'), exponentLimit);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        rejectText(text);

    const auto firstNonZero = mantissa.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return negative ? -0.0 : 0.0;
    mantissa.erase(0, firstNonZero);

    // value = 0.mantissa × 10^magnitude. The 64-bit reals span about 4.9E-324 to 1.8E308, so
    // a magnitude beyond ±400 is decided without converting.
    const std::int64_t scale = exponent - fractionDigits;
    const std::int64_t magnitude = scale + static_cast<std::int64_t>(mantissa.size());
    if (magnitude > 400)
        rejectText(text);
    if (magnitude < -400)
        return negative ? -0.0 : 0.0;

    std::string canonical = mantissa + 'e' + std::to_string(scale);
    double value = 0;
    const auto result = fromChars(canonical.data(), canonical.data() + canonical.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude > 0 && !isLargestRealInGeneralFormat(mantissa, magnitude))
            rejectText(text);
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0;
    } else if (result.ec != std::errc() || result.ptr != canonical.data() + canonical.size()) {
        rejectText(text);
    }
    return negative ? -value : value;
}

} // namespace ms
