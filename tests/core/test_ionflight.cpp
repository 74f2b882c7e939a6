// One ion of a run, as the window, the test replay and the benchmark fly it: its draws, its
// paths, its count and its plate mark, checked against the rules and the integrator called one
// by one.

#include "ionflight.h"
#include "pathintegrator.h"
#include "plategeometry.h"
#include "scripteddraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ms::Colour;
using ms::Substance;
using ms::test::ScriptedDraw;

struct FlightCase {
    std::string name;
    Substance substance;
    int b2Position;
    std::vector<int> draws; ///< mass number draws, speed draw, then the mark's column and row
    int massNumber;
    double speed;
    bool passes;
    int line;
    int landingOffset;
    ms::PlateMark mark;
    bool onPlate;
};

/// Blank pictures of the apparatus and plate sizes, so that every drawn pixel shows.
struct Picture16Pair {
    ms::Picture16 apparatus{625, 550, Colour::White};
    ms::Picture16 plate{ms::plate::kWidth, ms::plate::kHeight, Colour::White};
};

class FlyIon : public ::testing::TestWithParam<FlightCase> {};

TEST_P(FlyIon, DrawsFliesCountsAndMarksInTheOrderOfTheRun) {
    const FlightCase& c = GetParam();
    Picture16Pair pictures;
    ms::PathState state;
    state.AccX = 3.5; // left by an earlier path: the first step uses it
    ms::PathState expectedState = state;
    ms::Picture16 expectedApparatus = pictures.apparatus;

    ms::IonRunTally tally(c.substance);
    ms::Canvas apparatus(pictures.apparatus);
    ms::Canvas plate(pictures.plate);
    ms::IntegratedIonPaths paths(state, &apparatus, c.b2Position);
    ScriptedDraw draw(c.draws);
    const ms::IonOutcome outcome = ms::flyIon(tally, paths, &plate, draw.function());

    EXPECT_FALSE(draw.overrun);
    // Every scripted draw is used: the mass number's, R(125) for the speed, and for an ion at
    // the pass speed R(3) and R(80) for its mark, in this order.
    EXPECT_EQ(draw.ranges.size(), c.draws.size());
    const std::vector<int> tail = c.passes ? std::vector<int>{125, 3, 80} : std::vector<int>{125};
    ASSERT_GE(draw.ranges.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), draw.ranges.rbegin()));
    EXPECT_EQ(outcome.massNumber, c.massNumber);
    EXPECT_EQ(outcome.speed, c.speed);
    EXPECT_EQ(outcome.passedFilter, c.passes);
    EXPECT_EQ(outcome.line, c.line);
    EXPECT_EQ(outcome.landingOffset, c.landingOffset);
    EXPECT_EQ(outcome.mark.x, c.mark.x);
    EXPECT_EQ(outcome.mark.y, c.mark.y);
    EXPECT_EQ(outcome.markedOnPlate, c.onPlate);

    // The same paths, integrated one by one on the same start state.
    ms::Canvas expectedCanvas(expectedApparatus);
    const auto filterSteps =
        ms::spectrograph::integrateFilterPath(expectedState, expectedCanvas, c.speed, c.massNumber);
    EXPECT_EQ(paths.filterSteps(), filterSteps);
    if (c.passes) {
        const auto circleSteps = ms::spectrograph::integrateCirclePath(
            expectedState, expectedCanvas, ms::spectrograph::kPassSpeed, c.massNumber,
            c.b2Position);
        EXPECT_EQ(paths.circleSteps(), circleSteps);
        EXPECT_EQ(expectedState.PixelX, c.landingOffset);
    } else {
        EXPECT_EQ(paths.circleSteps(), 0);
    }
    EXPECT_EQ(state, expectedState);
    EXPECT_TRUE(pictures.apparatus == expectedApparatus) << "paths differ";

    // One count on the ion's line, none for an ion that did not pass.
    std::vector<int> counters(ms::massNumbers(c.substance).size(), 0);
    if (c.line >= 0)
        ++counters[static_cast<std::size_t>(c.line)];
    EXPECT_EQ(tally.counters(), counters);

    // The plate: the one green mark where it lies on the plate, otherwise untouched.
    ms::Picture16 expectedPlate(ms::plate::kWidth, ms::plate::kHeight, Colour::White);
    if (c.onPlate)
        expectedPlate.setPixel(c.mark.x, c.mark.y, Colour::Lime);
    EXPECT_TRUE(pictures.plate == expectedPlate) << "plate differs";
}

INSTANTIATE_TEST_SUITE_P(
    Ions, FlyIon,
    ::testing::Values(
        // r = 1 gives neon-20; s = 1 is no multiple of 5, so the pass speed. The half circle of
        // radius 166 px lands at 332 px; the mark goes to column R(3) + 332 − 51.
        FlightCase{"NeonAtThePassSpeedLandsOnThePlate",
                   Substance::Neon,
                   40,
                   {1, 0, 2, 79},
                   20,
                   80000,
                   true,
                   0,
                   332,
                   {283, 79},
                   true},
        // s = 5: 5000 m/s, bent into a capacitor plate; no circle, no count, no draw for a mark.
        FlightCase{"SlowNeonFliesTheFilterOnly",
                   Substance::Neon,
                   40,
                   {1, 4},
                   20,
                   5000,
                   false,
                   -1,
                   0,
                   {0, 0},
                   false},
        // s = 125: faster than the pass speed, leaves the filter at the top but is not counted.
        FlightCase{"FastMercuryFliesTheFilterOnly",
                   Substance::Mercury,
                   250,
                   {48, 0, 0, 0, 0, 0, 0, 124},
                   196,
                   125000,
                   false,
                   -1,
                   0,
                   {0, 0},
                   false},
        // Lithium-6 at 400 mT lands 10 px right of the exit, 40 px left of the plate: counted,
        // its mark at column −41 is not drawn.
        FlightCase{"LithiumLandingOffThePlateIsCountedNotMarked",
                   Substance::Lithium,
                   400,
                   {0, 0, 0, 5},
                   6,
                   80000,
                   true,
                   0,
                   10,
                   {-41, 5},
                   false}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return info.param.name; });

} // namespace
