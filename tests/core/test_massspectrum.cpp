// The mass spectrum of a run: nature's shares, the shares the run's rules draw (checked
// against the rules themselves), the record a run keeps ion by ion, the spectrum worked out by
// hand, and the results table.

#include "isotopeabundance.h"
#include "massspectrum.h"
#include "randomstream.h"
#include "runrecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using ms::Substance;

const Substance kAll[] = {Substance::Lithium, Substance::Boron, Substance::Neon,
                          Substance::Magnesium, Substance::Mercury};

TEST(IsotopeShares, FollowTheLinesAndSumToOne) {
    for (Substance s : kAll) {
        const auto isotopes = ms::massNumbers(s);
        for (const auto& shares : {ms::naturalAbundance(s), ms::drawnShares(s)}) {
            ASSERT_EQ(shares.size(), isotopes.size());
            double sum = 0;
            for (std::size_t i = 0; i < shares.size(); ++i) {
                EXPECT_EQ(shares[i].massNumber, isotopes[i]);
                EXPECT_GT(shares[i].share, 0);
                sum += shares[i].share;
            }
            EXPECT_NEAR(sum, 1.0, 1e-12) << static_cast<int>(s);
        }
    }
}

TEST(IsotopeShares, NatureAsTabulated) {
    const std::map<int, double> expected = {
        {6, 0.0759},   {7, 0.9241},   {10, 0.199},   {11, 0.801},   {20, 0.9048},  {21, 0.0027},
        {22, 0.0925},  {24, 0.7899},  {25, 0.1000},  {26, 0.1101},  {196, 0.0015}, {198, 0.0997},
        {199, 0.1687}, {200, 0.2310}, {201, 0.1318}, {202, 0.2986}, {204, 0.0687}};
    for (Substance s : kAll)
        for (const ms::IsotopeShare& i : ms::naturalAbundance(s))
            EXPECT_EQ(i.share, expected.at(i.massNumber)) << i.massNumber;
}

/// Runs the substance's rule once for each combination of `draws` values of R(100) (the
/// previous isotope given as none, so that a combination deciding nothing shows as a further
/// draw) and returns the share of each mass number among the deciding combinations.
std::map<int, double> exhaustiveShares(Substance s, int draws) {
    std::map<int, int> hits;
    int deciding = 0;
    int combinations = 1;
    for (int i = 0; i < draws; ++i)
        combinations *= 100;
    for (int c = 0; c < combinations; ++c) {
        int rest = c;
        int made = 0;
        bool decidedNothing = false;
        const int massNumber = ms::drawMassNumber(s, 0, [&](int n) {
            EXPECT_EQ(n, 100);
            if (made++ == draws) {
                decidedNothing = true;
                return 1; // decides every rule that is asked again; the result is not used
            }
            const int r = rest % 100;
            rest /= 100;
            return r;
        });
        if (decidedNothing)
            continue;
        ++deciding;
        ++hits[massNumber];
    }
    std::map<int, double> shares;
    for (const auto& [massNumber, n] : hits)
        shares[massNumber] = static_cast<double>(n) / deciding;
    return shares;
}

struct ExhaustiveCase {
    std::string name;
    Substance substance;
    int draws;
};

class DrawnShares : public ::testing::TestWithParam<ExhaustiveCase> {};

TEST_P(DrawnShares, AreThoseOfTheRule) {
    const ExhaustiveCase& c = GetParam();
    const std::map<int, double> counted = exhaustiveShares(c.substance, c.draws);
    for (const ms::IsotopeShare& i : ms::drawnShares(c.substance))
        EXPECT_NEAR(i.share, counted.count(i.massNumber) ? counted.at(i.massNumber) : 0, 1e-12)
            << i.massNumber;
}

INSTANTIATE_TEST_SUITE_P(Rules, DrawnShares,
                         ::testing::Values(ExhaustiveCase{"Lithium", Substance::Lithium, 1},
                                           ExhaustiveCase{"Boron", Substance::Boron, 1},
                                           ExhaustiveCase{"Neon", Substance::Neon, 1},
                                           ExhaustiveCase{"Magnesium", Substance::Magnesium, 3}),
                         [](const auto& info) { return info.param.name; });

