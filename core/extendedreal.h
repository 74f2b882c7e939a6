#pragma once

#include "softextended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace ms {

/// The real type in which the main window's integrator evaluates every assignment: the x87
/// extended format (64-bit significand), whose results are rounded to double when stored.
///
/// Where the compiler's `long double` is that format (x86, `LDBL_MANT_DIG == 64`) it is the
/// hardware type; elsewhere (arm64 and WebAssembly, whose `long double` is the wider IEEE
/// binary128) it is SoftExtended, which reproduces the hardware bit for bit. Building with
/// MS_SOFT_EXTENDED (the CMake option of that name) chooses the software type on x86 too, so
/// that both can be compared on one machine.
#if defined(MS_SOFT_EXTENDED) || LDBL_MANT_DIG != 64
using ExtendedReal = SoftExtended;
/// Whether ExtendedReal is the processor's own x87 format.
inline constexpr bool kHardwareExtended = false;
#else
using ExtendedReal = long double;
inline constexpr bool kHardwareExtended = true;
#endif

#if LDBL_MANT_DIG == 64
/// Rounds to the nearest integer, halves to the even neighbour, in the default rounding mode
/// the program never changes (one x87 store with -fno-math-errno); −2⁶³ where the value is
/// not a number or lies beyond the 64-bit range.
inline std::int64_t roundToInteger(long double x) {
    return std::llrint(x);
}
#endif

/// An extended real given by its bits: (−1)^negative × significand × 2^(exponent − 63), with
/// bit 63 of the significand set. Constants are written this way so that every processor gets
/// the value the x87 reads from the decimal literal; see physics.h.
struct ExtendedBits {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

/// The hardware value of `bits` where there is an x87 `long double` (exact: a power of two
/// times a 64-bit integer, for exponents of normal numbers).
constexpr long double hardwareExtended(ExtendedBits bits) {
    long double x = static_cast<long double>(bits.significand);
    for (int e = bits.exponent - 63; e > 0; --e)
        x *= 2;
    for (int e = bits.exponent - 63; e < 0; ++e)
        x /= 2;
    return bits.negative ? -x : x;
}

/// The value of `bits` in the extended type `Real` (SoftExtended, or the x87 `long double`).
template <typename Real> constexpr Real extendedFromBits(ExtendedBits bits);

template <> constexpr SoftExtended extendedFromBits<SoftExtended>(ExtendedBits bits) {
    return SoftExtended::fromParts(bits.negative, bits.exponent, bits.significand);
}

#if LDBL_MANT_DIG == 64
template <> constexpr long double extendedFromBits<long double>(ExtendedBits bits) {
    return hardwareExtended(bits);
}
#endif

} // namespace ms
