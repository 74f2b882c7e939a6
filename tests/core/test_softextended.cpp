/*
 * Each section pairs a parameterised fixture with a table of cases and runs one TEST_P over every
 * row, naming each test after the row's name field. Operands and expected results are written as
 * Image values, built with ext or given as raw words. The software results are compared through
 * show(imageOf(...)) or through the bits of the stored double. When long double has a 64-bit
 * significand, the same rows are also run on the hardware, so a row that disagrees with the
 * processor is reported as a table error rather than a software error. The word-level helpers
 * productByHalves, reciprocal and divideByReciprocal are checked against the compiler's U128
 * arithmetic, both on chosen limits and on seeded random words.
 */
#include "extendedcomparison.h"
#include "extendedreal.h"
#include "softextended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

// The software extended real against the x87: hand-chosen operations whose exact results lie on
// or beside the rounding boundaries, with the x87's answers written down (on x86 the hardware
// must give the same answers, so the table is checked against the processor there), and a
// seeded random comparison: operation by operation against the hardware on x86, by a digest of
// every result elsewhere.

namespace {

using ms::SoftExtended;
using namespace ms::extendedtest;

// ---------------------------------------------------------------------------------------------
// One operation, then the store to double.

struct OperationCase {
    // Becomes the test's name through the instantiation's lambda, so every row needs its own name
    // made only of letters, digits and underscores, as GoogleTest requires of parameter names.
    const char* name;
    // Chooses the arithmetic that apply performs on a and b, both for the software value and for
    // the hardware long double.
    Op op;
    Image a;
    Image b;
    Image result;         ///< the 64-bit-rounded result
    std::uint64_t stored; ///< its bits after the store to double
};

// Holds no state; it only ties the OperationCase rows to the test below.
class OperationRounds : public ::testing::TestWithParam<OperationCase> {};

// Checks four things: the 64-bit-rounded image, the double conversion, stored()'s double, and that
// stored()'s exact field equals the stored double widened back to an extended real.
TEST_P(OperationRounds, AsTheX87Does) {
    const OperationCase& c = GetParam();
    const SoftExtended soft = apply(c.op, softOf(c.a), softOf(c.b));
    EXPECT_EQ(show(imageOf(soft)), show(c.result));
    // The cast and stored() must give the same bits, so the two paths that store to double can't
    // drift apart.
    EXPECT_EQ(bitsOf(static_cast<double>(soft)), c.stored);
    // The store that also gives the stored double back as an extended real.
    const SoftExtended::Stored kept = soft.stored();
    EXPECT_EQ(bitsOf(kept.value), c.stored);
    // kept.exact is compared with a SoftExtended built from kept.value, so it must be exactly the
    // double that was stored and not the unrounded extended result.
    EXPECT_EQ(show(imageOf(kept.exact)), show(imageOf(SoftExtended{kept.value})));
#if LDBL_MANT_DIG == 64
    const long double hard = apply(c.op, hardwareOf(c.a), hardwareOf(c.b));
    // A failure on this line means the hardware disagrees with the written expectation,
    // independent of SoftExtended.
    EXPECT_EQ(show(imageOf(hard)), show(c.result)) << "the table itself is wrong";
    EXPECT_EQ(bitsOf(static_cast<double>(hard)), c.stored) << "the table itself is wrong";
#endif
}

// In ext(sign, exponent, significand) the value is significand/2⁶³·2^exponent, as the rows bear
// out: bit 63 alone with exponent 0 is 1.0, and 0xFFFFFFFFFFFFFFFF with exponent −1 is the value
// just below one.
const Image kOne = ext(false, 0, 0x8000000000000000u);

// Worked example for SumRoundedTwiceGoesToEven: 1 + 2⁻⁵³ + 2⁻⁸⁰ rounds at 64 bits to significand
// 0x8000000000000400, that is 1 + 2⁻⁵³, because 0x400 = 2¹⁰ and 2¹⁰·2⁻⁶³ = 2⁻⁵³. For the double,
// 2⁻⁵³ is exactly half of its ulp 2⁻⁵², so the tie goes to even, giving 1.0, although the exact
// sum lay above the tie. In TieAt64BitsStaysEven, 2⁻⁶⁴ is half the 64-bit ulp 2⁻⁶³, and kOne's
// last bit is even.
INSTANTIATE_TEST_SUITE_P(
    SoftExtended, OperationRounds,
    ::testing::Values(
        // Ties and near-ties at the 64-bit rounding.
        OperationCase{"TieAt64BitsStaysEven", Op::Add, kOne, ext(0x1p-64), kOne, bitsOf(1.0)},
        OperationCase{"TieAt64BitsGoesUpToEven", Op::Add, ext(false, 0, 0x8000000000000001u),
                      ext(0x1p-64), ext(false, 0, 0x8000000000000002u), bitsOf(1.0)},
        OperationCase{"HalfUnitBelowOneIsATie", Op::Subtract, kOne, ext(0x1p-65), kOne,
                      bitsOf(1.0)},
        OperationCase{"JustUnderTheTieBelowOne", Op::Subtract, kOne,
                      ext(false, -65, 0x8000000000000001u), ext(false, -1, 0xFFFFFFFFFFFFFFFFu),
                      bitsOf(1.0)},
        OperationCase{"FarSmallerSubtrahendOnlyDecidesTheRounding", Op::Subtract, kOne,
                      ext(0x1p-200), kOne, bitsOf(1.0)},
        // The double rounding: a 64-bit result that is a tie at 53 bits goes to even, where
        // one rounding of the exact value would go up.
        OperationCase{"SumRoundedTwiceGoesToEven", Op::Add, kOne, ext(0x1p-53 + 0x1p-80),
                      ext(false, 0, 0x8000000000000400u), bitsOf(1.0)},
        OperationCase{"StoreCarriesIntoTheNextPowerOfTwo", Op::Subtract, ext(2.0), ext(0x1p-53),
                      ext(false, 0, 0xFFFFFFFFFFFFFC00u), bitsOf(2.0)},
        OperationCase{"StoreJustBelowTheCarryStays", Op::Subtract, ext(2.0), ext(0x1p-53 + 0x1p-60),
                      ext(false, 0, 0xFFFFFFFFFFFFFBF8u), bitsOf(2.0 - 0x1p-52)},
        OperationCase{"SumAboveTheTieGoesUp", Op::Add, kOne, ext(0x1p-53 + 0x1p-60),
                      ext(false, 0, 0x8000000000000408u), bitsOf(1.0 + 0x1p-52)},
        OperationCase{
            "ProductRoundedTwiceGoesToEven", Op::Multiply, ext(1.0 + 0x1p-30),
            ext(1.0 + 0x1p-23 + 0x1p-40),
            ext(false, 0,
                0x8000000000000000u | (1ull << 40) | (1ull << 33) | (1ull << 23) | (1ull << 10)),
            bitsOf(1.0 + 0x1p-23 + 0x1p-30 + 0x1p-40)},
        OperationCase{"ProductTieAt64Bits", Op::Multiply, ext(1.0 + 0x1p-32), ext(1.0 + 0x1p-32),
                      ext(false, 0, 0x8000000100000000u), bitsOf(1.0 + 0x1p-31)},
        OperationCase{"QuotientRoundedTwice", Op::Divide, ext(0x1.495ecccdc410cp+0),
                      ext(0x1.b8e2c9ef79c6ep+0), ext(false, -1, 0xBF3FA2C5EF354400u),
                      0x3FE7E7F458BDE6A8u},
        OperationCase{"OneThird", Op::Divide, kOne, ext(3.0), ext(false, -2, 0xAAAAAAAAAAAAAAABu),
                      0x3FD5555555555555u},
        // Exact results and the signs of zero.
        OperationCase{"CancellationIsExact", Op::Subtract, ext(1.0 + 0x1p-52), kOne, ext(0x1p-52),
                      bitsOf(0x1p-52)},
        OperationCase{"ExactZeroSumIsPositive", Op::Add, ext(-1.0), kOne, kPositiveZero,
                      bitsOf(0.0)},
        OperationCase{"NegativeZerosAddToNegativeZero", Op::Add, kNegativeZero, kNegativeZero,
                      kNegativeZero, bitsOf(-0.0)},
        OperationCase{"ZeroMinusZeroIsPositive", Op::Subtract, kNegativeZero, kNegativeZero,
                      kPositiveZero, bitsOf(0.0)},
        OperationCase{"ZeroOverNegativeIsNegativeZero", Op::Divide, kPositiveZero, ext(-5.0),
                      kNegativeZero, bitsOf(-0.0)},
        // The magnitudes of a mercury-204 ion's half circle at 1 mT: its mass, and the
        // acceleration v·B·q/m taken one product at a time.
        OperationCase{"MercuryMass", Op::Multiply, ext(204.0), ext(false, -89, 0x8384CCC900C2026Au),
                      ext(false, -82, 0xD19BA660593533D9u), bitsOf(0x1.a3374cc0b26a6p-82)},
        OperationCase{"ChargeOverMercuryMass", Op::Divide, ext(0x1.7a42f549647fbp-63),
                      ext(0x1.a3374cc0b26a6p-82), ext(false, 18, 0xE6FD97DBB6B3A167u),
                      0x411CDFB2FB76D674u},
        // The ends of the double range on the store: overflow, subnormals, underflow.
        OperationCase{"LargestSquaredOverflowsOnStore", Op::Multiply,
                      ext(std::numeric_limits<double>::max()),
                      ext(std::numeric_limits<double>::max()),
                      ext(false, 2047, 0xFFFFFFFFFFFFF000u), bitsOf(HUGE_VAL)},
        OperationCase{"HalfAnUlpAboveTheLargestIsATieToInfinity", Op::Add,
                      ext(std::numeric_limits<double>::max()), ext(0x1p970),
                      ext(false, 1023, 0xFFFFFFFFFFFFFC00u), bitsOf(HUGE_VAL)},
        OperationCase{"JustBelowTheTieStaysLargest", Op::Add,
                      ext(std::numeric_limits<double>::max()), ext(0x1p969),
                      ext(false, 1023, 0xFFFFFFFFFFFFFA00u), 0x7FEFFFFFFFFFFFFFu},
        OperationCase{"SmallestSubnormalSquaredUnderflowsOnStore", Op::Multiply,
                      ext(false, -1074, 0x8000000000000000u),
                      ext(false, -1074, 0x8000000000000000u),
                      ext(false, -2148, 0x8000000000000000u), bitsOf(0.0)},
        OperationCase{"HalfTheSmallestSubnormalIsATieToZero", Op::Divide,
                      ext(false, -1074, 0x8000000000000000u), ext(-2.0),
                      ext(true, -1075, 0x8000000000000000u), bitsOf(-0.0)},
        OperationCase{"ThreeQuartersOfTheSmallestSubnormalRoundUp", Op::Multiply,
                      ext(false, -1074, 0x8000000000000000u), ext(0.75),
                      ext(false, -1075, 0xC000000000000000u), 1u},
        OperationCase{"SubnormalRoundsToEven", Op::Multiply, ext(false, -1073, 0xC000000000000000u),
                      ext(0.5), ext(false, -1074, 0xC000000000000000u), 2u},
        OperationCase{"CarryIntoTheSmallestNormal", Op::Subtract, ext(0x1p-1022),
                      ext(false, -1086, 0x8000000000000000u),
                      ext(false, -1023, 0xFFFFFFFFFFFFFFFFu), bitsOf(0x1p-1022)},
        // Infinities and NaNs.
        OperationCase{"OneOverZero", Op::Divide, kOne, kNegativeZero, kNegativeInfinity,
                      bitsOf(-HUGE_VAL)},
        OperationCase{"ZeroOverZero", Op::Divide, kPositiveZero, kPositiveZero, kDefaultNaN,
                      0xFFF8000000000000u},
        OperationCase{"InfinityMinusInfinity", Op::Subtract, kInfinity, kInfinity, kDefaultNaN,
                      0xFFF8000000000000u},
        OperationCase{"ZeroTimesInfinity", Op::Multiply, kNegativeZero, kInfinity, kDefaultNaN,
                      0xFFF8000000000000u},
        OperationCase{"InfinityOverInfinity", Op::Divide, kInfinity, kNegativeInfinity, kDefaultNaN,
                      0xFFF8000000000000u},
        OperationCase{"FiniteOverInfinity", Op::Divide, kOne, kNegativeInfinity, kNegativeZero,
                      bitsOf(-0.0)},
        OperationCase{"NaNSubtrahendKeepsItsSign", Op::Subtract, kOne,
                      Image{0x7FFF, 0xC000000000000800u}, Image{0x7FFF, 0xC000000000000800u},
                      0x7FF8000000000001u},
        OperationCase{"LargerNaNSignificandWins", Op::Add, Image{0x7FFF, 0xC000000000000800u},
                      Image{0xFFFF, 0xC000000000001000u}, Image{0xFFFF, 0xC000000000001000u},
                      0xFFF8000000000002u},
        OperationCase{"OfEqualNaNsThePositiveWins", Op::Multiply,
                      Image{0xFFFF, 0xC000000000000800u}, Image{0x7FFF, 0xC000000000000800u},
                      Image{0x7FFF, 0xC000000000000800u}, 0x7FF8000000000001u}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Rounding to an integer, halves to even (the pixel offsets).

struct IntegerCase {
    // Used as the generated test's name, so the same naming rules as OperationCase apply.
    const char* name;
    Image value;
    // The expected int64, or kIndefinite where the value is out of range, infinite or NaN.
    std::int64_t rounded;
};

class IntegerRounding : public ::testing::TestWithParam<IntegerCase> {};

// Runs roundToInteger on the software value and, on x87 hosts, llrint on the hardware value; both
// must match the table.
TEST_P(IntegerRounding, HalvesGoToEven) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(roundToInteger(softOf(c.value)), c.rounded);
#if LDBL_MANT_DIG == 64
    // llrint uses the current rounding mode, which is to-nearest-even by default, so the hardware
    // rounds halves the same way as the table.
    EXPECT_EQ(std::llrint(hardwareOf(c.value)), c.rounded) << "the table itself is wrong";
#endif
}

// Equals −2⁶³, so the MinusTwoToThe63 row can't tell a correct conversion of −2⁶³ apart from the
// out-of-range result.
constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

// Worked values: exponent 62 gives bit 63 the weight 2⁶² and bit 0 the weight ½. So
// 0x8000000000000001 is 2⁶² + ½, a tie that goes to the even 2⁶². 0xFFFFFFFFFFFFFFFE is (2⁶⁴ −
// 2)/2 = 2⁶³ − 1, the largest int64. 0xFFFFFFFFFFFFFFFF is 2⁶³ − ½, which ties to the even 2⁶³ and
// so leaves the range.
INSTANTIATE_TEST_SUITE_P(
    SoftExtended, IntegerRounding,
    ::testing::Values(IntegerCase{"Zero", kNegativeZero, 0},
                      IntegerCase{"BelowAHalf", ext(false, -2, 0xFFFFFFFFFFFFFFFFu), 0},
                      IntegerCase{"AHalfGoesToZero", ext(0.5), 0},
                      IntegerCase{"AboveAHalf", ext(false, -1, 0x8000000000000001u), 1},
                      IntegerCase{"OneAndAHalfGoesToTwo", ext(1.5), 2},
                      IntegerCase{"TwoAndAHalfGoesToTwo", ext(2.5), 2},
                      IntegerCase{"MinusTwoAndAHalf", ext(-2.5), -2},
                      IntegerCase{"MinusThreeAndAHalf", ext(-3.5), -4},
                      IntegerCase{"TinyNegative", ext(-0x1p-900), 0},
                      IntegerCase{"PixelLimit", ext(1073741824.0), 1073741824},
                      IntegerCase{"HalfAtTheLastFractionBit", ext(false, 62, 0x8000000000000001u),
                                  std::int64_t{1} << 62},
                      IntegerCase{"LargestInRange", ext(false, 62, 0xFFFFFFFFFFFFFFFEu),
                                  std::numeric_limits<std::int64_t>::max()},
                      IntegerCase{"HalfBelowTwoToThe63RoundsOutOfRange",
                                  ext(false, 62, 0xFFFFFFFFFFFFFFFFu), kIndefinite},
                      IntegerCase{"TwoToThe63IsOutOfRange", ext(0x1p63), kIndefinite},
                      IntegerCase{"MinusTwoToThe63", ext(-0x1p63), kIndefinite},
                      IntegerCase{"Infinity", kInfinity, kIndefinite},
                      IntegerCase{"NaN", kDefaultNaN, kIndefinite}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The product of two 64-bit words from their 32-bit halves (the WebAssembly build's), against
// the compiler's 128-bit product: the carries of the middle sum at their limits, and seeded
// random words.

struct ProductCase {
    const char* name;
    std::uint64_t a;
    // Each row is multiplied in both orders by the test, so a and b need not be written twice.
    std::uint64_t b;
};

// Holds no state; it only ties the ProductCase rows to the test below.
class ProductByHalves : public ::testing::TestWithParam<ProductCase> {};

// Takes the reference product as a 128-bit value and compares its upper and lower 64 bits with
// productByHalves' result and out-parameter; failures print both operands in hex.
void expectProductOfHalves(std::uint64_t a, std::uint64_t b) {
    using ms::softextended_detail::U128;
    const U128 exact = U128{a} * b;
    std::uint64_t low = 0;
    // The high word comes back as the return value, and the low word is written through low.
    const std::uint64_t high = ms::softextended_detail::productByHalves(a, b, low);
    EXPECT_EQ(high, static_cast<std::uint64_t>(exact >> 64)) << std::hex << a << " × " << b;
    EXPECT_EQ(low, static_cast<std::uint64_t>(exact)) << std::hex << a << " × " << b;
}

// Both operand orders are run, so a mistake that shows up only when the arguments are swapped is
// still caught.
TEST_P(ProductByHalves, EqualsThe128BitProduct) {
    expectProductOfHalves(GetParam().a, GetParam().b);
    expectProductOfHalves(GetParam().b, GetParam().a);
}

// LargestWords as a worked example: (2⁶⁴ − 1)² = 2¹²⁸ − 2⁶⁵ + 1, so the high word must be
// 0xFFFFFFFFFFFFFFFE and the low word 1.
INSTANTIATE_TEST_SUITE_P(
    SoftExtended, ProductByHalves,
    ::testing::Values(ProductCase{"Zero", 0, 0xFFFFFFFFFFFFFFFFu},
                      ProductCase{"One", 1, 0xFFFFFFFFFFFFFFFFu},
                      ProductCase{"LargestWords", 0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu},
                      ProductCase{"LeadingBitsOnly", 0x8000000000000000u, 0x8000000000000000u},
                      ProductCase{"SmallestSignificands", 0x8000000000000000u, 0x8000000000000001u},
                      ProductCase{"MiddleCarriesOutTwice", 0xFFFFFFFF00000000u,
                                  0x00000000FFFFFFFFu},
                      ProductCase{"AllLowHalves", 0x00000000FFFFFFFFu, 0x00000000FFFFFFFFu},
                      ProductCase{"AllHighHalves", 0xFFFFFFFF00000000u, 0xFFFFFFFF00000000u},
                      ProductCase{"LowWordWraps", 0xFFFFFFFF80000001u, 0xFFFFFFFF7FFFFFFFu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProductByHalves, EqualsThe128BitProductForSeededWords) {
    // A fixed seed makes the words the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(2026);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t a = random();
        const std::uint64_t b = random();
        expectProductOfHalves(a, b);
        // Significands, as the multiplication meets them: bit 63 set.
        expectProductOfHalves(a | 0x8000000000000000u, b | 0x8000000000000000u);
        // Stops at the first failing iteration so that one fault doesn't print a hundred thousand
        // messages.
        if (HasFailure())
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Two words divided by one through the divisor's reciprocal, against the 128-bit division.

struct DivisionCase {
    const char* name;
    std::uint64_t high;
    std::uint64_t low;
    // Every row and every random case keeps bit 63 set and high below the divisor, so the quotient
    // fits in 64 bits.
    std::uint64_t divisor;
};

// Computes the divisor's reciprocal afresh for each call and checks the quotient and the remainder
// written through the out-parameter against U128 division.
void expectDivisionByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    using ms::softextended_detail::U128;
    // Puts high above low to form the 128-bit numerator.
    const U128 numerator = (U128{high} << 64) | low;
    std::uint64_t remainder = 0;
    const std::uint64_t quotient = ms::softextended_detail::divideByReciprocal(
        high, low, divisor, ms::softextended_detail::reciprocal(divisor), remainder);
    EXPECT_EQ(quotient, static_cast<std::uint64_t>(numerator / divisor))
        << std::hex << high << ':' << low << " / " << divisor;
    EXPECT_EQ(remainder, static_cast<std::uint64_t>(numerator % divisor))
        << std::hex << high << ':' << low << " / " << divisor;
}

class DivisionByReciprocal : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionByReciprocal, EqualsThe128BitDivision) {
    expectDivisionByReciprocal(GetParam().high, GetParam().low, GetParam().divisor);
}

constexpr std::uint64_t kAllOnes = 0xFFFFFFFFFFFFFFFFu;
constexpr std::uint64_t kTop = 0x8000000000000000u;

// RemainderZero as a worked example: with d = 0xC000000000000000, 2⁶⁴ − d = 2⁶². So (2⁶⁴ − 1)·d =
// (d − 1)·2⁶⁴ + 2⁶², which is exactly the row's numerator, giving the quotient 2⁶⁴ − 1 with
// remainder 0.
INSTANTIATE_TEST_SUITE_P(
    SoftExtended, DivisionByReciprocal,
    ::testing::Values(
        // The smallest and largest divisors, whose reciprocals are 2⁶⁴ − 1 and 1.
        DivisionCase{"SmallestDivisorLargestNumerator", kTop - 1, kAllOnes, kTop},
        DivisionCase{"SmallestDivisorExact", kTop - 1, 0, kTop},
        DivisionCase{"LargestDivisorLargestNumerator", kAllOnes - 1, kAllOnes, kAllOnes},
        DivisionCase{"LargestDivisorJustBelowAWhole", kAllOnes - 1, kAllOnes - 1, kAllOnes},
        DivisionCase{"ZeroNumerator", 0, 0, 0xC000000000000001u},
        DivisionCase{"NumeratorBelowDivisor", 0, 0x9000000000000000u, 0xA000000000000000u},
        // Quotients of 2⁶⁴ − 1 with remainders at both ends: the estimate's corrections.
        DivisionCase{"RemainderZero", 0xC000000000000000u - 1, 0x4000000000000000u,
                     0xC000000000000000u},
        DivisionCase{"RemainderDivisorLessOne", 0xC000000000000000u - 1, kAllOnes - 1,
                     0xC000000000000000u},
        // As the quotient of two significands meets it: a·2⁶³ or a·2⁶⁴ over b.
        DivisionCase{"SignificandsEqual", 0x4000000000000000u, 0, kTop},
        DivisionCase{"SignificandJustBelow", 0xFFFFFFFFFFFFFFFEu, 0, kAllOnes}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DivisionByReciprocal, EqualsThe128BitDivisionForSeededWords) {
    std::mt19937_64 random(2026);
    for (int i = 0; i < 100000; ++i) {
        // OR-ing in kTop keeps the divisor normalised, as a significand always is.
        const std::uint64_t divisor = random() | kTop;
        const std::uint64_t low = random();
        // High words of every size below the divisor, the largest ones included.
        const std::uint64_t high = random() % divisor;
        expectDivisionByReciprocal(high, low, divisor);
        // Uses divisor − 1, the largest high word that is still allowed, so the quotient lies near
        // 2⁶⁴.
        expectDivisionByReciprocal(divisor - 1, low, divisor);
        // Shifting by i % 64 spreads the high word over every size down to zero.
        expectDivisionByReciprocal(high >> (i % 64), low, divisor);
        if (HasFailure())
            break;
    }
}

// Divisions by one divisor, by another and by the first again give the quotients of divisions
// each by its own (the remembered reciprocal follows the divisor).
TEST(DivisionByReciprocal, FollowsTheDivisorFromOperationToOperation) {
    const SoftExtended three{3.0};
    const SoftExtended seven{7.0};
    const SoftExtended one{1.0};
    // The inner list repeats three, moves to seven and comes back, so each division can only pass
    // if it uses the current divisor's reciprocal; the three rounds do the same again.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [divisor, quotient] :
             {std::pair{three, 1.0 / 3.0}, std::pair{three, 1.0 / 3.0}, std::pair{seven, 1.0 / 7.0},
              std::pair{three, 1.0 / 3.0}}) {
            // The expected values are the compiler's double quotients, so the extended quotient
            // stored to double must match one direct rounding; the OneThird row shows the bits for
            // 1/3.
            EXPECT_EQ(static_cast<double>(one / divisor), quotient) << round;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Seeded random operations.

/// Digest of the 200000 operations from seed 20, made with the x87 (and checked against it
/// on every x86 run of this test).
constexpr std::uint64_t kDigestOfSeed20 = 0xB35CF2DF83C84F19u;

TEST(SoftExtendedRandom, EqualsTheX87ForSeededOperations) {
    // The seed and the count are what kDigestOfSeed20 was made from; changing either changes the
    // digest.
    const RandomComparison c = compareRandomOperations(20, 200000);
    EXPECT_EQ(c.mismatches, 0) << c.report;
    // When there is no x87 to compare against, this digest is the only check on the random
    // results.
    EXPECT_EQ(c.digest, kDigestOfSeed20)
        << std::hex << c.digest << (kHaveX87 ? " (x87 compared)" : "");
}

} // namespace
