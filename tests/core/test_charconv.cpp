// The number conversions' two routes: the C++ library's to_chars/from_chars and the C
// library's printf/strtod, which the WebAssembly build takes because its C++ library lacks the
// floating-point ones. Hand-chosen texts for the route this build takes (ties of the decimal
// rounding, the ends of the double range, refused texts); and, where the C++ library has both,
// the C library's route against it for seeded random values and texts.

#include "bitcast.h"
#include "charconv.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace {

using ToChars = char* (*)(char*, char*, double, int);
using FromChars = std::from_chars_result (*)(const char*, const char*, double&);

// Calls the given writer into a local buffer and returns what it wrote as text; a null end becomes
// "(no room)", so a refusal and a written text compare as plain strings in the assertions below.
std::string written(ToChars to, double value, int precision) {
    char buffer[400];
    const char* end = to(buffer, buffer + sizeof buffer, value, precision);
    if (end == nullptr)
        return "(no room)";
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
}

/// What a read gives: the value's bits (or "kept" when it stays untouched), the error and how
/// many characters were read.
std::string readResult(FromChars from, const std::string& text) {
    // -1.5 marks an untouched value: a read that fails leaves it alone and readResult then reports
    // "kept" instead of bits.
    double value = -1.5;
    const std::from_chars_result r = from(text.data(), text.data() + text.size(), value);
    // Bits, not the double, are compared, so zero against negative zero or two different NaNs
    // still differ.
    const std::string bits =
        value == -1.5 ? std::string("kept") : std::to_string(ms::bitCast<std::uint64_t>(value));
    // Value, error code and characters read all go into one string, so two routes agree only when
    // all three agree.
    return bits + " error " + std::to_string(static_cast<int>(r.ec)) + " read " +
           std::to_string(r.ptr - text.data());
}

// ---------------------------------------------------------------------------------------------

struct WriteCase {
    const char* name;
    double value;
    // Digits after the point in scientific form: precision 1 of 0.125 gives "1.2e-01".
    int precision;
    const char* text;
};

class Writing : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Writing, GivesTheExactDigitsRoundedHalfToEven) {
    const WriteCase& c = GetParam();
    // ms::toScientific is the route this build takes, whichever library supplies it.
    EXPECT_EQ(written(ms::toScientific, c.value, c.precision), c.text);
}

