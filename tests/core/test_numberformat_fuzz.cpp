// Generated inputs for the number formats and the text-to-real conversion: written numbers
// read back to the value they stand for, every text either reads as the number it spells
// or is refused, and nothing crashes. The generator is seeded, so a failure repeats.

#include "bitcast.h"
#include "charconv.h"
#include "numberformat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <regex.h>
#include <stdexcept>
#include <string>

namespace {

/// Decimal exponent of a finite, non-zero real: 10^e ≤ |x| < 10^(e+1).
int decimalExponent(double x) {
    char buffer[64];
    char* end = ms::toScientific(buffer, buffer + sizeof buffer, std::fabs(x), 30);
    const std::string text(buffer, end);
    return std::stoi(text.substr(text.find('e') + 1));
}

/// A finite real from a mix of sources: raw bit patterns over the whole range, values of the
/// plate's order of magnitude, whole numbers, and halves and quarters (exact ties).
double generateReal(std::mt19937_64& rng) {
    switch (rng() % 4) {
    case 0: {
        double x;
        do
            x = ms::bitCast<double>(rng());
        while (!std::isfinite(x));
        return x;
    }
    case 1:
        return std::uniform_real_distribution<double>(-2000.0, 2000.0)(rng);
    case 2:
        return static_cast<double>(static_cast<std::int64_t>(rng() >> (rng() % 64)));
    default:
        return static_cast<double>(static_cast<std::int64_t>(rng() % 200001) - 100000) / 4.0;
    }
}

/// A whole-text pattern (POSIX extended syntax, matched in the "C" locale).
class Pattern {
public:
    explicit Pattern(const std::string& expression) {
        if (regcomp(&regex_, ("^(" + expression + ")$").c_str(), REG_EXTENDED | REG_NOSUB) != 0)
            throw std::invalid_argument("bad pattern " + expression);
    }
    ~Pattern() { regfree(&regex_); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    bool matches(const std::string& text) const {
        return regexec(&regex_, text.c_str(), 0, nullptr, 0) == 0;
    }

private:
    regex_t regex_{};
};

std::string withPoint(std::string text, char separator) {
    for (char& c : text)
        if (c == separator)
            c = '.';
    return text;
}

TEST(NumberFormatFuzz, GeneralFormatReadsBackToFifteenDigits) {
    std::mt19937_64 rng(20240501);
    const Pattern positional(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
    const Pattern exponent(R"(-?[1-9](\.[0-9]*[1-9])?E-?[1-9][0-9]*)");
    for (int i = 0; i < 20000; ++i) {
        const double x = generateReal(rng);
        const char separator = i % 2 ? ',' : '.';
        const std::string text = ms::formatGeneral(x, separator);
        SCOPED_TRACE(testing::Message() << std::hexfloat << x << " -> " << text);
        const std::string pointText = withPoint(text, separator);
        ASSERT_TRUE(positional.matches(pointText) || exponent.matches(pointText));
        std::string significant;
        for (char c : pointText.substr(0, pointText.find('E')))
            if (c >= '0' && c <= '9' && !(significant.empty() && c == '0'))
                significant += c;
        EXPECT_LE(significant.size(), 15u);
        // Fifteen digits of the largest reals may round beyond the largest real.
        if (std::fabs(x) > 1e308)
            continue;

        const double back = ms::textToReal(text, separator);
        if (std::fabs(x) >= std::numeric_limits<double>::min()) {
            EXPECT_LE(std::fabs(back - x), 5.2e-15 * std::fabs(x));
        }
        // Fifteen digits always survive a trip through a 64-bit real.
        EXPECT_EQ(ms::formatGeneral(back, separator), text);
        if (x != 0) {
            EXPECT_EQ(ms::formatGeneral(-x, separator), (x < 0 ? "" : "-") + text.substr(x < 0));
        }
    }
}

TEST(NumberFormatFuzz, FixedFormatRoundsToFourDigitsOrTheDecimals) {
    std::mt19937_64 rng(77);
    const Pattern positional(R"(-?(0|[1-9][0-9]{0,3})\.[0-9]{1,2})");
    const Pattern exponent(R"(-?[1-9](\.[0-9]{0,2}[1-9])?E[1-9][0-9]*)");
    for (int i = 0; i < 20000; ++i) {
        const double x = generateReal(rng);
        const int decimals = 1 + i % 2;
        const char separator = i % 3 ? ',' : '.';
        const std::string text = ms::formatFixed(x, decimals, separator);
        SCOPED_TRACE(testing::Message() << std::hexfloat << x << " -> " << text);
        const std::string pointText = withPoint(text, separator);
        const bool isExponentForm = exponent.matches(pointText);
        ASSERT_TRUE(positional.matches(pointText) || isExponentForm);
        if (!isExponentForm) {
            EXPECT_EQ(pointText.size() - pointText.find('.') - 1,
                      static_cast<std::size_t>(decimals));
        }

        if (std::fabs(x) > 1e308)
            continue;
        const double back = ms::textToReal(text, separator);
        if (back == 0) {
            EXPECT_EQ(text, decimals == 1 ? std::string("0") + separator + "0"
                                          : std::string("0") + separator + "00");
        }
        EXPECT_EQ(isExponentForm, std::fabs(back) >= 10000);
        if (x != 0) {
            // The nearest multiple of the coarser of the two rounding units.
            const int unitExponent = std::max(decimalExponent(x) - 3, -decimals);
            const double halfUnit = 0.5 * std::pow(10.0, unitExponent);
            EXPECT_LE(std::fabs(back - x), halfUnit * (1 + 1e-12) + std::fabs(back) * 1e-15);
        }
        if (back != 0) {
            EXPECT_EQ(ms::formatFixed(-x, decimals, separator),
                      (x < 0 ? "" : "-") + text.substr(x < 0));
        }
    }
}

/// What a text means as a number, read with the C library in the "C" locale after its
/// separator has been replaced by a point: the reference for the conversion.
struct Reference {
    bool accepted;
    double value;
};

std::string grammarFor(char separator) {
    const std::string s = separator == '.' ? "\\." : ",";
    return " *[+-]?([0-9]+(" + s + "[0-9]*)?|" + s + "[0-9]+)([eE][+-]?[0-9]+)? *";
}

Reference referenceRead(const std::string& text, char separator) {
    static const Pattern commaGrammar(grammarFor(','));
    static const Pattern pointGrammar(grammarFor('.'));
    if (!(separator == ',' ? commaGrammar : pointGrammar).matches(text))
        return {false, 0};
    const std::string pointText = withPoint(text, separator);
    const double value = std::strtod(pointText.c_str(), nullptr);
    return {std::isfinite(value), value};
}

void expectReadsLikeTheReference(const std::string& text, char separator) {
    const Reference reference = referenceRead(text, separator);
    SCOPED_TRACE(testing::Message() << '"' << text << "\" with '" << separator << "'");
    try {
        const double value = ms::textToReal(text, separator);
        EXPECT_TRUE(reference.accepted);
        EXPECT_EQ(value, reference.value);
    } catch (const ms::ConversionError& e) {
        EXPECT_FALSE(reference.accepted);
        EXPECT_EQ(e.text(), text);
    }
}

TEST(NumberFormatFuzz, RandomTextsReadAsTheNumberTheySpellOrFail) {
    std::mt19937_64 rng(4711);
    static constexpr char alphabet[] = "0123456789012345678901234567890123456789 +-,.eE\txn";
    for (int i = 0; i < 30000; ++i) {
        const char separator = i % 2 ? ',' : '.';
        std::string text;
        const auto length = rng() % 12;
        for (std::uint64_t k = 0; k < length; ++k)
            text += alphabet[rng() % (sizeof alphabet - 1)];
        expectReadsLikeTheReference(text, separator);
    }
}

TEST(NumberFormatFuzz, GeneratedNumbersReadAsTheNumberTheySpell) {
    std::mt19937_64 rng(1001);
    const auto digits = [&](std::uint64_t maxCount) {
        std::string d;
        const auto count = rng() % (maxCount + 1);
        for (std::uint64_t k = 0; k < count; ++k)
            d += static_cast<char>('0' + rng() % 10);
        return d;
    };
    for (int i = 0; i < 20000; ++i) {
        const char separator = i % 2 ? ',' : '.';
        std::string text(rng() % 3, ' ');
        text += "+- "[rng() % 3] == ' ' ? "" : std::string(1, "+-"[rng() % 2]);
        text += digits(25);
        if (rng() % 2)
            text += separator + digits(25);
        if (rng() % 2) {
            text += "eE"[rng() % 2];
            if (rng() % 2)
                text += "+-"[rng() % 2];
            text += std::to_string(rng() % 700);
        }
        text += std::string(rng() % 3, ' ');
        expectReadsLikeTheReference(text, separator);
    }
}

} // namespace
