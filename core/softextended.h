#pragma once

#include "bitcast.h"

#include <bit>
#include <compare>
#include <cstdint>
#include <type_traits>

namespace ms {

/// Each operation is a handful of integer instructions; inlined, a path step's arithmetic stays
/// in registers (as calls, the software type costs several times as much).
#define MS_SOFTEXTENDED_INLINE [[gnu::always_inline]] inline
/// The general cases (zeros, infinities, NaNs, subnormal doubles, far-apart exponents) stay out
/// of line, so that the integrators' loops hold only the short common paths; as functions of
/// their arguments alone they leave the compiler free to move a conversion out of a loop.
#define MS_SOFTEXTENDED_RARE [[gnu::noinline, gnu::cold, gnu::const]]

namespace softextended_detail {
/// 128-bit unsigned integers (g++ and clang on every 64-bit target, and in WebAssembly).
__extension__ typedef unsigned __int128 U128;

/// The exact product a × b as two 64-bit words, formed from four products of 32-bit halves:
/// a = a₁·2³² + a₀, b = b₁·2³² + b₀, a·b = a₁b₁·2⁶⁴ + (a₁b₀ + a₀b₁)·2³² + a₀b₀. The middle sum
/// of three numbers below 2³² cannot overflow. Returns the high word; `low` receives the low.
MS_SOFTEXTENDED_INLINE constexpr std::uint64_t productByHalves(std::uint64_t a, std::uint64_t b,
                                                               std::uint64_t& low) noexcept {
    constexpr std::uint64_t kHalf = 0xFFFFFFFFu;
    const std::uint64_t a0 = a & kHalf;
    const std::uint64_t a1 = a >> 32;
    const std::uint64_t b0 = b & kHalf;
    const std::uint64_t b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kHalf) + (p10 & kHalf);
    low = (middle << 32) | (p00 & kHalf);
    return a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

/// The exact product a × b as two 64-bit words (the high one returned, `low` the other). Where
/// the processor multiplies 64 by 64 bits into 128 (x86-64, arm64) that one instruction does it;
/// WebAssembly has no such instruction, and there its 128-bit multiplication is a library call
/// that takes and returns its words through memory, while four 64-bit products of the halves
/// stay in registers.
MS_SOFTEXTENDED_INLINE constexpr std::uint64_t product(std::uint64_t a, std::uint64_t b,
                                                       std::uint64_t& low) noexcept {
#if defined(__wasm__)
    return productByHalves(a, b, low);
#else
    const U128 p = U128{a} * b;
    low = static_cast<std::uint64_t>(p);
    return static_cast<std::uint64_t>(p >> 64);
#endif
}
/// The reciprocal of a divisor d with bit 63 set that divideByReciprocal takes:
/// v = ⌊(2¹²⁸ − 1) / d⌋ − 2⁶⁴, which lies in [0, 2⁶⁴) because 2⁶³ ≤ d < 2⁶⁴. It is the quotient
/// of (2⁶⁴ − 1 − d)·2⁶⁴ + 2⁶⁴ − 1 by d, whose high word 2⁶⁴ − 1 − d lies below d.
constexpr std::uint64_t reciprocal(std::uint64_t divisor) noexcept {
    const U128 numerator = (U128{~divisor} << 64) | ~std::uint64_t{0};
    return static_cast<std::uint64_t>(numerator / divisor);
}

/// ⌊(high·2⁶⁴ + low) / divisor⌋ and its remainder, for a divisor with bit 63 set and
/// high < divisor (so that the quotient has 64 bits), from the divisor's `inverse` =
/// reciprocal(divisor) with two multiplications and no division (the division of two words by
/// one with a precomputed reciprocal, after Möller and Granlund, "Improved division by
/// invariant integers", 2011): the estimate q = ⌊v·high / 2⁶⁴⌋ + high + 1 (from the product
/// plus the numerator, carries included) is at most one too large or, rarely, one too small,
/// and the remainder low − q·d (taken modulo 2⁶⁴) shows which. Exact: the same quotient and
/// remainder as the 128-bit division.
MS_SOFTEXTENDED_INLINE constexpr std::uint64_t
divideByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                   std::uint64_t inverse, std::uint64_t& remainder) noexcept {
    std::uint64_t q0 = 0;
    std::uint64_t q1 = product(inverse, high, q0);
    // (q1, q0) += (high + 1, low): the + 1 folded into the high word.
    const std::uint64_t sum = q0 + low;
    q1 += high + 1 + (sum < q0 ? 1 : 0);
    q0 = sum;
    std::uint64_t r = low - q1 * divisor;
    // r > q0 (as unsigned words) means the estimate was one too large and r wrapped below 0.
    const std::uint64_t tooLarge = 0 - static_cast<std::uint64_t>(r > q0);
    q1 += tooLarge;
    r += divisor & tooLarge;
    if (r >= divisor) [[unlikely]] {
        ++q1;
        r -= divisor;
    }
    remainder = r;
    return q1;
}

/// The reciprocal of the divisor used last, in this thread: the integrators divide by one
/// mass thousands of times in a row, and two multiplications take the place of a division.
struct ReciprocalMemo {
    std::uint64_t divisor = 0;
    std::uint64_t inverse = 0;
};
inline thread_local ReciprocalMemo reciprocalMemo;

/// The reciprocal of `divisor` (bit 63 set), from the memo when it is the same divisor again.
MS_SOFTEXTENDED_INLINE std::uint64_t memoReciprocal(std::uint64_t divisor) noexcept {
    ReciprocalMemo& memo = reciprocalMemo;
    if (memo.divisor != divisor) [[unlikely]] {
        memo.inverse = reciprocal(divisor);
        memo.divisor = divisor;
    }
    return memo.inverse;
}
} // namespace softextended_detail

