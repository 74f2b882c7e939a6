// The uncertainties of a measured mass, of a line's share and of the mean atomic mass, worked
// out by hand; the rules' chance of carrying an isotope over, checked against the rules
// themselves; the correlation of neighbouring counted ions, checked against long runs; the
// standard atomic weights against nature's shares.

#include "atomicweights.h"
#include "decimaltext.h"
#include "isotopeabundance.h"
#include "platemeasurement.h"
#include "randomstream.h"
#include "spectrumtable.h"
#include "uncertainty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ms::Substance;
namespace u = ms::uncertainty;

/// Δd by hand: √(0.5² + 2/3) = √(11/12) = 0.957427 columns of 0.25 cm.
constexpr double kDeltaDistanceCm = 0.957427107756338 * 0.25;

struct MassCase {
    std::string name;
    double distanceCm;
    int fieldMillitesla;
    double deltaU;
    const char* text;
};

class MassUncertainty : public ::testing::TestWithParam<MassCase> {};

TEST_P(MassUncertainty, IsTheMassTimesTheDistancesRelativeUncertainty) {
    const MassCase& c = GetParam();
    const double mass = ms::plate::massInUnits(
        ms::plate::ionMass(c.distanceCm, ms::plate::fieldFromPosition(c.fieldMillitesla)));
    EXPECT_NEAR(u::massUncertainty(mass, c.distanceCm), c.deltaU, 1e-4);
    EXPECT_EQ(ms::spectrumtable::massText(mass, u::massUncertainty(mass, c.distanceCm), ','),
              c.text);
}

// m = d·e·B / (16000000 × 1.66e-27) with e = 1.602e-19 C; Δm = m × 0.239357 cm / d, which is
// B × 0.239357 × 1.602e-19 / 2.656e-20 = B × 1.44369 u/T whatever the line.
INSTANTIATE_TEST_SUITE_P(
    Readings, MassUncertainty,
    ::testing::Values(
        // Neon 22 at 40 mT, 91 cm: m = 91 × 0.241265 = 21.955 u, Δm = 0.04 × 1.44369 = 0.0577 u.
        MassCase{"Neon22At40", 91.0, 40, 0.057748, "m = 21,96 u ± 0,06 u"},
        // Mercury 201 at 250 mT, 133.5 cm: m = 201.31 u, Δm = 0.25 × 1.44369 = 0.3609 u.
        MassCase{"Mercury201At250", 133.5, 250, 0.360923, "m = 201,31 u ± 0,36 u"},
        // Lithium 7 at 10 mT, 115.5 cm: m = 6.967 u, Δm = 0.01444 u.
        MassCase{"Lithium7At10", 115.5, 10, 0.014437, "m = 6,97 u ± 0,01 u"}),
    [](const auto& info) { return info.param.name; });

TEST(MassUncertainty, ShownToTheDecimalOfItsFirstDigit) {
    EXPECT_EQ(ms::spectrumtable::massText(6.96653, 0.00144, ','), "m = 6,967 u ± 0,001 u");
    EXPECT_EQ(ms::spectrumtable::massText(200.1234, 1.2, '.'), "m = 200.12 u ± 1.20 u");
    EXPECT_EQ(ms::spectrumtable::massText(20.0, 0, ','), "m = 20,00 u ± 0,00 u");
}

TEST(DecimalText, KeepsEverySignificantDigit) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {201.3055, 2, "201,31"}, {12345.678, 1, "12345,7"}, {0.0577, 2, "0,06"},
        {-3.5, 1, "-3,5"},       {-0.001, 2, "0,00"},       {7, 0, "7"},
        {0.5, 3, "0,500"},       {std::nan(""), 2, "NAN"},  {-1e300 * 1e10, 2, "-INF"}};
    for (const Case& c : cases)
        EXPECT_EQ(ms::formatDecimals(c.value, c.decimals, ','), c.text) << c.value;
    EXPECT_EQ(ms::formatDecimals(20.5, 1, '.'), "20.5");
}

TEST(MassUncertainty, NoneWhereNoLineCanLie) {
    EXPECT_NEAR(u::distanceUncertaintyCm(), kDeltaDistanceCm, 1e-12);
    EXPECT_EQ(u::massUncertainty(20, 0), 0);
    EXPECT_EQ(u::massUncertainty(-20, -82.75), 0);
    EXPECT_EQ(u::massUncertainty(20, std::nan("")), 0);
    EXPECT_EQ(u::massUncertainty(std::nan(""), 82.75), 0);
}