TEST(DrawnShares, MercuryMatchesALongRunOfItsRule) {
    // Seven draws per attempt are too many to go through; a long run with a fixed seed must
    // come within a few standard errors (the run repeats isotopes, which widens the spread).
    ms::RandomStream stream;
    stream.seed(2024);
    const ms::DrawFunction draw = [&](int n) {
        return stream.draw(n);
    };
    constexpr int kIons = 400000;
    std::map<int, int> hits;
    int previous = 0;
    for (int i = 0; i < kIons; ++i) {
        previous = ms::drawMassNumber(Substance::Mercury, previous, draw);
        ++hits[previous];
    }
    for (const ms::IsotopeShare& i : ms::drawnShares(Substance::Mercury)) {
        const double measured = static_cast<double>(hits[i.massNumber]) / kIons;
        const double spread = 2 * std::sqrt(i.share * (1 - i.share) / kIons);
        EXPECT_NEAR(measured, i.share, 5 * spread) << i.massNumber;
    }
    // Worked by hand: 204 is decided by the last test alone (7 of 100 values) and 202 when the
    // sixth holds (33 of 100) and the seventh not, each divided by the share of deciding
    // attempts, 1 − 0.98·0.9·0.86·0.75·0.88·0.67·0.93.
    const double deciding = 1 - 0.98 * 0.9 * 0.86 * 0.75 * 0.88 * 0.67 * 0.93;
    EXPECT_NEAR(ms::drawnShares(Substance::Mercury)[6].share, 0.07 / deciding, 1e-12);
    EXPECT_NEAR(ms::drawnShares(Substance::Mercury)[5].share, 0.33 * 0.93 / deciding, 1e-12);
}

/// One ion handed to a record: mass number, pass speed, landing offset, mark on the plate.
struct Ion {
    int massNumber;
    bool pass;
    int landing;
    bool onPlate;
};

ms::RunRecord recordOf(Substance s, int b2, const std::vector<Ion>& ions) {
    ms::RunRecord record(s);
    record.startRun(b2);
    for (const Ion& i : ions) {
        ms::IonOutcome outcome;
        outcome.massNumber = i.massNumber;
        outcome.passedFilter = i.pass;
        outcome.line = i.pass ? ms::lineOf(s, i.massNumber) : -1;
        outcome.landingOffset = i.landing;
        outcome.markedOnPlate = i.onPlate;
        record.recordIon(outcome);
    }
    return record;
}

/// A line of a spectrum worked out by hand.
struct ExpectedLine {
    int count;
    double share;
    double shareError;
    double expectedNatural;
    double expectedDrawn;
};

struct SpectrumCase {
    std::string name;
    Substance substance;
    std::vector<Ion> ions;
    int flown;
    int atPass;
    int missing;
    std::vector<ExpectedLine> lines;
};

class HandWorkedSpectrum : public ::testing::TestWithParam<SpectrumCase> {};

TEST_P(HandWorkedSpectrum, CountsSharesErrorsAndExpectations) {
    const SpectrumCase& c = GetParam();
    const ms::MassSpectrum spectrum = ms::massSpectrum(recordOf(c.substance, 40, c.ions));
    EXPECT_EQ(spectrum.ionsFlown, c.flown);
    EXPECT_EQ(spectrum.ionsAtPassSpeed, c.atPass);
    EXPECT_EQ(spectrum.ionsMissingPlate, c.missing);
    ASSERT_EQ(spectrum.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const ms::SpectrumLine& got = spectrum.lines[i];
        const ExpectedLine& want = c.lines[i];
        EXPECT_EQ(got.count, want.count) << i;
        EXPECT_NEAR(got.countError, c.atPass * want.shareError, 1e-12) << i;
        EXPECT_NEAR(got.share, want.share, 1e-12) << i;
        EXPECT_NEAR(got.shareError, want.shareError, 1e-12) << i;
        EXPECT_NEAR(got.expectedNatural, want.expectedNatural, 1e-12) << i;
        EXPECT_NEAR(got.expectedDrawn, want.expectedDrawn, 1e-12) << i;
    }
}

/// (1 + ρ)/(1 − ρ) for neon, whose rule keeps the previous isotope in 9 of 100 draws:
/// ρ = 0.808 × 0.09 / (1 − 0.192 × 0.09).
const double kNeonRho = 0.808 * 0.09 / (1 - 0.192 * 0.09);
const double kNeonWidening = (1 + kNeonRho) / (1 - kNeonRho);

const Ion kNe20{20, true, 331, true};
const Ion kNe22{22, true, 364, true};
const Ion kSlow20{20, false, 0, false};
const Ion kSlow21{21, false, 0, false};