/// The x87 extended real (64-bit significand with an explicit leading bit) in software, bit for
/// bit: every result is the one an x87 unit at its default settings (64-bit precision, round to
/// nearest with ties to even, every exception masked) gives for the same operands.
///
/// A finite non-zero value is (−1)^negative × significand × 2^(exponent − 63), with bit 63 of
/// the significand set: 1 ≤ significand / 2^63 < 2. Every operation (+, −, ×, ÷) first forms the
/// exact result (a 128-bit product, a sum over 127 bits with a sticky bit, a quotient with its
/// remainder) and then rounds once to 64 significant bits, halves to the even neighbour. Storing
/// to double (`static_cast<double>`) rounds that 64-bit value a second time, to 53 bits (fewer
/// for a subnormal double, none left below half the smallest one, infinity past the largest),
/// again halves to even. That double rounding is the x87's: 1 + 2⁻⁵³ + 2⁻⁸⁰ first becomes the
/// tie 1 + 2⁻⁵³ and then 1, where a single rounding to 53 bits would give 1 + 2⁻⁵².
///
/// Range: the exponent is a plain 32-bit integer and is never clamped. The x87 format reaches
/// 2^±16383; the integrators combine at most four doubles (each within 2^±1074) in one
/// expression, which stays within 2^±4400, so the x87's own overflow and underflow never occur
/// there and need no model. Overflow and underflow of the double store are modelled exactly.
///
/// Signs and specials follow the x87 too: an exact zero sum is +0 (−0 only for −0 + −0); a
/// product or quotient takes the exclusive-or of the signs; x/0 is a signed infinity; 0 × ∞,
/// ∞ − ∞, 0/0 and ∞/∞ give the default NaN (negative, significand 0xC000000000000000); a NaN
/// operand is passed on quiet, and of two NaNs the one with the larger significand wins, the
/// positive one when both are equal. A double NaN converts quiet (as the x87 load does).
///
/// Speed: every operation first tests for the case the integrators meet at nearly every step
/// (finite non-zero operands; for a sum, exponents less than 64 apart; for a store, a result in
/// the range of normal doubles) and handles it inline. The roundings are straight-line code:
/// the rounding direction is data (a coin toss at every step), so a branch on it would be
/// mispredicted half of the time. Where the case stays the same for many steps along a path
/// (whether a product reaches 2¹²⁷, which significand of a quotient is larger, whether a sum
/// carries or a difference loses its leading bit), a branch does better than computing both:
/// it is predicted, and the result does not wait for a shift computed from its own top bits
/// (a path step is a chain of dependent operations, so such waits are most of its time).
/// Everything else goes to the general code, out of line.
class SoftExtended {
public:
    /// Positive zero.
    constexpr SoftExtended() noexcept = default;

    /// The double's value exactly (every double is an extended real).
    MS_SOFTEXTENDED_INLINE constexpr SoftExtended(double value) noexcept { // NOLINT: implicit
        const auto bits = bitCast<std::uint64_t>(value);
        const auto biased = static_cast<std::uint32_t>((bits >> 52) & 0x7FF);
        if (biased - 1 < 0x7FE) [[likely]] {
            // A normal double: its fraction below the leading bit, which replaces the exponent's
            // lowest bit shifted up to bit 63.
            negative_ = static_cast<std::uint32_t>(bits >> 63);
            exponent_ = static_cast<std::int32_t>(biased) - 1023;
            significand_ = kLeadingBit | (bits << 11);
        } else {
            *this = inRegisters(fromUnusualDouble(bits));
        }
    }

