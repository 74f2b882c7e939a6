/*
 * Turns plate readings and run counts into uncertainties through pure functions with no shared
 * state. A line's mass uncertainty scales the fixed reading distance error by the line's distance.
 * keepProbability feeds neighbourCorrelation, whose ρ widens the binomial spread of a share in
 * lineShare. An empty line instead gets its bound from emptyLineUpperBound. meanAtomicMass
 * combines the counts' spread with each line's reading error.
 */
#include "uncertainty.h"

#include "platemeasurement.h"

#include <algorithm>
#include <cmath>

namespace ms::uncertainty {

double distanceUncertaintyCm() {
    // √(0.25 + 2/3) ≈ 0.957 columns, turned into centimetres by the plate's pixel scale.
    return std::sqrt(kReadingResolutionColumns * kReadingResolutionColumns + kMarkSpreadVariance) *
           plate::centimetresPerPixel;
}

double massUncertainty(double massU, double distanceCm) {
    // The negated comparison also rejects a NaN distance, and returning 0 avoids dividing by zero.
    if (!(distanceCm > 0) || !std::isfinite(distanceCm) || !std::isfinite(massU))
        return 0;
    return std::abs(massU) * distanceUncertaintyCm() / distanceCm;
}

double keepProbability(Substance substance) {
    switch (substance) {
    case Substance::Lithium:
    case Substance::Boron:
        return 0;
    case Substance::Neon:
        return 0.09;
    case Substance::Magnesium:
        return 0.2 * 0.9 * 0.9;
    case Substance::Mercury: {
        double q = 1;
        for (const MercuryTest& test : kMercuryTests)
            q *= 1 - static_cast<double>(100 / test.divisor) / 100;
        return q;
    }
    }
    return 0;
}

double neighbourCorrelation(Substance substance) {
    const double q = keepProbability(substance);
    // Example for neon: 0.808 × 0.09 / (1 − 0.192 × 0.09) ≈ 0.074.
    return kPassShare * q / (1 - (1 - kPassShare) * q);
}

double emptyLineUpperBound(int total, double rho) {
    if (total <= 0)
        return 1;
    // P(no ion on the line) = (1 − p)·(1 − (1 − ρ)·p)^(T − 1) falls from 1 at p = 0 to 0 at
    // p = 1; halving the interval 60 times finds where it is 5 % to far below a rounding step.
    const auto empty = [&](double p) {
        return (1 - p) * std::pow(1 - (1 - rho) * p, total - 1);
    };
    double low = 0;
    double high = 1;
    // Keeps empty(low) > 0.05 ≥ empty(high), so returning high errs towards the larger bound.
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (empty(mid) > 1 - kUpperBoundConfidence ? low : high) = mid;
    }
    return high;
}

ShareEstimate lineShare(int count, int total, double rho) {
    ShareEstimate estimate;
    if (total <= 0)
        return estimate;
    // Clamping keeps the share within [0, 1], so the square root's argument is not negative.
    const double n = std::clamp(count, 0, total);
    const double t = total;
    estimate.share = n / t;
    estimate.uncertainty =
        std::sqrt(estimate.share * (1 - estimate.share) / t * (1 + rho) / (1 - rho));
    if (n == 0)
        estimate.upperBound = emptyLineUpperBound(total, rho);
    return estimate;
}

std::optional<MassWithUncertainty> meanAtomicMass(std::span<const LineMass> lines, double rho) {
    double total = 0;
    for (const LineMass& line : lines) {
        if (line.count < 0 || (line.count > 0 && !line.measured))
            return std::nullopt;
        total += line.count;
    }
    if (total <= 0)
        return std::nullopt;
    double mean = 0;
    double meanOfSquares = 0;
    double readings = 0;
    for (const LineMass& line : lines) {
        if (line.count == 0)
            continue;
        // Example: counts 90 and 10 at 20 u and 22 u give mean 20.2 and spread 408.4 − 408.04 =
        // 0.36.
        const double p = line.count / total;
        const double m = line.measured->massU;
        mean += p * m;
        meanOfSquares += p * m * m;
        readings += p * p * line.measured->deltaU * line.measured->deltaU;
    }
    // Rounding may leave the variance of the masses a hair below 0 when all are equal.
    const double spread = std::max(0.0, meanOfSquares - mean * mean);
    return MassWithUncertainty{mean, std::sqrt((1 + rho) / (1 - rho) * spread / total + readings)};
}

} // namespace ms::uncertainty