INSTANTIATE_TEST_SUITE_P(
    Runs, HandWorkedSpectrum,
    ::testing::Values(
        // Ten neon ions: six 20 and two 22 at the pass speed, two too slow for
        // the filter. 20: 6/8 = 0.75 ± √(0.75 × 0.25 / 8 × widening); 22:
        // 2/8 = 0.25 with the same; 21 none, so no spread but an upper bound;
        // nature 8 × 0.9048 and 8 × 0.0925; the rule 8 × 81/91, 8 × 2/91,
        // 8 × 8/91.
        SpectrumCase{"NeonTenIons",
                     Substance::Neon,
                     {kNe20, kNe20, kSlow20, kNe22, kNe20, kNe20, kSlow21, kNe20, kNe22, kNe20},
                     10,
                     8,
                     2,
                     {{6, 0.75, std::sqrt(0.1875 / 8 * kNeonWidening), 7.2384, 8 * 81 / 91.0},
                      {0, 0, 0, 0.0216, 8 * 2 / 91.0},
                      {2, 0.25, std::sqrt(0.1875 / 8 * kNeonWidening), 0.74, 8 * 8 / 91.0}}},
        // Lithium-6 at 400 mT lands beside the plate: counted, but no mark.
        // Four ions at the pass speed, one of them 6: 1/4 ± √(1/4 × 3/4 / 4),
        // each ion independent of the one before.
        SpectrumCase{"LithiumSixBesideThePlate",
                     Substance::Lithium,
                     {{6, true, 10, false},
                      {7, true, 12, true},
                      {7, true, 12, true},
                      {7, true, 12, true},
                      {7, false, 0, false}},
                     5,
                     4,
                     2,
                     {{1, 0.25, std::sqrt(3.0) / 8, 4 * 0.0759, 4 * 0.08},
                      {3, 0.75, std::sqrt(3.0) / 8, 4 * 0.9241, 4 * 0.92}}},
        // No ion at the pass speed: no shares, nothing expected.
        SpectrumCase{"BoronAllTooSlow",
                     Substance::Boron,
                     {{10, false, 0, false}, {11, false, 0, false}},
                     2,
                     0,
                     2,
                     {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(RunRecord, StartsEachRunAfresh) {
    ms::RunRecord record = recordOf(Substance::Neon, 40, {kNe20, kNe22, kSlow21});
    ASSERT_EQ(record.recordMeasurement(83.0, 20.1), 0);
    record.startRun(100);
    EXPECT_TRUE(record.hasRun());
    EXPECT_EQ(record.b2Millitesla(), 100);
    EXPECT_EQ(record.ionsFlown(), 0);
    EXPECT_EQ(record.ionsAtPassSpeed(), 0);
    EXPECT_EQ(record.counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(record.landingOffsets()[0]);
    EXPECT_FALSE(record.measuredMasses()[0]);
    EXPECT_FALSE(ms::RunRecord(Substance::Neon).hasRun());
}

struct MeasurementCase {
    std::string name;
    double distanceCm;
    int line;
};

class Measurement : public ::testing::TestWithParam<MeasurementCase> {};

TEST_P(Measurement, GoesToTheNearestLineOfTheRun) {
    // Neon 20 landed 331 px (82.75 cm) and 22 landed 364 px (91 cm) right of the exit; no 21
    // has landed, so nothing can be measured on it.
    const MeasurementCase& c = GetParam();
    ms::RunRecord record = recordOf(Substance::Neon, 40, {kNe20, kNe22});
    EXPECT_EQ(record.recordMeasurement(c.distanceCm, 42.0), c.line);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(record.measuredMasses()[static_cast<std::size_t>(i)].has_value(), i == c.line)
            << i;
}

INSTANTIATE_TEST_SUITE_P(Distances, Measurement,
                         ::testing::Values(MeasurementCase{"OnTheLine", 82.75, 0},
                                           MeasurementCase{"TwoPixelsLeft", 82.25, 0},
                                           MeasurementCase{"TwoPixelsRight", 83.25, 0},
                                           MeasurementCase{"ThreePixelsRight", 83.5, -1},
                                           MeasurementCase{"WhereTwentyOneWouldBe", 87.0, -1},
                                           MeasurementCase{"OnTwentyTwo", 91.25, 2},
                                           MeasurementCase{"NotANumber", std::nan(""), -1},
                                           MeasurementCase{"Negative", -82.75, -1}),
                         [](const auto& info) { return info.param.name; });

TEST(RunRecord, LaterMeasurementReplacesAndTiesGoToTheLighterLine) {
    ms::RunRecord record =
        recordOf(Substance::Mercury, 250, {{199, true, 264, true}, {200, true, 266, true}});
    EXPECT_EQ(record.recordMeasurement(66.25, 199.9), 2); // 265 px: as near to both
    EXPECT_EQ(record.recordMeasurement(66.0, 198.8), 2);
    EXPECT_EQ(record.measuredMasses()[2]->massU, 198.8);
    record.clearMeasurements();
    EXPECT_FALSE(record.measuredMasses()[2]);
}

TEST(ResultsTable, NeonRunWithOneLineMeasured) {
    ms::RunRecord record = recordOf(Substance::Neon, 40, {kNe20, kNe20, kNe22, kSlow21});
    record.recordMeasurement(83.0, 20.1125);
    const std::string expected = "Substanz\tB2 in mT\tLinie\tMassenzahl\tAnzahl\t"
                                 "gemessene Masse in u\n"
                                 "Neon (Ne)\t40\t1\t20\t2\t20,1\n"
                                 "Neon (Ne)\t40\t2\t21\t0\t\n"
                                 "Neon (Ne)\t40\t3\t22\t1\t\n";
    EXPECT_EQ(ms::resultsTableHeader() + ms::resultsTableRows("Neon (Ne)", record, ','), expected);
    EXPECT_EQ(ms::resultsTableRows("Ne", record, '.').substr(0, 17), "Ne\t40\t1\t20\t2\t20.1");
}

TEST(ResultsTable, BeforeTheFirstRunTheFieldIsEmpty) {
    EXPECT_EQ(ms::resultsTableRows("Bor (B)", ms::RunRecord(Substance::Boron), ','),
              "Bor (B)\t\t1\t10\t0\t\nBor (B)\t\t2\t11\t0\t\n");
}

} // namespace

namespace {

TEST(RunRecord, KeepsEachMassWithTheFieldItWasReadIn) {
    // A neon run at 40 mT; B2 moved to 80 mT before the 20 line (82.75 cm) is clicked: the
    // plate gives twice the mass, and the record says in which field it was read.
    ms::RunRecord record = recordOf(Substance::Neon, 40, {kNe20, kNe22});
    ASSERT_EQ(record.recordMeasurement(82.75, 39.93, 80), 0);
    ASSERT_EQ(record.recordMeasurement(91.0, 21.96), 2);
    const ms::MeasuredMass at80 = *record.measuredMasses()[0];
    EXPECT_EQ(at80.massU, 39.93);
    EXPECT_EQ(at80.fieldMillitesla, 80);
    // Δm = m × Δd / d = 39.93 × 0.239357 / 82.75 = 0.11550 u.
    EXPECT_NEAR(at80.deltaU, 0.11550, 1e-5);
    EXPECT_EQ(record.measuredMasses()[2]->fieldMillitesla, 40);

    const ms::MassSpectrum spectrum = ms::massSpectrum(record);
    EXPECT_EQ(spectrum.b2Millitesla, 40);
    EXPECT_EQ(spectrum.lines[0].measuredMass, at80);
    // The copied table gives each row the field its mass was read in.
    EXPECT_EQ(ms::resultsTableRows("Neon (Ne)", record, ','), "Neon (Ne)\t80\t1\t20\t1\t39,9\n"
                                                              "Neon (Ne)\t40\t2\t21\t0\t\n"
                                                              "Neon (Ne)\t40\t3\t22\t1\t22,0\n");
}

TEST(RunRecord, KeepsTheResultsWhenTheMassFieldsAreEmptiedUntilTheNextRun) {
    ms::RunRecord record = recordOf(Substance::Neon, 40, {kNe20, kNe22});
    record.recordMeasurement(82.75, 19.97);
    record.clearMeasurements(); // a change of substance empties the mass fields
    EXPECT_FALSE(record.measuredMasses()[0]);
    ASSERT_TRUE(record.keptMasses()[0]);
    EXPECT_EQ(record.keptMasses()[0]->massU, 19.97);
    EXPECT_TRUE(ms::massSpectrum(record).lines[0].measuredMass);
    record.startRun(40);
    EXPECT_FALSE(record.keptMasses()[0]);
}

TEST(MassSpectrum, MeanAtomicMassOnceEveryCountedLineIsMeasured) {
    ms::RunRecord record = recordOf(Substance::Neon, 40, {kNe20, kNe20, kNe20, kNe22});
    EXPECT_FALSE(ms::massSpectrum(record).meanMass);
    record.recordMeasurement(82.75, 19.97);
    EXPECT_FALSE(ms::massSpectrum(record).meanMass) << "22 has an ion and is not measured";
    record.recordMeasurement(91.0, 21.96);
    const ms::MassSpectrum s = ms::massSpectrum(record);
    ASSERT_TRUE(s.meanMass);
    // (3 × 19.97 + 21.96) / 4 = 20.4675.
    EXPECT_NEAR(s.meanMass->massU, 20.4675, 1e-12);
    EXPECT_EQ(s.standardWeight.value, 20.180);
}

} // namespace