    /// The value (−1)^negative × significand × 2^(exponent − 63); `significand` must have bit 63
    /// set (or be 0 for a zero). Used to write constants by their bits.
    static constexpr SoftExtended fromParts(bool negative, int exponent,
                                            std::uint64_t significand) noexcept {
        SoftExtended x;
        x.negative_ = negative;
        x.exponent_ = significand == 0 ? kZeroExponent : exponent;
        x.significand_ = significand;
        return x;
    }

    bool negative() const noexcept { return negative_ != 0; }
    /// Unbiased exponent of a finite non-zero value.
    int exponent() const noexcept { return exponent_; }
    std::uint64_t significand() const noexcept { return significand_; }
    bool isNaN() const noexcept {
        return exponent_ == kSpecialExponent && significand_ != kLeadingBit;
    }
    bool isInfinite() const noexcept {
        return exponent_ == kSpecialExponent && significand_ == kLeadingBit;
    }

    /// Rounds to double: to 53 significant bits, halves to even, with subnormals and overflow
    /// to infinity as the x87 store does.
    constexpr explicit operator double() const noexcept;

    /// A value stored to double, and that double's value as an extended real again.
    struct Stored;
    /// The store to double (as `static_cast<double>`) together with the stored double read back
    /// (as `SoftExtended{double}`): the rounding gives the read-back value's fields directly,
    /// where an expression that reads a variable it has just stored would take the double's bits
    /// apart again, on the chain of dependent operations that a path step is.
    constexpr Stored stored() const noexcept;