// 0.125, 0.375 and 2.5 are exact in binary, so they are true decimal ties and go to the even
// digit; 11.475 is stored just below, as its 20 digits show.
INSTANTIATE_TEST_SUITE_P(
    Charconv, Writing,
    ::testing::Values(WriteCase{"Zero", 0.0, 3, "0.000e+00"},
                      WriteCase{"HalfGoesToEvenDown", 0.125, 1, "1.2e-01"},
                      WriteCase{"HalfGoesToEvenUp", 0.375, 1, "3.8e-01"},
                      WriteCase{"TwoAndAHalfToTwo", 2.5, 0, "2e+00"},
                      WriteCase{"AboveTheHalfGoesUp", 0.1, 0, "1e-01"},
                      WriteCase{"ExactExpansionOfOneTenth", 0.1, 30,
                                "1.000000000000000055511151231258e-01"},
                      WriteCase{"CarryToTheNextPower", 9.96, 1, "1.0e+01"},
                      WriteCase{"Largest", DBL_MAX, 16, "1.7976931348623157e+308"},
                      WriteCase{"SmallestSubnormal", 0x1p-1074, 16, "4.9406564584124654e-324"},
                      WriteCase{"ThreeDigitExponent", 1e100, 2, "1.00e+100"},
                      WriteCase{"PlateDistance", 11.475, 20, "1.14749999999999996447e+01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Charconv, WritingIntoTooSmallABufferGivesNothing) {
    char buffer[5];
    // "1.25e+00" needs eight characters, more than the five given, so the writer returns null
    // rather than a cut-off text.
    EXPECT_EQ(ms::toScientific(buffer, buffer + sizeof buffer, 1.25, 2), nullptr);
}

struct ReadCase {
    const char* name;
    const char* text;
    std::errc error;
    // Checked bit for bit, so its sign and last bit count.
    double value; ///< when error is std::errc()
    int read;     ///< characters read
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheNearestDoubleOrTheReason) {
    const ReadCase& c = GetParam();
    const std::string text = c.text;
    double value = -1.5;
    const std::from_chars_result r = ms::fromChars(text.data(), text.data() + text.size(), value);
    // Errors are compared as integers so a mismatch prints as a number.
    EXPECT_EQ(static_cast<int>(r.ec), static_cast<int>(c.error));
    EXPECT_EQ(r.ptr - text.data(), c.read);
    // On success the bits must match; on any error the value must keep its marker.
    if (c.error == std::errc())
        EXPECT_EQ(ms::bitCast<std::uint64_t>(value), ms::bitCast<std::uint64_t>(c.value));
    else
        EXPECT_EQ(value, -1.5) << "the value must stay untouched";
}

// "9007199254740993" is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, so it reads as
// the even 2^53; the refused-syntax cases read only the leading digits, e.g. "0" of "0x1p3" and
// "25" of "25e-".
INSTANTIATE_TEST_SUITE_P(
    Charconv, Reading,
    ::testing::Values(ReadCase{"Digits", "1475", std::errc(), 1475.0, 4},
                      ReadCase{"WithExponent", "11475e-3", std::errc(), 11.475, 8},
                      ReadCase{"TieBetweenDoublesGoesToEven", "9007199254740993", std::errc(),
                               9007199254740992.0, 16},
                      ReadCase{"JustAboveTheTieGoesUp", "90071992547409930001e-4", std::errc(),
                               9007199254740994.0, 23},
                      ReadCase{"ZeroText", "0e999", std::errc(), 0.0, 5},
                      ReadCase{"SmallestSubnormal", "5e-324", std::errc(), 0x1p-1074, 6},
                      ReadCase{"BelowHalfTheSmallestIsOutOfRange", "2e-324",
                               std::errc::result_out_of_range, 0, 6},
                      ReadCase{"OverflowIsOutOfRange", "2e308", std::errc::result_out_of_range, 0,
                               5},
                      ReadCase{"StopsAtTheFirstOtherCharacter", "12x", std::errc(), 12.0, 2},
                      ReadCase{"NotANumber", "x12", std::errc::invalid_argument, 0, 0},
                      ReadCase{"HexadecimalIsNotRead", "0x1p3", std::errc(), 0.0, 1},
                      ReadCase{"PlusSignIsNotRead", "+1", std::errc::invalid_argument, 0, 0},
                      ReadCase{"IncompleteExponentIsNotRead", "25e-", std::errc(), 25.0, 2},
                      ReadCase{"PointAndFraction", "0.5e1", std::errc(), 5.0, 5},
                      ReadCase{"Empty", "", std::errc::invalid_argument, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------

#if defined(__cpp_lib_to_chars)
constexpr bool kHaveCppRoute = true;
// Gives std::to_chars the ToChars shape: the end pointer on success, null on any error, as the
// tested writers answer.
char* toScientificByCpp(char* first, char* last, double value, int precision) {
    const auto r = std::to_chars(first, last, value, std::chars_format::scientific, precision);
    return r.ec == std::errc() ? r.ptr : nullptr;
}
char* toFixedByCpp(char* first, char* last, double value, int precision) {
    const auto r = std::to_chars(first, last, value, std::chars_format::fixed, precision);
    return r.ec == std::errc() ? r.ptr : nullptr;
}
// from_chars already has the FromChars shape and is passed through unchanged.
std::from_chars_result fromCharsByCpp(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
// Without the C++ route these null pointers only keep the tests compiling; each test skips before
// it could call one.
constexpr bool kHaveCppRoute = false;
ToChars toScientificByCpp = nullptr;
ToChars toFixedByCpp = nullptr;
FromChars fromCharsByCpp = nullptr;
#endif

TEST(Charconv, CLibraryWritesWhatTheCppLibraryWrites) {
    if (!kHaveCppRoute)
        GTEST_SKIP() << "no floating-point to_chars in this C++ library: the table pins the texts";
    // A fixed seed makes every run draw the same values, so a failure printed by the assertion
    // reproduces.
    std::mt19937_64 random(2026);
    for (int i = 0; i < 100000; ++i) {
        // Shifting right by one clears the sign bit, leaving every exponent, subnormals, infinity
        // and NaN payloads possible.
        double value = ms::bitCast<double>(random() >> 1); // finite or not, never negative
        // The negated comparison is true for infinity and for NaN; such draws become multiples of
        // 1/8 below 12500, e.g. 0.375, whose exact decimals end in 5 and make ties.
        if (!(value <= DBL_MAX))
            value = static_cast<double>(random() % 100000) / 8; // ties at every precision
        // Precision from 0 to 39 digits.
        const int precision = static_cast<int>(random() % 40);
        ASSERT_EQ(written(ms::toScientificByCLibrary, value, precision),
                  written(toScientificByCpp, value, precision))
            << std::hexfloat << value << " at " << precision << " digits";
    }
}

TEST(Charconv, CLibraryWritesFixedWhatTheCppLibraryWrites) {
    if (!kHaveCppRoute)
        GTEST_SKIP() << "no floating-point to_chars in this C++ library";
    std::mt19937_64 random(2027);
    for (int i = 0; i < 100000; ++i) {
        // Signed values of every size a table cell shows, and ties at every precision.
        const double value = i % 2 == 0 ? std::ldexp(static_cast<double>(random() >> 11), -40) *
                                              ((random() & 1) != 0 ? -1 : 1)
                                        : static_cast<double>(random() % 100000) / 8 - 6000;
        // From 0 to 17 decimals.
        const int precision = static_cast<int>(random() % 18);
        ASSERT_EQ(written(ms::toFixedByCLibrary, value, precision),
                  written(toFixedByCpp, value, precision))
            << std::hexfloat << value << " at " << precision << " decimals";
    }
}

TEST(Charconv, CLibraryReadsWhatTheCppLibraryReads) {
    if (!kHaveCppRoute)
        GTEST_SKIP() << "no floating-point from_chars in this C++ library: the table pins them";
    std::mt19937_64 random(2027);
    for (int i = 0; i < 100000; ++i) {
        // Up to 40 digits (leading zeros and long tails included), an exponent from -400 to
        // 400 or none, now and then a stray character.
        std::string text;
        // From 0 to 40 digits; zero digits with no exponent leaves an empty text.
        const int digits = static_cast<int>(random() % 41);
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 4 != 0)
            text += "e" + std::to_string(static_cast<int>(random() % 801) - 400);
        if (random() % 10 == 0)
            text.insert(random() % (text.size() + 1), 1, "x.e-"[random() % 4]);
        // Both readings start from the -1.5 marker, so "kept" on one side and bits on the other
        // shows that only one route wrote its value.
        ASSERT_EQ(readResult(ms::fromCharsByCLibrary, text), readResult(fromCharsByCpp, text))
            << '"' << text << '"';
    }
}

} // namespace
