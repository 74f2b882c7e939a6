// The number formats and the text-to-real conversion: every row names the case it guards.
// Rounding is half away from zero on the exact value of the 64-bit real, so rows give the
// stored value's expansion where it decides the result.

#include "numberformat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Largest finite real, about 1.7976931348623157e308; its fifteen-digit general form
// "1,79769313486232E308" lies above it, which several rows below depend on.
constexpr double kMax = std::numeric_limits<double>::max();
// For a floating type, numeric_limits::min() is the smallest positive normal value, not the most
// negative one.
constexpr double kMinNormal = std::numeric_limits<double>::min();
// Smallest positive subnormal, about 4.94e-324; text below half of it, such as "2e-324", reads as
// zero.
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------
// General format

struct GeneralCase {
    std::string name;
    double value;
    // Decimal separator that the format writes; the rows use both comma and point so neither is
    // assumed.
    char separator;
    std::string expected;
};

// Each GeneralCase row becomes one test instance, named after its name field.
class GeneralFormat : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormat, Writes) {
    const GeneralCase& c = GetParam();
    EXPECT_EQ(ms::formatGeneral(c.value, c.separator), c.expected);
}

// Positional form covers 1e-5 up to fifteen integer digits, and the switch is decided after
// rounding: 999999999999999.9 rounds at fifteen digits to 1000000000000000, sixteen digits, so it
// is written "1E15". The lambda turns each row's name into the instance name, so names must stay
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormat,
    ::testing::Values(
        // Distances on the plate.
        GeneralCase{"PlateLeftEdge", 12.5, ',', "12,5"},
        GeneralCase{"SecondColumn", 12.75, ',', "12,75"},
        GeneralCase{"WholeValueHasNoSeparator", 13, ',', "13"},
        GeneralCase{"PlateRightEdge", 137.25, ',', "137,25"},
        GeneralCase{"PlateRightEdgeWithPoint", 137.25, '.', "137.25"},
        GeneralCase{"NegativeDistance", -2.5, ',', "-2,5"},
        GeneralCase{"NegativeWhole", -83, ',', "-83"}, GeneralCase{"Zero", 0.0, ',', "0"},
        GeneralCase{"NegativeZeroHasNoSign", -0.0, ',', "0"},
        // Fifteen significant digits, no trailing zeros.
        GeneralCase{"SumOfTenthsShowsItsShortForm", 0.1 + 0.2, ',', "0,3"},
        GeneralCase{"OneThirdFifteenDigits", 1.0 / 3.0, ',', "0,333333333333333"},
        GeneralCase{"TwoThirdsRoundsUpInLastDigit", 2.0 / 3.0, ',', "0,666666666666667"},
        GeneralCase{"FifteenDigitInteger", 999999999999999.0, ',', "999999999999999"},
        GeneralCase{"ExactTieAtFifteenDigitsRoundsAway", 100000000000000.5, ',', "100000000000001"},
        GeneralCase{"NegativeExactTieRoundsAway", -100000000000000.5, ',', "-100000000000001"},
        GeneralCase{"SmallestPositional", 1e-5, ',', "0,00001"},
        GeneralCase{"SmallPositionalKeepsDigits", 1.234e-5, '.', "0.00001234"},
        // Exponent form.
        GeneralCase{"FifteenDigitsRoundUpIntoExponentForm", 999999999999999.9, ',', "1E15"},
        GeneralCase{"LargeWithFraction", 1.5e15, ',', "1,5E15"},
        GeneralCase{"LargeRoundedToFifteenDigits", 123456789012345678.0, ',',
                    "1,23456789012346E17"},
        GeneralCase{"SmallNegative", -2e-6, ',', "-2E-6"},
        GeneralCase{"JustBelowSmallestPositional", 9.999e-6, '.', "9.999E-6"},
        GeneralCase{"LargestReal", kMax, ',', "1,79769313486232E308"},
        GeneralCase{"SmallestNormalReal", kMinNormal, ',', "2,2250738585072E-308"},
        GeneralCase{"SmallestSubnormalReal", kMinSubnormal, ',', "4,94065645841247E-324"},
        // Values without digits.
        GeneralCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ',', "NAN"},
        GeneralCase{"PositiveInfinity", kInf, ',', "INF"},
        GeneralCase{"NegativeInfinity", -kInf, ',', "-INF"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Fixed format

struct FixedCase {
    std::string name;
    double value;
    // Number of decimals written in positional form; the rows use only 1 and 2.
    int decimals;
    char separator;
    std::string expected;
};

class FixedFormat : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedFormat, Writes) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(ms::formatFixed(c.value, c.decimals, c.separator), c.expected);
}