    friend constexpr SoftExtended operator-(SoftExtended a) noexcept {
        a.negative_ ^= 1;
        return a;
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept;
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept;
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept;
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept;

    /// IEEE comparison: a NaN is unordered, −0 equals +0.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) noexcept {
        return a.compare(b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) noexcept {
        return a.compare(b);
    }

    /// Rounds to the nearest integer, halves to the even neighbour (llrint in the default
    /// rounding mode). A NaN, an infinity or a value beyond the 64-bit range gives the x87's
    /// "integer indefinite", −2⁶³.
    friend constexpr std::int64_t roundToInteger(SoftExtended x) noexcept;

private:
    using U128 = softextended_detail::U128;

    static constexpr std::uint64_t kLeadingBit = 0x8000000000000000u;
    static constexpr std::uint64_t kQuietBit = 0x4000000000000000u;
    static constexpr std::uint64_t kDoubleFraction = 0x000FFFFFFFFFFFFFu;
    /// Exponent of infinities and NaNs: above every finite exponent, so that comparing
    /// exponents orders magnitudes.
    static constexpr std::int32_t kSpecialExponent = 0x40000001;
    /// Exponent of a zero: below every finite exponent.
    static constexpr std::int32_t kZeroExponent = -0x40000000;
    /// Finite non-zero values have exponents from kZeroExponent + 1 to kSpecialExponent − 1:
    /// moved by this offset, exactly those lie below 2³¹ (see bothOrdinary).
    static constexpr std::uint32_t kOrdinaryOffset = 0x3FFFFFFF;
    static_assert(static_cast<std::uint32_t>(kZeroExponent) + kOrdinaryOffset == 0xFFFFFFFFu &&
                  static_cast<std::uint32_t>(kSpecialExponent) + kOrdinaryOffset == 0x80000000u);

    constexpr bool isSpecial() const noexcept { return exponent_ == kSpecialExponent; }
    constexpr bool isZero() const noexcept { return significand_ == 0; }
    constexpr bool isNaNValue() const noexcept {
        return exponent_ == kSpecialExponent && significand_ != kLeadingBit;
    }
    /// Whether both are finite and not zero: the operands of the straight-line paths. Moved by
    /// kOrdinaryOffset, the exponents of such values are below 2³¹ and those of zeros and
    /// specials are not, so one test of the top bit of both at once decides.
    static constexpr bool bothOrdinary(SoftExtended a, SoftExtended b) noexcept {
        return ((static_cast<std::uint32_t>(a.exponent_) + kOrdinaryOffset) |
                (static_cast<std::uint32_t>(b.exponent_) + kOrdinaryOffset)) < 0x80000000u;
    }
    /// Whether both are finite, not zero and of exponents at most 63 apart: the sums that
    /// addNear forms.
    static constexpr bool bothNear(SoftExtended a, SoftExtended b) noexcept {
        const std::int64_t apart = std::int64_t{a.exponent_} - b.exponent_;
        return bothOrdinary(a, b) & (static_cast<std::uint64_t>(apart + 63) < 127);
    }

    /// A result of an out-of-line function, copied member by member. In WebAssembly a structure
    /// comes back from a call through memory; returned from an inlined operator as it is, it
    /// would make the operator's result a place in memory on the common path too (about a
    /// fifth of a path step's time there).
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended inRegisters(SoftExtended x) noexcept {
        SoftExtended y;
        y.negative_ = x.negative_;
        y.exponent_ = x.exponent_;
        y.significand_ = x.significand_;
        return y;
    }

    static constexpr SoftExtended defaultNaN() noexcept {
        return fromSpecial(true, kLeadingBit | kQuietBit);
    }
    static constexpr SoftExtended infinity(bool negative) noexcept {
        return fromSpecial(negative, kLeadingBit);
    }
    static constexpr SoftExtended fromSpecial(bool negative, std::uint64_t significand) noexcept {
        SoftExtended x;
        x.negative_ = negative;
        x.exponent_ = kSpecialExponent;
        x.significand_ = significand;
        return x;
    }
    static constexpr SoftExtended zero(bool negative) noexcept {
        SoftExtended x;
        x.negative_ = negative;
        return x;
    }

    /// A double that is zero, subnormal, infinite or not a number (`bits` its representation).
    MS_SOFTEXTENDED_RARE static constexpr SoftExtended
    fromUnusualDouble(std::uint64_t bits) noexcept {
        SoftExtended x;
        x.negative_ = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & kDoubleFraction;
        if (biased == 0x7FF) {
            x.exponent_ = kSpecialExponent;
            x.significand_ = kLeadingBit | (fraction << 11);
            if (fraction != 0)
                x.significand_ |= kQuietBit;
        } else if (biased != 0) {
            x.exponent_ = biased - 1023;
            x.significand_ = kLeadingBit | (fraction << 11);
        } else if (fraction != 0) {
            // Subnormal double: fraction × 2⁻¹⁰⁷⁴, normalised.
            const int shift = std::countl_zero(fraction);
            x.exponent_ = -1011 - shift;
            x.significand_ = fraction << shift;
        }
        return x;
    }

    /// The NaN an operation with at least one NaN operand returns: the NaN operand made quiet,
    /// or of two the one with the larger significand (the positive one when they are equal).
    static constexpr SoftExtended propagateNaN(SoftExtended a, SoftExtended b) noexcept {
        const bool aNaN = a.isNaNValue();
        const bool bNaN = b.isNaNValue();
        a.significand_ |= kQuietBit;
        b.significand_ |= kQuietBit;
        if (!aNaN)
            return b;
        if (!bNaN)
            return a;
        if (a.significand_ != b.significand_)
            return a.significand_ > b.significand_ ? a : b;
        return a.negative_ ? b : a;
    }

    /// Rounds the exact value (−1)^negative × (high·2⁶⁴ + low) × 2^(exponent − 127), high having
    /// bit 63 set, to 64 bits, halves to even, without a branch: bit 63 of low is the rounding
    /// bit, the rest of low only says whether anything lies beyond it. Rounding up from
    /// 2⁶⁴ − 1 gives 2⁶⁴, i.e. 2⁶³ at the next exponent (a branch: it all but never happens).
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended
    round(bool negative, int exponent, std::uint64_t high, std::uint64_t low) noexcept {
        // Adding 2⁶³ − 1, or 2⁶³ for an odd high word, carries into the high word exactly when
        // the low word is above a half, or a half and the high word odd.
        std::uint64_t sum = 0;
        high += __builtin_add_overflow(low, kLeadingBit - 1 + (high & 1), &sum) ? 1 : 0;
        if (high == 0) [[unlikely]] {
            high = kLeadingBit;
            ++exponent;
        }
        SoftExtended x;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.significand_ = high;
        return x;
    }
    /// The same for a 128-bit value with bit 127 set.
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended round(bool negative, int exponent,
                                                               U128 wide) noexcept {
        return round(negative, exponent, static_cast<std::uint64_t>(wide >> 64),
                     static_cast<std::uint64_t>(wide));
    }

    /// Rounds significand / 2^shift (1 ≤ shift ≤ 64) to an integer, halves to even.
    static constexpr std::uint64_t roundShifted(std::uint64_t significand, int shift) noexcept {
        const U128 wide = significand;
        auto kept = static_cast<std::uint64_t>(wide >> shift);
        const U128 rest = wide & ((U128{1} << shift) - 1);
        const U128 half = U128{1} << (shift - 1);
        if (rest > half || (rest == half && (kept & 1) != 0))
            ++kept;
        return kept;
    }

    /// 128-by-64-bit division (numerator high:low, high < divisor, divisor with bit 63 set):
    /// the 64-bit quotient and the remainder. The quotient fits in 64 bits because high is
    /// below the divisor; the remainder is below the divisor, so its low 64 bits are all of it.
    MS_SOFTEXTENDED_INLINE static constexpr std::uint64_t
    divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
           std::uint64_t& remainder) noexcept {
        if (std::is_constant_evaluated()) {
            const U128 numerator = (U128{high} << 64) | low;
            const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
            remainder = low - quotient * divisor;
            return quotient;
        }
        return softextended_detail::divideByReciprocal(
            high, low, divisor, softextended_detail::memoReciprocal(divisor), remainder);
    }

