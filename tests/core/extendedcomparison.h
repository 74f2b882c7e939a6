#pragma once

#include "bitcast.h"
#include "softextended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

// The software extended real beside the x87: 80-bit images of values, operands drawn from a
// seeded generator, and a comparison of random operations, shared by the tests and the
// benchmark.

namespace ms::extendedtest {

/// The 80-bit image of an extended real: sign and biased exponent (bias 16383), significand
/// with its explicit leading bit.
struct Image {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

inline std::string show(const Image& i) {
    char text[40];
    std::snprintf(text, sizeof text, "%04X:%016llX", i.signExponent,
                  static_cast<unsigned long long>(i.significand));
    return text;
}

constexpr std::uint16_t kBias = 16383;

/// (−1)^negative × significand × 2^(exponent − 63) as an image.
constexpr Image ext(bool negative, int exponent, std::uint64_t significand) {
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent + kBias)), significand};
}
/// A double's exact value as an image (normal doubles only).
inline Image ext(double x) {
    const ms::SoftExtended s{x};
    return ext(s.negative(), s.exponent(), s.significand());
}
constexpr Image kPositiveZero{0, 0};
constexpr Image kNegativeZero{0x8000, 0};
constexpr Image kInfinity{0x7FFF, 0x8000000000000000u};
constexpr Image kNegativeInfinity{0xFFFF, 0x8000000000000000u};
constexpr Image kDefaultNaN{0xFFFF, 0xC000000000000000u};

inline Image imageOf(ms::SoftExtended x) {
    const auto sign = static_cast<std::uint16_t>(x.negative() ? 0x8000 : 0);
    if (x.isNaN() || x.isInfinite())
        return {static_cast<std::uint16_t>(sign | 0x7FFF), x.significand()};
    if (x.significand() == 0)
        return {sign, 0};
    return {static_cast<std::uint16_t>(sign | (x.exponent() + kBias)), x.significand()};
}

inline ms::SoftExtended softOf(Image i) {
    const bool negative = (i.signExponent & 0x8000) != 0;
    const int biased = i.signExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        // Specials come from doubles, as in the integrators: the payload's top 52 bits.
        const std::uint64_t fraction = (i.significand >> 11) & 0x000FFFFFFFFFFFFFu;
        const double d = ms::bitCast<double>((negative ? 0x8000000000000000u : 0) |
                                             0x7FF0000000000000u | fraction);
        return ms::SoftExtended{d};
    }
    return ms::SoftExtended::fromParts(negative, biased - kBias, i.significand);
}

#if LDBL_MANT_DIG == 64
constexpr bool kHaveX87 = true;
inline Image imageOf(long double x) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, sizeof x);
    Image i{};
    std::memcpy(&i.significand, bytes, 8);
    std::memcpy(&i.signExponent, bytes + 8, 2);
    return i;
}
inline long double hardwareOf(Image i) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &i.significand, 8);
    std::memcpy(bytes + 8, &i.signExponent, 2);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}
#else
constexpr bool kHaveX87 = false;
#endif

enum class Op { Add, Subtract, Multiply, Divide };

template <typename Real> Real apply(Op op, Real a, Real b) {
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Subtract:
        return a - b;
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        return a / b;
    }
    return a;
}

inline std::uint64_t bitsOf(double x) {
    return ms::bitCast<std::uint64_t>(x);
}

// ---------------------------------------------------------------------------------------------
// Seeded random operations. The generator's raw 64-bit outputs are the same on every platform
// (std::mt19937_64 is fully specified); everything else here is plain bit arithmetic.

/// Operands that reach the interesting cases often: doubles of every kind (full random bits,
/// subnormals, near 1 with few bits set, the magnitudes of the paths, specials), and extended
/// values with random 64-bit significands within the range the integrators' expressions reach.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    double nextDouble() {
        const std::uint64_t r = random_();
        const std::uint64_t sign = r & 0x8000000000000000u;
        switch (random_() % 8) {
        case 0: // any bits at all: every exponent, NaN payloads made quiet
        {
            const double d = ms::bitCast<double>(r);
            return d != d ? ms::bitCast<double>(r | 0x7FF8000000000000u) : d;
        }
        case 1: // subnormal
            return ms::bitCast<double>(sign | (r & 0x000FFFFFFFFFFFFFu));
        case 2: // 1 + a few bits: sums and products with ties
        {
            std::uint64_t fraction = 0;
            for (int k = 0; k < 3; ++k)
                fraction |= std::uint64_t{1} << (random_() % 52);
            const auto exponent = static_cast<std::uint64_t>(1023 + static_cast<int>(r % 64) - 32);
            return ms::bitCast<double>(sign | (exponent << 52) | fraction);
        }
        case 3: // zero, infinity
            return ms::bitCast<double>(sign | ((r & 2) != 0 ? 0x7FF0000000000000u : 0));
        default: // the magnitudes of the paths: 2^-100 .. 2^60
        {
            const auto exponent =
                static_cast<std::uint64_t>(1023 - 100 + static_cast<int>(r % 161));
            return ms::bitCast<double>(sign | (exponent << 52) | (random_() & 0x000FFFFFFFFFFFFFu));
        }
        }
    }

    /// An extended value: a double, or a random significand at an exponent within ±4400.
    Image nextExtended() {
        const std::uint64_t r = random_();
        if (r % 3 == 0) {
            const double d = nextDouble();
            return imageOf(ms::SoftExtended{d});
        }
        const int exponent = static_cast<int>((r >> 8) % 8801) - 4400;
        return ext((r & 1) != 0, exponent, random_() | 0x8000000000000000u);
    }

    std::uint64_t next() { return random_(); }