// A value is rounded to four significant digits or to the given decimals, whichever unit is
// coarser, then padded with zeros: 1234.56 has its fourth digit at the units, so it rounds to 1235
// and is written "1235,0". Likewise 9999.95 rounds to 10000, which reaches the exponent form and
// becomes "1E4".
INSTANTIATE_TEST_SUITE_P(
    OneDecimal, FixedFormat,
    ::testing::Values(FixedCase{"RoundsDownToOneDecimal", 20.1125, 1, ',', "20,1"},
                      FixedCase{"PadsTheDecimalWithZero", 3.029, 1, ',', "3,0"},
                      FixedCase{"RoundsUpToOneDecimal", 9.8765, 1, ',', "9,9"},
                      FixedCase{"ThreeIntegerDigits", 132.518, 1, ',', "132,5"},
                      FixedCase{"FourSignificantDigitsLeaveNoDecimal", 1234.56, 1, ',', "1235,0"},
                      FixedCase{"Zero", 0.0, 1, ',', "0,0"},
                      FixedCase{"NegativeZeroHasNoSign", -0.0, 1, ',', "0,0"},
                      FixedCase{"NegativeRoundingToZeroHasNoSign", -0.04, 1, ',', "0,0"},
                      FixedCase{"PointSeparator", 132.518, 1, '.', "132.5"},
                      // Ties: 0.25 is exact and rounds away from zero; 1.45 is stored as 1.4499….
                      FixedCase{"ExactTieRoundsAwayFromZero", 0.25, 1, ',', "0,3"},
                      FixedCase{"NegativeExactTieRoundsAwayFromZero", -0.25, 1, ',', "-0,3"},
                      FixedCase{"StoredBelowTheTieRoundsDown", 1.45, 1, ',', "1,4"},
                      FixedCase{"StoredAboveTheTieRoundsUp", 0.05, 1, ',', "0,1"},
                      FixedCase{"NeonLineAtFortyMillitesla", 20.025, 1, ',', "20,0"},
                      FixedCase{"NegativeNeonLine", -20.025, 1, ',', "-20,0"},
                      FixedCase{"CarryIntoFourthDigit", 999.95, 1, ',', "1000,0"},
                      FixedCase{"FourIntegerDigitsRoundToUnits", 9999.4, 1, ',', "9999,0"},
                      // Exponent form from 10000 on, decided after rounding.
                      FixedCase{"RoundsUpToTenThousand", 9999.95, 1, ',', "1E4"},
                      FixedCase{"TenThousand", 10000.0, 1, ',', "1E4"},
                      FixedCase{"ExponentFormDropsTrailingZeros", 12000.0, 1, ',', "1,2E4"},
                      FixedCase{"ExponentFormFourDigits", 12345.6, 1, ',', "1,235E4"},
                      FixedCase{"NegativeExponentForm", -12345.6, 1, ',', "-1,235E4"},
                      FixedCase{"ExponentFormWithPoint", 12345.6, 1, '.', "1.235E4"},
                      FixedCase{"CarryIntoNextPower", 99999.6, 1, ',', "1E5"},
                      FixedCase{"LargestReal", kMax, 1, ',', "1,798E308"},
                      FixedCase{"SmallestSubnormalIsZero", kMinSubnormal, 1, ',', "0,0"},
                      FixedCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 1, ',',
                                "NAN"},
                      FixedCase{"NegativeInfinity", -kInf, 1, ',', "-INF"}),
    [](const auto& info) { return info.param.name; });

