#pragma once

#include "bitcast.h"

#include <bit>
#include <compare>
#include <cstdint>

namespace ms {

/// Each operation is a handful of integer instructions; inlined, a path step's arithmetic stays
/// in registers (as calls, the software type costs several times as much).
#define MS_SOFTEXTENDED_INLINE [[gnu::always_inline]] inline

namespace softextended_detail {
/// 128-bit unsigned integers (g++ and clang on every 64-bit target, and in WebAssembly).
__extension__ typedef unsigned __int128 U128;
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
class SoftExtended {
public:
    /// Positive zero.
    constexpr SoftExtended() noexcept = default;

    /// The double's value exactly (every double is an extended real).
    constexpr SoftExtended(double value) noexcept { // NOLINT: as implicit as the hardware type
        const auto bits = bitCast<std::uint64_t>(value);
        negative_ = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & kDoubleFraction;
        if (biased == 0x7FF) {
            exponent_ = kSpecialExponent;
            significand_ = kLeadingBit | (fraction << 11);
            if (fraction != 0)
                significand_ |= kQuietBit;
        } else if (biased != 0) {
            exponent_ = biased - 1023;
            significand_ = kLeadingBit | (fraction << 11);
        } else if (fraction != 0) {
            // Subnormal double: fraction × 2⁻¹⁰⁷⁴, normalised.
            const int shift = std::countl_zero(fraction);
            exponent_ = -1011 - shift;
            significand_ = fraction << shift;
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

    bool negative() const noexcept { return negative_; }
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

    friend constexpr SoftExtended operator-(SoftExtended a) noexcept {
        a.negative_ = !a.negative_;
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
    static constexpr std::int32_t kSpecialExponent = 0x40000000;
    /// Exponent of a zero: below every finite exponent.
    static constexpr std::int32_t kZeroExponent = -0x40000000;

    constexpr bool isSpecial() const noexcept { return exponent_ == kSpecialExponent; }
    constexpr bool isZero() const noexcept { return significand_ == 0; }
    constexpr bool isNaNValue() const noexcept {
        return exponent_ == kSpecialExponent && significand_ != kLeadingBit;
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

    /// Rounds the exact value (−1)^negative × wide × 2^(exponent − 127), wide having bit 127
    /// set, to 64 bits, halves to even. A carry out of the top bit raises the exponent.
    static constexpr SoftExtended round(bool negative, int exponent, U128 wide) noexcept {
        auto high = static_cast<std::uint64_t>(wide >> 64);
        const auto low = static_cast<std::uint64_t>(wide);
        if (low > kLeadingBit || (low == kLeadingBit && (high & 1) != 0)) {
            ++high;
            if (high == 0) {
                high = kLeadingBit;
                ++exponent;
            }
        }
        SoftExtended x;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.significand_ = high;
        return x;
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
    /// the 64-bit quotient and the remainder. Two steps with 32-bit digits (Knuth's algorithm D,
    /// each estimated digit corrected at most twice), so it needs only 64-bit divisions, which
    /// every target has in hardware.
    static constexpr std::uint64_t divide(std::uint64_t high, std::uint64_t low,
                                          std::uint64_t divisor,
                                          std::uint64_t& remainder) noexcept {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        const std::uint64_t d1 = divisor >> 32;
        const std::uint64_t d0 = divisor & 0xFFFFFFFFu;
        const std::uint64_t n1 = low >> 32;
        const std::uint64_t n0 = low & 0xFFFFFFFFu;

        std::uint64_t q1 = high / d1;
        std::uint64_t rhat = high - q1 * d1;
        while (q1 >= kBase || q1 * d0 > ((rhat << 32) | n1)) {
            --q1;
            rhat += d1;
            if (rhat >= kBase)
                break;
        }
        const std::uint64_t middle = (high << 32) + n1 - q1 * divisor;

        std::uint64_t q0 = middle / d1;
        rhat = middle - q0 * d1;
        while (q0 >= kBase || q0 * d0 > ((rhat << 32) | n0)) {
            --q0;
            rhat += d1;
            if (rhat >= kBase)
                break;
        }
        remainder = (middle << 32) + n0 - q0 * divisor;
        return (q1 << 32) + q0;
    }

    constexpr std::partial_ordering compare(SoftExtended b) const noexcept {
        const SoftExtended& a = *this;
        if (a.isNaNValue() || b.isNaNValue())
            return std::partial_ordering::unordered;
        if (a.isZero() && b.isZero())
            return std::partial_ordering::equivalent;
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

    static constexpr SoftExtended addSpecial(SoftExtended a, SoftExtended b) noexcept {
        if (a.isNaNValue() || b.isNaNValue())
            return propagateNaN(a, b);
        if (a.isSpecial() && b.isSpecial())
            return a.negative_ == b.negative_ ? a : defaultNaN();
        return a.isSpecial() ? a : b;
    }

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = kZeroExponent;
    bool negative_ = false;
};

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept {
    if (a.isSpecial() || b.isSpecial()) [[unlikely]]
        return SoftExtended::addSpecial(a, b);
    if (b.isZero()) [[unlikely]]
        return a.isZero() ? SoftExtended::zero(a.negative_ && b.negative_) : a;
    if (a.isZero()) [[unlikely]]
        return b;
    // a is the operand of larger magnitude.
    if (a.exponent_ < b.exponent_ ||
        (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
        const SoftExtended t = a;
        a = b;
        b = t;
    }
    using U128 = SoftExtended::U128;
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

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept {
    // A NaN subtrahend is passed on with its own sign, not negated.
    if (b.isNaNValue()) [[unlikely]]
        return SoftExtended::propagateNaN(a, b);
    return a + -b;
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept {
    const bool negative = a.negative_ != b.negative_;
    if (a.isSpecial() || b.isSpecial()) [[unlikely]] {
        if (a.isNaNValue() || b.isNaNValue())
            return SoftExtended::propagateNaN(a, b);
        if (a.isZero() || b.isZero())
            return SoftExtended::defaultNaN();
        return SoftExtended::infinity(negative);
    }
    if (a.isZero() || b.isZero()) [[unlikely]]
        return SoftExtended::zero(negative);
    using U128 = SoftExtended::U128;
    const U128 product = U128{a.significand_} * b.significand_;
    // The product of two significands in [2⁶³, 2⁶⁴) lies in [2¹²⁶, 2¹²⁸).
    const int carry = static_cast<int>(product >> 127);
    return SoftExtended::round(negative, a.exponent_ + b.exponent_ + carry,
                               carry != 0 ? product : product << 1);
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept {
    const bool negative = a.negative_ != b.negative_;
    if (a.isSpecial() || b.isSpecial()) [[unlikely]] {
        if (a.isNaNValue() || b.isNaNValue())
            return SoftExtended::propagateNaN(a, b);
        if (a.isSpecial() && b.isSpecial())
            return SoftExtended::defaultNaN();
        return a.isSpecial() ? SoftExtended::infinity(negative) : SoftExtended::zero(negative);
    }
    if (b.isZero()) [[unlikely]]
        return a.isZero() ? SoftExtended::defaultNaN() : SoftExtended::infinity(negative);
    if (a.isZero()) [[unlikely]]
        return SoftExtended::zero(negative);
    // a/b with both significands in [2⁶³, 2⁶⁴): the quotient of a·2⁶³ (if a ≥ b) or a·2⁶⁴ (if
    // a < b) by b has exactly 64 bits; the remainder against half the divisor decides the
    // rounding exactly.
    const bool atLeast = a.significand_ >= b.significand_;
    const std::uint64_t high = atLeast ? a.significand_ >> 1 : a.significand_;
    const std::uint64_t low = atLeast ? a.significand_ << 63 : 0;
    std::uint64_t remainder = 0;
    std::uint64_t quotient = SoftExtended::divide(high, low, b.significand_, remainder);
    int exponent = a.exponent_ - b.exponent_ - (atLeast ? 0 : 1);
    // Compare the remainder with half the divisor without overflow: r > d − r.
    const std::uint64_t rest = b.significand_ - remainder;
    if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) {
        ++quotient;
        if (quotient == 0) {
            quotient = SoftExtended::kLeadingBit;
            ++exponent;
        }
    }
    return SoftExtended::fromParts(negative, exponent, quotient);
}

MS_SOFTEXTENDED_INLINE constexpr SoftExtended::operator double() const noexcept {
    const std::uint64_t sign = negative_ ? kLeadingBit : 0;
    if (isZero())
        return bitCast<double>(sign);
    if (isSpecial()) // infinity, or a NaN whose top 52 fraction bits are kept
        return bitCast<double>(sign | 0x7FF0000000000000u |
                               ((significand_ >> 11) & kDoubleFraction));
    if (exponent_ >= -1022) {
        // Normal range: 53 bits, halves to even; a carry may reach 2^1024, i.e. infinity.
        std::uint64_t kept = roundShifted(significand_, 11);
        int exponent = exponent_;
        if (kept >> 53) {
            kept >>= 1;
            ++exponent;
        }
        if (exponent > 1023)
            return bitCast<double>(sign | 0x7FF0000000000000u);
        return bitCast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                               (kept & kDoubleFraction));
    }
    // Subnormal range: the value in units of 2⁻¹⁰⁷⁴ is significand / 2^shift. Below half a unit
    // (shift > 64) it is 0; a carry to 2⁵² gives the smallest normal double, whose bits follow.
    const int shift = -1011 - exponent_;
    if (shift > 64)
        return bitCast<double>(sign);
    return bitCast<double>(sign | roundShifted(significand_, shift));
}

MS_SOFTEXTENDED_INLINE constexpr std::int64_t roundToInteger(SoftExtended x) noexcept {
    constexpr auto kIndefinite = static_cast<std::int64_t>(SoftExtended::kLeadingBit);
    if (x.isSpecial() || x.exponent_ >= 63)
        return kIndefinite;
    if (x.isZero() || x.exponent_ < -1)
        return 0;
    // A magnitude that rounds up to 2⁶³ wraps to −2⁶³, which is also the x87's answer for it.
    const std::uint64_t magnitude = SoftExtended::roundShifted(x.significand_, 63 - x.exponent_);
    return static_cast<std::int64_t>(x.negative_ ? 0 - magnitude : magnitude);
}

} // namespace ms