    /// (−1)^negative × (high·2⁶⁴ + low) / divisor × 2^(exponent − 63) rounded to 64 bits, halves
    /// to even, where the quotient has exactly 64 bits (2⁶³·divisor ≤ high·2⁶⁴ + low <
    /// 2⁶⁴·divisor): the remainder against half the divisor decides the rounding exactly.
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended quotient(bool negative, int exponent,
                                                                  std::uint64_t high,
                                                                  std::uint64_t low,
                                                                  std::uint64_t divisor) noexcept {
        std::uint64_t remainder = 0;
        std::uint64_t q = divide(high, low, divisor, remainder);
        // Compare the remainder with half the divisor without overflow: r > d − r.
        const std::uint64_t rest = divisor - remainder;
        const std::uint64_t tie = remainder == rest ? 1 : 0;
        q += (remainder > rest ? 1 : 0) | (tie & q & 1);
        // Rounding up from 2⁶⁴ − 1 gives 2⁶⁴, i.e. 2⁶³ at the next exponent.
        if (q == 0) [[unlikely]] {
            q = kLeadingBit;
            ++exponent;
        }
        SoftExtended x;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.significand_ = q;
        return x;
    }

    constexpr std::partial_ordering compare(SoftExtended b) const noexcept {
        const SoftExtended& a = *this;
        if (!bothOrdinary(a, b)) [[unlikely]] {
            if (a.isNaNValue() || b.isNaNValue())
                return std::partial_ordering::unordered;
            if (a.isZero() && b.isZero())
                return std::partial_ordering::equivalent;
        }
        if (a.negative_ != b.negative_)
            return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
        // Same sign: order the magnitudes, reversed for negative values.
        std::strong_ordering magnitude = a.exponent_ <=> b.exponent_;
        if (magnitude == 0)
            magnitude = a.significand_ <=> b.significand_;
        if (a.negative_)
            magnitude = 0 <=> magnitude;
        return magnitude;
    }

