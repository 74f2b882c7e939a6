#pragma once

#include "ionrun.h"

#include <optional>
#include <span>

/// The uncertainties of what a run and a reading on the plate give: the mass measured on a
/// line, the share a line has of the counted ions, and the mean atomic mass formed from both.
///
/// Masses. A click turns the distance d of a pixel column from the filter exit into
/// m = e·B·d / (2·v) (e, B and v = 80000 m/s are exact in the simulation), so Δm / m = Δd / d.
/// Two things limit d:
///   - the reading resolution: the field names the column the pointer is on, while the ion's
///     landing point may lie anywhere within that column of 2.5 mm; we take half a column,
///     u_r = 0.5 column, as its standard uncertainty (a little above the 1/√12 of a uniform
///     spread, since the eye also has to find the column);
///   - the spread of the line's marks: each mark falls on the landing column or one of its two
///     neighbours with equal chance, so a mark clicked lies at the offsets −1, 0, +1 with
///     variance (1 + 0 + 1) / 3, u_s = √(2/3) column.
/// They are independent, so Δd = √(u_r² + u_s²) = √(0.25 + 2/3) column = 0.957 column
/// = 0.239 cm, and Δm = m·Δd / d. Since d itself is proportional to m/B, Δm = B × 1.444 u/T
/// for every line. Example: neon 22 at 40 mT read at 91 cm gives m = 21.955 u and
/// Δm = 21.955 × 0.239 / 91 = 0.058 u: "m = 21,96 u ± 0,06 u".
///
/// Shares. A run flies 200 ions; each is counted when its speed is the pass speed (101 of 125
/// speed codes, a = 0.808), so the number T counted varies from run to run. Given T, a line's
/// count N is not a Poisson count (its ± √N would ignore that the counts of the lines add up
/// to T): each counted ion is of the line's isotope with the probability p the rule gives, so
/// N is binomial, Var(N/T) = p(1 − p)/T, when the ions are independent. They are not quite:
/// where an attempt of the rule decides nothing (probability q), the ion repeats the previous
/// ion's isotope. Then the isotope indicator of two ions k apart is correlated by q^k, and of
/// two counted ions with g − 1 uncounted between them by q^g; averaged over the geometric gap
/// g, neighbouring counted ions are correlated by ρ = a·q / (1 − (1 − a)·q), and ions j counted
/// ions apart by ρ^j. For such a chain Var(N/T) = p(1 − p)/T · (1 + ρ)/(1 − ρ) for a long run.
/// The run does not know p; it estimates it by p̂ = N/T, and the uncertainty shown is
/// σ = √(p̂(1 − p̂)/T · (1 + ρ)/(1 − ρ)): the spread of a share from run to run that the run's
/// own statistics give. Lithium and boron decide every attempt (ρ = 0, plainly binomial);
/// neon (q = 0.09), magnesium (q = 0.162) and mercury (q = 0.312) carry isotopes over.
///
/// An empty line (N = 0) has p̂ = 0 and σ = 0, a certainty that is not there. It gets instead
/// the 95 % upper bound: the share p_u at which a run of T counted ions is empty only in 5 %
/// of runs. In the chain the first counted ion misses the line with 1 − p and each later one
/// with 1 − (1 − ρ)·p, so p_u solves (1 − p)·(1 − (1 − ρ)·p)^(T − 1) = 0.05; for ρ = 0 this is
/// 1 − 0.05^(1/T) ≈ 3/T.
namespace ms::uncertainty {

/// The reading resolution of the plate as a standard uncertainty: half a column. Columns.
inline constexpr double kReadingResolutionColumns = 0.5;
/// The variance of a mark's column about its line's landing column: 2/3. Columns².
inline constexpr double kMarkSpreadVariance = 2.0 / 3.0;
/// The speed codes that give the pass speed, of all 125: the share a of the ions counted.
inline constexpr double kPassShare = 101.0 / 125.0;
/// The confidence of the upper bound of an empty line.
inline constexpr double kUpperBoundConfidence = 0.95;

/// Δd = √(0.5² + 2/3) columns of 0.25 cm. cm.
double distanceUncertaintyCm();

/// Δm = |m|·Δd / d of a mass `massU` read at `distanceCm` from the filter exit; 0 where the
/// distance is not positive or not a number (no line lies there). u.
double massUncertainty(double massU, double distanceCm);

/// q: the chance that one attempt of the substance's rule decides nothing, so that the ion
/// keeps the previous ion's isotope. Lithium and boron 0; neon 9/100 (the draws 11, 22, …,
/// 99); magnesium 0.2 × 0.9 × 0.9; mercury the product over its seven tests of the chance that
/// the test fails, 0.98 × 0.90 × 0.86 × 0.75 × 0.88 × 0.67 × 0.93.
double keepProbability(Substance substance);

/// ρ = a·q / (1 − (1 − a)·q): the correlation of the isotopes of two neighbouring counted ions.
double neighbourCorrelation(Substance substance);

/// The share of a line among the counted ions, with its uncertainty.
struct ShareEstimate {
    /// N / T; 0 while nothing is counted.
    double share = 0;
    /// σ = √(p̂(1 − p̂)/T · (1 + ρ)/(1 − ρ)); 0 for an empty line and while nothing is counted.
    double uncertainty = 0;
    /// For an empty line of a run that has counted ions: the 95 % upper bound of its share.
    std::optional<double> upperBound;
};

/// The share of a line with `count` of `total` counted ions, neighbours correlated by `rho`
/// (0 ≤ rho < 1). A count outside [0, total] is clamped to it.
ShareEstimate lineShare(int count, int total, double rho);

/// The 95 % upper bound p_u of the share of a line with no ion among `total` counted ions,
/// neighbours correlated by `rho`; 1 when `total` is 0.
double emptyLineUpperBound(int total, double rho);

/// A mass with its uncertainty. u.
struct MassWithUncertainty {
    double massU = 0;
    double deltaU = 0;
};

/// One line's part in the mean atomic mass: its count and the mass measured on it, if any.
struct LineMass {
    int count = 0;
    std::optional<MassWithUncertainty> measured;
};

/// The mean atomic mass of the counted ions, M = Σ Nᵢ·mᵢ / T with T = Σ Nᵢ, once every line
/// that has ions has its mass measured; nothing before that or while nothing is counted. Its
/// uncertainty adds what the counts and what the readings contribute:
///   σ_M² = (1 + ρ)/(1 − ρ) · (Σ p̂ᵢ·mᵢ² − M²) / T + Σ p̂ᵢ²·Δmᵢ²,
/// the first term the multinomial spread of the shares (the variance of the mass among the
/// counted ions over T, as for a share), the second the readings' own, independent errors.
std::optional<MassWithUncertainty> meanAtomicMass(std::span<const LineMass> lines, double rho);

} // namespace ms::uncertainty