private:
    std::mt19937_64 random_;
};

/// A running digest of results (FNV-1a over the 64-bit words).
struct Digest {
    std::uint64_t value = 0xCBF29CE484222325u;
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            value ^= (word >> (8 * i)) & 0xFF;
            value *= 0x100000001B3u;
        }
    }
};

/// What a seeded run of random operations found.
struct RandomComparison {
    /// Digest of every software result (the 64-bit rounded value, its store, its integer).
    std::uint64_t digest = 0;
    /// Operations whose software result differs from the x87's (0 where there is no x87), or
    /// whose stored() differs from the store to double and that double read back.
    int mismatches = 0;
    /// The first few of them, one line each.
    std::string report;
};

/// Runs `count` random operations of every kind with the software type, comparing each with
/// the hardware where there is one.
inline RandomComparison compareRandomOperations(std::uint64_t seed, long count) {
    OperandSource source(seed);
    Digest digest;
    RandomComparison comparison;
    for (long i = 0; i < count; ++i) {
        const auto op = static_cast<Op>(source.next() % 4);
        // The integrators combine doubles and extended intermediate results.
        const bool fromDoubles = source.next() % 2 == 0;
        const Image a =
            fromDoubles ? imageOf(ms::SoftExtended{source.nextDouble()}) : source.nextExtended();
        const Image b =
            fromDoubles ? imageOf(ms::SoftExtended{source.nextDouble()}) : source.nextExtended();
        const ms::SoftExtended soft = apply(op, softOf(a), softOf(b));
        const Image result = imageOf(soft);
        const std::uint64_t stored = bitsOf(static_cast<double>(soft));
        const std::int64_t rounded = roundToInteger(soft);
        // The store that gives the stored double back as an extended real: the same double,
        // and exactly that double's value (checked on every processor, outside the digest).
        const ms::SoftExtended::Stored kept = soft.stored();
        if ((bitsOf(kept.value) != stored ||
             show(imageOf(kept.exact)) != show(imageOf(ms::SoftExtended{kept.value}))) &&
            ++comparison.mismatches <= 10) {
            char line[160];
            std::snprintf(
                line, sizeof line, "stored() of %s: %016llx and %s, the store gives %016llx\n",
                show(result).c_str(), static_cast<unsigned long long>(bitsOf(kept.value)),
                show(imageOf(kept.exact)).c_str(), static_cast<unsigned long long>(stored));
            comparison.report += line;
        }
        digest.add(result.signExponent);
        digest.add(result.significand);
        digest.add(stored);
        digest.add(static_cast<std::uint64_t>(rounded));
#if LDBL_MANT_DIG == 64
        const long double hard = apply(op, hardwareOf(a), hardwareOf(b));
        const bool same = show(imageOf(hard)) == show(result) &&
                          bitsOf(static_cast<double>(hard)) == stored &&
                          std::llrint(hard) == rounded;
        if (!same && ++comparison.mismatches <= 10) {
            char line[200];
            std::snprintf(line, sizeof line,
                          "operation %d of %s and %s: software %s stored %016llx rounded %lld, "
                          "x87 %s stored %016llx rounded %lld\n",
                          static_cast<int>(op), show(a).c_str(), show(b).c_str(),
                          show(result).c_str(), static_cast<unsigned long long>(stored),
                          static_cast<long long>(rounded), show(imageOf(hard)).c_str(),
                          static_cast<unsigned long long>(bitsOf(static_cast<double>(hard))),
                          static_cast<long long>(std::llrint(hard)));
            comparison.report += line;
        }
#endif
    }
    comparison.digest = digest.value;
    return comparison;
}

} // namespace ms::extendedtest