    /// a + b where the magnitudes are finite, not zero and of exponents less than 64 apart;
    /// `bNegative` is b's sign (the opposite of its own for a difference).
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended addNear(SoftExtended x, SoftExtended y,
                                                                 bool yNegative) noexcept;
    /// a + b in every other case (`bNegative` as for addNear).
    static constexpr SoftExtended addGeneral(SoftExtended a, SoftExtended b,
                                             bool bNegative) noexcept {
        if (a.isSpecial() || b.isSpecial()) {
            if (a.isNaNValue() || b.isNaNValue())
                return SoftExtended::propagateNaN(a, b); // a NaN is passed on with its own sign
            b.negative_ = bNegative;
            if (a.isSpecial() && b.isSpecial())
                return a.negative_ == b.negative_ ? a : defaultNaN();
            return a.isSpecial() ? a : b;
        }
        b.negative_ = bNegative;
        if (b.isZero())
            return a.isZero() ? SoftExtended::zero(a.negative_ && b.negative_) : a;
        if (a.isZero())
            return b;
        // a is the operand of larger magnitude.
        if (a.exponent_ < b.exponent_ ||
            (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
            const SoftExtended t = a;
            a = b;
            b = t;
        }
        // Bit 126 stands for 2^a.exponent: room for the carry of a sum, and 63 bits below the
        // significand for the smaller operand; what is shifted out beyond those is kept as a sticky
        // lowest bit, which decides the rounding as the lost bits would.
        const U128 big = U128{a.significand_} << 63;
        U128 small = U128{b.significand_} << 63;
        const int shift = a.exponent_ - b.exponent_;
        if (shift >= 127)
            small = 1;
        else if (shift > 0)
            small = (small >> shift) | ((small & ((U128{1} << shift) - 1)) != 0 ? 1 : 0);
        const U128 exact = a.negative_ == b.negative_ ? big + small : big - small;
        if (exact == 0)
            return SoftExtended::zero(false);
        const int high = static_cast<std::uint64_t>(exact >> 64) != 0
                             ? std::countl_zero(static_cast<std::uint64_t>(exact >> 64))
                             : 64 + std::countl_zero(static_cast<std::uint64_t>(exact));
        return SoftExtended::round(a.negative_, a.exponent_ + 1 - high, exact << high);
    }
    static constexpr SoftExtended multiplyGeneral(SoftExtended a, SoftExtended b) noexcept {
        const bool negative = a.negative_ != b.negative_;
        if (a.isSpecial() || b.isSpecial()) {
            if (a.isNaNValue() || b.isNaNValue())
                return SoftExtended::propagateNaN(a, b);
            if (a.isZero() || b.isZero())
                return SoftExtended::defaultNaN();
            return SoftExtended::infinity(negative);
        }
        return SoftExtended::zero(negative);
    }
    static constexpr SoftExtended divideGeneral(SoftExtended a, SoftExtended b) noexcept {
        const bool negative = a.negative_ != b.negative_;
        if (a.isSpecial() || b.isSpecial()) {
            if (a.isNaNValue() || b.isNaNValue())
                return SoftExtended::propagateNaN(a, b);
            if (a.isSpecial() && b.isSpecial())
                return SoftExtended::defaultNaN();
            return a.isSpecial() ? SoftExtended::infinity(negative) : SoftExtended::zero(negative);
        }
        if (b.isZero())
            return a.isZero() ? SoftExtended::defaultNaN() : SoftExtended::infinity(negative);
        return SoftExtended::zero(negative);
    }
    /// The general cases out of line, called with the operands' fields as separate arguments:
    /// in WebAssembly a structure argument is a copy in memory, and the caller would keep its
    /// operands in memory on the common path too, to have them ready for the rare call.
    MS_SOFTEXTENDED_RARE static constexpr SoftExtended
    addOutOfLine(std::uint64_t aSignificand, std::int32_t aExponent, std::uint32_t aNegative,
                 std::uint64_t bSignificand, std::int32_t bExponent, std::uint32_t bNegative,
                 bool bSign) noexcept {
        return addGeneral(fromFields(aSignificand, aExponent, aNegative),
                          fromFields(bSignificand, bExponent, bNegative), bSign);
    }
    MS_SOFTEXTENDED_RARE static constexpr SoftExtended
    multiplyOutOfLine(std::uint64_t aSignificand, std::int32_t aExponent, std::uint32_t aNegative,
                      std::uint64_t bSignificand, std::int32_t bExponent,
                      std::uint32_t bNegative) noexcept {
        return multiplyGeneral(fromFields(aSignificand, aExponent, aNegative),
                               fromFields(bSignificand, bExponent, bNegative));
    }
    MS_SOFTEXTENDED_RARE static constexpr SoftExtended
    divideOutOfLine(std::uint64_t aSignificand, std::int32_t aExponent, std::uint32_t aNegative,
                    std::uint64_t bSignificand, std::int32_t bExponent,
                    std::uint32_t bNegative) noexcept {
        return divideGeneral(fromFields(aSignificand, aExponent, aNegative),
                             fromFields(bSignificand, bExponent, bNegative));
    }
    /// addGeneral, out of line (`bSign` as for addNear).
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended addRare(SoftExtended a, SoftExtended b,
                                                                 bool bSign) noexcept {
        return inRegisters(addOutOfLine(a.significand_, a.exponent_, a.negative_, b.significand_,
                                        b.exponent_, b.negative_, bSign));
    }
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended multiplyRare(SoftExtended a,
                                                                      SoftExtended b) noexcept {
        return inRegisters(multiplyOutOfLine(a.significand_, a.exponent_, a.negative_,
                                             b.significand_, b.exponent_, b.negative_));
    }
    MS_SOFTEXTENDED_INLINE static constexpr SoftExtended divideRare(SoftExtended a,
                                                                    SoftExtended b) noexcept {
        return inRegisters(divideOutOfLine(a.significand_, a.exponent_, a.negative_, b.significand_,
                                           b.exponent_, b.negative_));
    }
    static constexpr SoftExtended fromFields(std::uint64_t significand, std::int32_t exponent,
                                             std::uint32_t negative) noexcept {
        SoftExtended x;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.significand_ = significand;
        return x;
    }

    /// The store of a zero, a special, or a value beyond the range of normal doubles (the
    /// value's fields as separate arguments, as above).
    MS_SOFTEXTENDED_RARE static constexpr double toUnusualDouble(std::uint64_t significand,
                                                                 std::int32_t exponent,
                                                                 std::uint32_t negative) noexcept {
        const SoftExtended x = fromFields(significand, exponent, negative);
        const std::uint64_t sign = x.negative_ ? kLeadingBit : 0;
        if (x.isZero())
            return bitCast<double>(sign);
        if (x.isSpecial()) // infinity, or a NaN whose top 52 fraction bits are kept
            return bitCast<double>(sign | 0x7FF0000000000000u |
                                   ((x.significand_ >> 11) & kDoubleFraction));
        if (x.exponent_ >= -1022) // beyond the largest double: infinity
            return bitCast<double>(sign | 0x7FF0000000000000u);
        // Subnormal range: the value in units of 2⁻¹⁰⁷⁴ is significand / 2^shift. Below half a unit
        // (shift > 64) it is 0; a carry to 2⁵² gives the smallest normal double, whose bits follow.
        const int shift = -1011 - x.exponent_;
        if (shift > 64)
            return bitCast<double>(sign);
        return bitCast<double>(sign | roundShifted(x.significand_, shift));
    }

    /// stored() for a value outside the range of normal doubles, or one whose rounding carries
    /// out of 64 bits (`value` its double).
    MS_SOFTEXTENDED_INLINE static constexpr Stored storedRare(double value) noexcept;
    MS_SOFTEXTENDED_RARE static constexpr SoftExtended fromDoubleOutOfLine(double value) noexcept {
        return SoftExtended{value};
    }

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = kZeroExponent;
    /// 1 for a negative value, else 0 (a full word: packing it with the exponent into a
    /// register pair costs less than a byte's masks).
    std::uint32_t negative_ = 0;
};

MS_SOFTEXTENDED_INLINE constexpr SoftExtended SoftExtended::addNear(SoftExtended a, SoftExtended b,
                                                                    bool bNegative) noexcept {
    // x is the operand with the larger exponent (a when they are equal), y the other.
    const bool swap = a.exponent_ < b.exponent_;
    const std::uint64_t xs = swap ? b.significand_ : a.significand_;
    const std::uint64_t ys = swap ? a.significand_ : b.significand_;
    int exponent = swap ? b.exponent_ : a.exponent_;
    const int shift = swap ? b.exponent_ - a.exponent_ : a.exponent_ - b.exponent_;
    bool negative = swap ? bNegative : a.negative_;
    // In units of 2^(exponent − 127), x is xs:0 (two 64-bit words) and y, at most 63 bits
    // lower, is yHigh:yLow exactly (the double shift leaves yLow 0 for shift 0).
    const std::uint64_t yHigh = ys >> shift;
    const std::uint64_t yLow = (ys << 1) << (63 - shift);
    std::uint64_t high;
    std::uint64_t low;
    if (a.negative_ == bNegative) {
        // A sum: a carry out of the high word moves everything one bit down, the bit shifted
        // out of the low word staying as a sticky bit (it only decides whether anything lies
        // beyond the rounding bit).
        high = xs + yHigh;
        low = yLow;
        if (high < xs) {
            low = (high << 63) | (yLow >> 1) | (yLow & 1);
            high = (high >> 1) | kLeadingBit;
            ++exponent;
        }
    } else {
        // A difference: with equal exponents y may be the larger, and then the magnitude is
        // y − x with y's sign (the low word is 0 then).
        low = 0 - yLow;
        high = xs - yHigh - (yLow != 0 ? 1 : 0);
        if (shift == 0 && ys > xs) {
            high = ys - xs;
            negative = !negative;
        }
        // Branches again, on cases that stay the same for many steps along a path: a result
        // that keeps its leading bit in place (the operands far apart, as in most steps) needs
        // no shift. Cancellation of the whole high word (an exact zero among them) is rare.
        if (high >> 63 == 0) {
            if (high == 0) [[unlikely]]
                return addRare(a, b, bNegative);
            const int leading = std::countl_zero(high);
            high = (high << leading) | ((low >> 1) >> (63 - leading));
            low <<= leading;
            exponent -= leading;
        }
    }
    return round(negative, exponent, high, low);
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept {
    if (SoftExtended::bothNear(a, b)) [[likely]]
        return SoftExtended::addNear(a, b, b.negative_);
    return SoftExtended::addRare(a, b, b.negative_);
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept {
    if (SoftExtended::bothNear(a, b)) [[likely]]
        return SoftExtended::addNear(a, b, !b.negative_);
    return SoftExtended::addRare(a, b, !b.negative_);
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept {
    if (!SoftExtended::bothOrdinary(a, b)) [[unlikely]]
        return SoftExtended::multiplyRare(a, b);
    // The product of two significands in [2⁶³, 2⁶⁴) lies in [2¹²⁶, 2¹²⁸): below 2¹²⁷ it is
    // moved up one bit. A branch, unlike the rounding: along a path the operands change
    // slowly, so the side of 2¹²⁷ stays the same for many steps and is predicted, and the
    // product goes to the rounding without a shift waiting on its top bit.
    std::uint64_t low = 0;
    std::uint64_t high = softextended_detail::product(a.significand_, b.significand_, low);
    const bool negative = a.negative_ != b.negative_;
    const int exponent = a.exponent_ + b.exponent_;
    if (high >> 63 != 0)
        return SoftExtended::round(negative, exponent + 1, high, low);
    return SoftExtended::round(negative, exponent, (high << 1) | (low >> 63), low << 1);
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept {
    if (!SoftExtended::bothOrdinary(a, b)) [[unlikely]]
        return SoftExtended::divideRare(a, b);
    // a/b with both significands in [2⁶³, 2⁶⁴): the quotient of a·2⁶³ (if a ≥ b) or a·2⁶⁴ (if
    // a < b) by b has exactly 64 bits; the remainder against half the divisor decides the
    // rounding exactly.
    // A branch, as for the product: along a path the side stays the same for many steps.
    const bool negative = a.negative_ != b.negative_;
    const int exponent = a.exponent_ - b.exponent_;
    if (a.significand_ >= b.significand_)
        return SoftExtended::quotient(negative, exponent, a.significand_ >> 1, a.significand_ << 63,
                                      b.significand_);
    return SoftExtended::quotient(negative, exponent - 1, a.significand_, 0, b.significand_);
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended::operator double() const noexcept {
    if (static_cast<std::uint32_t>(exponent_ + 1022) > 2045u) [[unlikely]]
        return toUnusualDouble(significand_, exponent_, negative_);
    // The significand rounded to 53 bits, halves to even: adding 0x3FF below the kept bits
    // (0x400 when they are odd) carries into them exactly when the 11 bits below are above
    // 0x400, or 0x400 and the kept bits odd. The kept bits carry the leading one into the
    // exponent field, which is therefore written one lower. A carry out of all 64 bits (a
    // branch: it all but never happens) makes the value 2⁶⁴, the next power of two, which is
    // infinity beyond the largest double.
    const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << 63;
    std::uint64_t halfUp = 0;
    if (__builtin_add_overflow(significand_, 0x3FF + ((significand_ >> 11) & 1), &halfUp))
        [[unlikely]]
        return bitCast<double>(sign | (static_cast<std::uint64_t>(exponent_ + 1024) << 52));
    return bitCast<double>(sign |
                           ((static_cast<std::uint64_t>(exponent_ + 1022) << 52) + (halfUp >> 11)));
}

struct SoftExtended::Stored {
    /// The double the value is stored as.
    double value = 0;
    /// The same value as an extended real: equal, field by field, to SoftExtended{value}.
    SoftExtended exact;
};

MS_SOFTEXTENDED_INLINE constexpr SoftExtended::Stored
SoftExtended::storedRare(double value) noexcept {
    Stored s;
    s.value = value;
    s.exact = inRegisters(fromDoubleOutOfLine(value));
    return s;
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended::Stored SoftExtended::stored() const noexcept {
    if (static_cast<std::uint32_t>(exponent_ + 1022) > 2045u) [[unlikely]]
        return storedRare(toUnusualDouble(significand_, exponent_, negative_));
    // The rounding of operator double(); the kept bits of `halfUp` are the stored significand,
    // bit 63 included (there is no carry out of 64 bits here), at the same exponent.
    const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << 63;
    std::uint64_t halfUp = 0;
    if (__builtin_add_overflow(significand_, 0x3FF + ((significand_ >> 11) & 1), &halfUp))
        [[unlikely]]
        return storedRare(
            bitCast<double>(sign | (static_cast<std::uint64_t>(exponent_ + 1024) << 52)));
    Stored s;
    s.value = bitCast<double>(
        sign | ((static_cast<std::uint64_t>(exponent_ + 1022) << 52) + (halfUp >> 11)));
    s.exact.negative_ = negative_;
    s.exact.exponent_ = exponent_;
    s.exact.significand_ = halfUp & ~std::uint64_t{0x7FF};
    return s;
}

MS_SOFTEXTENDED_INLINE constexpr std::int64_t roundToInteger(SoftExtended x) noexcept {
    std::uint64_t magnitude;
    if (static_cast<std::uint32_t>(x.exponent_) < 63u) [[likely]] {
        // 1 ≤ |x| < 2⁶³: the integer part and the fraction's bits, the fraction's first bit
        // at bit 63 of `rest`.
        const int shift = 63 - x.exponent_;
        magnitude = x.significand_ >> shift;
        const std::uint64_t rest = x.significand_ << (64 - shift);
        const std::uint64_t beyond = (rest << 1) != 0 ? 1 : 0;
        magnitude += (rest >> 63) & (beyond | (magnitude & 1));
    } else {
        constexpr auto kIndefinite = static_cast<std::int64_t>(SoftExtended::kLeadingBit);
        if (x.isSpecial() || x.exponent_ >= 63)
            return kIndefinite;
        if (x.isZero() || x.exponent_ < -1)
            return 0;
        magnitude = 1; // 1/2 ≤ |x| < 1: above a half rounds to 1, a half to 0
        if (x.significand_ == SoftExtended::kLeadingBit)
            magnitude = 0;
    }
    // A magnitude that rounds up to 2⁶³ wraps to −2⁶³, which is also the x87's answer for it.
    return static_cast<std::int64_t>(x.negative_ ? 0 - magnitude : magnitude);
}

} // namespace ms