/// The share of the attempts of a rule that decide nothing, going through every combination of
/// `draws` values of R(100) (the previous isotope given as none, so that an attempt deciding
/// nothing asks for a further draw).
double undecidedShare(Substance s, int draws) {
    int combinations = 1;
    for (int i = 0; i < draws; ++i)
        combinations *= 100;
    int undecided = 0;
    for (int c = 0; c < combinations; ++c) {
        int rest = c;
        int made = 0;
        bool decidedNothing = false;
        ms::drawMassNumber(s, 0, [&](int) {
            if (made++ == draws) {
                decidedNothing = true;
                return 1;
            }
            const int r = rest % 100;
            rest /= 100;
            return r;
        });
        undecided += decidedNothing ? 1 : 0;
    }
    return static_cast<double>(undecided) / combinations;
}

TEST(KeepProbability, IsTheShareOfAttemptsThatDecideNothing) {
    EXPECT_EQ(u::keepProbability(Substance::Lithium), undecidedShare(Substance::Lithium, 1));
    EXPECT_EQ(u::keepProbability(Substance::Boron), undecidedShare(Substance::Boron, 1));
    EXPECT_NEAR(u::keepProbability(Substance::Neon), undecidedShare(Substance::Neon, 1), 1e-15);
    EXPECT_NEAR(u::keepProbability(Substance::Magnesium), undecidedShare(Substance::Magnesium, 3),
                1e-15);
    // Mercury's seven tests fail independently: 2, 10, 14, 25, 12, 33 and 7 of 1 … 100 hit.
    EXPECT_NEAR(u::keepProbability(Substance::Mercury),
                0.98 * 0.90 * 0.86 * 0.75 * 0.88 * 0.67 * 0.93, 1e-15);
}

TEST(NeighbourCorrelation, HandWorked) {
    // ρ = a·q / (1 − (1 − a)·q) with a = 101/125.
    EXPECT_EQ(u::neighbourCorrelation(Substance::Lithium), 0);
    EXPECT_NEAR(u::neighbourCorrelation(Substance::Neon), 0.808 * 0.09 / (1 - 0.192 * 0.09), 1e-15);
    // q = 0.311938: ρ = 0.808 × 0.311938 / (1 − 0.192 × 0.311938) = 0.252046 / 0.940108.
    EXPECT_NEAR(u::neighbourCorrelation(Substance::Mercury), 0.268103, 1e-6);
}

class CountedNeighbours : public ::testing::TestWithParam<Substance> {};

TEST_P(CountedNeighbours, AreAlikeAsOftenAsTheCorrelationSays) {
    // Two neighbouring counted ions have the same isotope when no attempt between them decided
    // (ρ), or when the fresh isotope happens to be the same: P = ρ + (1 − ρ)·Σ pᵢ².
    const Substance s = GetParam();
    ms::RandomStream stream;
    stream.seed(77);
    const ms::DrawFunction draw = [&](int n) {
        return stream.draw(n);
    };
    constexpr int kRuns = 2000;
    int pairs = 0;
    int alike = 0;
    for (int run = 0; run < kRuns; ++run) {
        ms::IonRunTally tally(s);
        int previousCounted = 0;
        for (int ion = 0; ion < ms::kIonsPerRun; ++ion) {
            const ms::IonDraw d = tally.drawIon(draw);
            if (!d.atPassSpeed())
                continue;
            if (previousCounted != 0) {
                ++pairs;
                alike += d.massNumber == previousCounted ? 1 : 0;
            }
            previousCounted = d.massNumber;
        }
    }
    double sumOfSquares = 0;
    for (const ms::IsotopeShare& i : ms::drawnShares(s))
        sumOfSquares += i.share * i.share;
    const double rho = u::neighbourCorrelation(s);
    const double expected = rho + (1 - rho) * sumOfSquares;
    const double spread = std::sqrt(expected * (1 - expected) / pairs);
    EXPECT_NEAR(static_cast<double>(alike) / pairs, expected, 5 * spread);
}

INSTANTIATE_TEST_SUITE_P(Rules, CountedNeighbours,
                         ::testing::Values(Substance::Lithium, Substance::Neon,
                                           Substance::Magnesium, Substance::Mercury));

struct ShareCase {
    std::string name;
    int count;
    int total;
    double rho;
    double share;
    double uncertainty;
    double upperBound; // 0: none
};

class LineShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(LineShare, HandWorked) {
    const ShareCase& c = GetParam();
    const u::ShareEstimate e = u::lineShare(c.count, c.total, c.rho);
    EXPECT_NEAR(e.share, c.share, 1e-12);
    EXPECT_NEAR(e.uncertainty, c.uncertainty, 1e-7);
    EXPECT_EQ(e.upperBound.has_value(), c.upperBound > 0);
    if (e.upperBound) {
        EXPECT_NEAR(*e.upperBound, c.upperBound, 1e-8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LineShare,
    ::testing::Values(
        // 137 of 162, independent ions: √(137 × 25 / 162³) = √(3425 / 4251528) = 0.0283830
        // (not √137 / 162 = 0.0723).
        ShareCase{"Neon20Binomial", 137, 162, 0, 137 / 162.0, 0.0283830, 0},
        // The same with ρ = 0.5: × √(1.5 / 0.5) = × √3.
        ShareCase{"Correlated", 137, 162, 0.5, 137 / 162.0, 0.0283830 * std::sqrt(3.0), 0},
        // All ions on one line: nothing can spread.
        ShareCase{"AllOnOneLine", 8, 8, 0, 1, 0, 0},
        // An empty line of 100 independent ions: 1 − 0.05^(1/100) = 0.029513.
        ShareCase{"EmptyOf100", 0, 100, 0, 0, 0, 0.02951305},
        // Two ions, ρ = 0.5: (1 − p)(1 − p/2) = 0.05, 0.5p² − 1.5p + 0.95 = 0, p = 1.5 − √0.35.
        ShareCase{"EmptyOfTwoCorrelated", 0, 2, 0.5, 0, 0, 1.5 - std::sqrt(0.35)},
        // One ion: 1 − p = 0.05.
        ShareCase{"EmptyOfOne", 0, 1, 0, 0, 0, 0.95},
        // Nothing counted: no share, no bound.
        ShareCase{"NothingCounted", 0, 0, 0, 0, 0, 0},
        // A count above the total is taken as the total.
        ShareCase{"CountAboveTotal", 9, 8, 0, 1, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(MeanAtomicMass, HandWorked) {
    // Six 20 and two 22, read as 20.00 ± 0.05 u and 22.00 ± 0.06 u, ions independent:
    // M = (6 × 20 + 2 × 22) / 8 = 20.5; the masses spread by 421 − 20.5² = 0.75, over 8 is
    // 0.09375; the readings add 0.75² × 0.05² + 0.25² × 0.06² = 0.00163125.
    const std::vector<u::LineMass> lines = {
        {6, u::MassWithUncertainty{20.0, 0.05}}, {0, std::nullopt}, {2, {{22.0, 0.06}}}};
    const auto mean = u::meanAtomicMass(lines, 0);
    ASSERT_TRUE(mean);
    EXPECT_NEAR(mean->massU, 20.5, 1e-12);
    EXPECT_NEAR(mean->deltaU, std::sqrt(0.09375 + 0.00163125), 1e-12);
    // With ρ = 0.5 the counts' part triples.
    EXPECT_NEAR(u::meanAtomicMass(lines, 0.5)->deltaU, std::sqrt(3 * 0.09375 + 0.00163125), 1e-12);
}

TEST(MeanAtomicMass, OnlyOnceEveryLineWithIonsIsMeasured) {
    const std::vector<u::LineMass> unmeasured = {{6, {{20.0, 0.05}}}, {1, std::nullopt}};
    EXPECT_FALSE(u::meanAtomicMass(unmeasured, 0));
    const std::vector<u::LineMass> nothingCounted = {{0, {{20.0, 0.05}}}, {0, std::nullopt}};
    EXPECT_FALSE(u::meanAtomicMass(nothingCounted, 0));
    const std::vector<u::LineMass> oneLine = {{5, {{7.0, 0.01}}}};
    EXPECT_NEAR(u::meanAtomicMass(oneLine, 0)->deltaU, 0.01, 1e-12);
}

TEST(StandardAtomicWeight, LiesNearNaturesMeanMassNumber) {
    // An atom's mass in u differs from its mass number by less than 0.1 u for these isotopes,
    // so a figure mistyped in the table shows here.
    for (Substance s : {Substance::Lithium, Substance::Boron, Substance::Neon, Substance::Magnesium,
                        Substance::Mercury}) {
        double mean = 0;
        for (const ms::IsotopeShare& i : ms::naturalAbundance(s))
            mean += i.share * i.massNumber;
        const ms::AtomicWeight w = ms::standardAtomicWeight(s);
        EXPECT_NEAR(w.value, mean, 0.1) << static_cast<int>(s);
        EXPECT_GT(w.uncertainty, 0);
        EXPECT_LT(w.uncertainty, 0.1);
    }
}

} // namespace