// With two decimals the four-digit limit still applies: 132.518 keeps 132.5 and is padded to
// "132,50", and the exact tie 0.125 rounds away from zero to "0,13".
INSTANTIATE_TEST_SUITE_P(
    TwoDecimals, FixedFormat,
    ::testing::Values(FixedCase{"TwoDecimals", 1.25, 2, ',', "1,25"},
                      FixedCase{"PadsBothDecimals", 80.0, 2, ',', "80,00"},
                      FixedCase{"FourSignificantDigitsPadded", 132.518, 2, ',', "132,50"},
                      FixedCase{"RoundsToTwoDecimals", 3.029, 2, ',', "3,03"},
                      FixedCase{"ExactTieRoundsAwayFromZero", 0.125, 2, ',', "0,13"},
                      FixedCase{"SmallRoundsToZero", -0.004, 2, ',', "0,00"},
                      FixedCase{"PointSeparator", 0.08, 2, '.', "0.08"},
                      FixedCase{"ExponentForm", 12345.6, 2, ',', "1,235E4"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Text to real

struct ReadCase {
    std::string name;
    std::string text;
    char separator;
    double expected;
};

// Each ReadCase row must read to exactly the expected real, the nearest one to the text.
class TextToRealReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToRealReads, NearestReal) {
    const ReadCase& c = GetParam();
    // Exact equality is intended: any reading other than the nearest real fails; the quoted text
    // is streamed so blanks in it stay visible.
    EXPECT_EQ(ms::textToReal(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

// Exponent and digit position must be combined before the range is judged: "0,0000000001e310" is
// 1e-10 times 1e310, so 1e300, and "1000000000000e-312" is 1e12 times 1e-312, so 1e-300.
// "179769313486232000e291" has eighteen digits, so it equals 1.79769313486232e308 and reads as the
// largest real.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToRealReads,
    ::testing::Values(
        ReadCase{"Whole", "83", ',', 83.0}, ReadCase{"CommaFraction", "82,75", ',', 82.75},
        ReadCase{"PointFraction", "82.75", '.', 82.75},
        ReadCase{"LeadingAndTrailingBlanks", "  82,75   ", ',', 82.75},
        ReadCase{"Minus", "-83", ',', -83.0}, ReadCase{"Plus", "+83", ',', 83.0},
        ReadCase{"LeadingZeros", "007", ',', 7.0},
        ReadCase{"NoDigitsBeforeSeparator", ",5", ',', 0.5},
        ReadCase{"NoDigitsAfterSeparator", "5,", ',', 5.0},
        ReadCase{"UpperExponent", "1E3", ',', 1000.0},
        ReadCase{"LowerExponent", "1e3", ',', 1000.0},
        ReadCase{"NegativeExponent", "1,5E-2", ',', 0.015},
        ReadCase{"ExponentWithPlus", "2,5e+1", ',', 25.0},
        ReadCase{"ExponentThenBlanks", "2,5e1 ", ',', 25.0},
        ReadCase{"RoundsToNearest", "0,1", ',', 0.1},
        ReadCase{"ExactExpansionOfATenth",
                 "0,1000000000000000055511151231257827021181583404541015625", ',', 0.1},
        ReadCase{"ManyDigits", "123456789012345678901234567890", ',', 1.2345678901234568e29},
        ReadCase{"LargestReal", "1,7976931348623157E308", ',', kMax},
        ReadCase{"LargestRealInGeneralFormat", "1,79769313486232E308", ',', kMax},
        ReadCase{"NegativeLargestRealInGeneralFormat", "-1,79769313486232E308", ',', -kMax},
        ReadCase{"LargestRealInGeneralFormatWithZeros", " 179769313486232000e291 ", ',', kMax},
        ReadCase{"SmallestNormalReal", "2,2250738585072014e-308", ',', kMinNormal},
        ReadCase{"SmallestSubnormalReal", "4,9406564584124654E-324", ',', kMinSubnormal},
        ReadCase{"TooSmallIsZero", "1e-400", ',', 0.0},
        ReadCase{"NegativeTooSmallIsZero", "-1e-400", ',', 0.0},
        ReadCase{"BelowHalfTheSmallestSubnormalIsZero", "2e-324", ',', 0.0},
        ReadCase{"HugeExponentOfZero", "0e99999999999999999999", ',', 0.0},
        ReadCase{"LeadingZerosOffsetALargeExponent", "0,0000000001e310", ',', 1e300},
        ReadCase{"TrailingZerosOffsetASmallExponent", "1000000000000e-312", ',', 1e-300}),
    [](const auto& info) { return info.param.name; });

// A text that textToReal must refuse, with the separator it is read under.
struct BadTextCase {
    std::string name;
    std::string text;
    char separator;
};

class TextToRealRejects : public ::testing::TestWithParam<BadTextCase> {};

// Each refusal must come as ConversionError, carrying the text unchanged.
TEST_P(TextToRealRejects, WithTheTextInTheMessage) {
    const BadTextCase& c = GetParam();
    try {
        const double value = ms::textToReal(c.text, c.separator);
        // Reached only when no exception was thrown; the value read is reported so the wrong
        // acceptance can be seen.
        ADD_FAILURE() << '"' << c.text << "\" read as " << value;
    } catch (const ms::ConversionError& e) {
        // The message quotes the text exactly as given, blanks included, inside single quotes.
        EXPECT_EQ(e.what(), "'" + c.text + "' is not a valid floating point value");
        // text() returns the rejected input unchanged, so callers can report it themselves.
        EXPECT_EQ(e.text(), c.text);
    }
}

// Only spaces count as blanks; tabs and newlines are refused, and so are inf, nan and hexadecimal
// forms that strtod would accept. Beyond the largest real, only the general format's own text of
// it is accepted: "1,797693134862316E308", which lies between the two, and "1,79769313486233E308"
// are both refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToRealRejects,
    ::testing::Values(
        BadTextCase{"Empty", "", ','}, BadTextCase{"BlanksOnly", "   ", ','},
        BadTextCase{"Letters", "abc", ','}, BadTextCase{"TrailingLetter", "83x", ','},
        BadTextCase{"PointUnderComma", "82.75", ','}, BadTextCase{"CommaUnderPoint", "82,75", '.'},
        BadTextCase{"GroupSeparatorUnderComma", "1.000", ','},
        BadTextCase{"GroupSeparatorUnderPoint", "1,000", '.'},
        BadTextCase{"TwoSeparators", "1,2,3", ','}, BadTextCase{"DoubledSeparator", "1,,2", ','},
        BadTextCase{"LoneSeparator", ",", ','}, BadTextCase{"LonePlus", "+", ','},
        BadTextCase{"LoneMinus", "-", ','}, BadTextCase{"TwoSigns", "+-1", ','},
        BadTextCase{"TrailingSign", "1-", ','}, BadTextCase{"BlankAfterSign", "- 1", ','},
        BadTextCase{"BlankInsideDigits", "1 000", ','},
        BadTextCase{"ExponentWithoutDigits", "1e", ','},
        BadTextCase{"ExponentSignWithoutDigits", "1e+", ','},
        BadTextCase{"ExponentWithoutMantissa", "e5", ','},
        BadTextCase{"FractionalExponent", "1e1,5", ','}, BadTextCase{"LeadingTab", "\t1", ','},
        BadTextCase{"TrailingTab", "1\t", ','}, BadTextCase{"TrailingNewline", "1\n", ','},
        BadTextCase{"Infinity", "inf", ','}, BadTextCase{"NegativeInfinity", "-INF", ','},
        BadTextCase{"InfinitySpelledOut", "infinity", ','}, BadTextCase{"NotANumber", "nan", ','},
        BadTextCase{"Hexadecimal", "0x10", ','}, BadTextCase{"HexadecimalExponent", "0x1p4", ','},
        BadTextCase{"FullWidthDigit", "\xEF\xBC\x91", ','},
        BadTextCase{"ExponentOutOfRange", "1e400", ','},
        BadTextCase{"NegativeBeyondLargestReal", "-1,8e308", ','},
        BadTextCase{"JustBeyondLargestReal", "1,7976931348623159e308", ','},
        BadTextCase{"BetweenLargestRealAndItsGeneralFormat", "1,797693134862316E308", ','},
        BadTextCase{"JustBeyondGeneralFormatOfLargestReal", "1,79769313486233E308", ','},
        BadTextCase{"GeneralFormatOfLargestRealTimesTen", "1,79769313486232E309", ','},
        BadTextCase{"HugeExponent", "1e99999999999999999999", ','}),
    [](const auto& info) { return info.param.name; });

// What the general format writes reads back as a real that the format writes the same way,
// also for the largest reals, whose fifteen digits round beyond the largest real.
struct RoundTripCase {
    std::string name;
    double value;
};

// Each RoundTripCase row is written, read back and written again under both separators.
class GeneralFormatRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(GeneralFormatRoundTrip, ReadsBackToTheSameText) {
    const RoundTripCase& c = GetParam();
    // Both separators are checked, since the writer and the reader must agree on each one.
    for (const char separator : {',', '.'}) {
        const std::string text = ms::formatGeneral(c.value, separator);
        const double back = ms::textToReal(text, separator);
        // Writing the value read back must repeat the text; for the largest real this works only
        // because its general form, though above it, reads back as it.
        EXPECT_EQ(ms::formatGeneral(back, separator), text);
        // Fifteen significant digits leave at most half a unit in the fifteenth digit: for a value
        // of 1.x times 10^e that is 5 times 10^(e-15), a relative error of at most 5e-15.
        EXPECT_LE(std::fabs(back - c.value), 5e-15 * std::fabs(c.value)) << text;
    }
}

// 0x1p971 is the gap between neighbouring reals at the top of the range, so the fifth row lies
// forty reals below the largest one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormatRoundTrip,
    ::testing::Values(RoundTripCase{"LargestReal", kMax},
                      RoundTripCase{"NegativeLargestReal", -kMax},
                      RoundTripCase{"BelowLargestReal", std::nextafter(kMax, 0.0)},
                      RoundTripCase{"FortyStepsBelowLargestReal", kMax - 40 * 0x1p971},
                      RoundTripCase{"LargestRealWrittenBelowIt", 1.79769313486231e308},
                      RoundTripCase{"OneE308", 1e308}, RoundTripCase{"Plate", 83.0},
                      RoundTripCase{"SmallestNormalReal", kMinNormal},
                      RoundTripCase{"SmallestSubnormalReal", kMinSubnormal}),
    [](const auto& info) { return info.param.name; });

TEST(TextToReal, KeepsTheSignOfAValue) {
    // EXPECT_EQ cannot tell negative zero from zero because they compare equal, so the sign bit is
    // checked directly.
    EXPECT_TRUE(std::signbit(ms::textToReal("-0", ',')));
    EXPECT_FALSE(std::signbit(ms::textToReal("0", ',')));
}

// The application object sets the C library's locale from the environment; formatting and
// reading must follow only the separator they are given.
TEST(NumberFormat, IgnoresTheCLibraryLocale) {
    // The query result is copied because the string setlocale returns may be overwritten by its
    // next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    // The loop stops at the first name setlocale accepts; a null return means that name is not
    // available and leaves the locale as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    // Skipping here needs no restore, because every failed setlocale call left the locale
    // unchanged.
    if (!switched)
        GTEST_SKIP() << "no German locale installed";
    // A German locale makes comma the C library's decimal point, so these point-separator checks
    // would fail if the code relied on it.
    EXPECT_EQ(ms::formatGeneral(82.75, '.'), "82.75");
    EXPECT_EQ(ms::formatFixed(20.1125, 1, '.'), "20.1");
    EXPECT_EQ(ms::textToReal("82.75", '.'), 82.75);
    EXPECT_THROW(ms::textToReal("82,75", '.'), ms::ConversionError);
    // The "C" locale makes point the library's decimal point, so the comma separator is now the
    // one that differs from it.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(ms::formatGeneral(82.75, ','), "82,75");
    EXPECT_EQ(ms::textToReal("82,75", ','), 82.75);
    // Checks above use EXPECT, not ASSERT, so a failure does not end the test and this restore
    // always runs.
    std::setlocale(LC_ALL, previous.c_str());
}

} // namespace
