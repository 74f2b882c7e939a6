// The filter window's path integrator: end points, step counts and drawn pixels of the
// characteristic settings, the analytic shapes of the simple fields, the stop rule over the
// region of the longest paths and over every scroll bar position, and the parameter table.

#include "filterwindowbars.h"
#include "filterwindowpath.h"
#include "filterwindowpicture.h"
#include "filterwindowtexts.h"
#include "floodfill.h"

#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ms::Canvas;
using ms::Colour;
using ms::Picture16;
using ms::filterwindow::FilterPositions;
using ms::filterwindow::FilterState;

using Point = std::pair<int, int>; // picture x, y

// Atomic mass unit in kg and ion charge in C, used to compute the expected shapes on their own;
// the state must hold the same values, as SetUpValuesAndTheUnchangedSpeed checks.
constexpr double kAtomicMassUnit = 1.66e-27;
constexpr double kIonCharge = 1.602e-19;

/// One path drawn onto a freshly loaded filter picture, as the window draws it.
struct DrawnPath {
    // Name chosen from the B and E positions alone, see FilterPictureRule.
    std::string picture;
    int steps = 0;
    // In picture coordinates: kOriginX + PixelX, kOriginY − PixelY, because picture rows grow
    // downwards while the path's y grows upwards.
    Point end;
    // The state after integration, so that one path's leftovers can be fed in as the next path's
    // start state.
    FilterState state;
    /// The pixels the path changed, found by comparing with a fresh copy of the picture.
    std::vector<Point> changed;
    Picture16 image;
};

// Loads the picture for the field positions, draws the path on a copy, then compares the copy with
// the fresh load pixel by pixel; state defaults to a value-initialised FilterState unless a used
// one is passed in.
DrawnPath drawPath(const FilterPositions& p, FilterState state = {}) {
    DrawnPath d;
    d.picture = std::string(ms::filterwindow::filterPictureName(p.fluxDensity, p.fieldStrength));
    const Picture16 fresh = ms::pictures::load(d.picture).value();
    d.image = fresh;
    Canvas canvas(d.image);
    // Must run before integratePath, whose speed, mass number and field arguments are read from
    // the state it fills.
    ms::filterwindow::setFilterQuantities(state, p);
    d.steps = ms::filterwindow::integratePath(state, state.IonSpeed, state.MassNumber, state.FieldB,
                                              state.FieldE, canvas);
    d.end = {ms::filterwindow::kOriginX + state.PixelX, ms::filterwindow::kOriginY - state.PixelY};
    d.state = state;
    // Scanned row by row, so changed is ordered by y then x, which is not the pair's own ordering
    // by x then y.
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (d.image.pixel(x, y) != fresh.pixel(x, y))
                d.changed.emplace_back(x, y);
    return d;
}

/// The pixels reachable from `from` through 8-neighbours within `pixels`.
std::set<Point> reachable(const std::vector<Point>& pixels, Point from) {
    // A set gives fast lookups for the neighbour predicate; duplicate points collapse into one.
    const std::set<Point> all(pixels.begin(), pixels.end());
    return testsupport::reachable(from, [&](int x, int y) { return all.count({x, y}) > 0; });
}

// ---------------------------------------------------------------------------------------
// Characteristic settings, as the fields show them: v in 10³ m/s, A, B in 0.01 mT, E in V/m.

struct EdgeCase {
    const char* name;
    // Positions in the order speed, mass number, flux density, field strength, the same order
    // setFilterQuantities reads them.
    FilterPositions positions;
    const char* picture;
    int steps;
    Point end;
    // Extent of the drawn pixels across columns, compared with the left and right of every changed
    // pixel.
    int leftmostColumn;
    int rightmostColumn;
};

// For StartSettings, v = 80000 m/s, B = 0.00125 T and E = 100 V/m give E/B = 80000 m/s, the pass
// speed, so the line goes straight up column 75 to the exit row 24; at v = 100 the magnetic force
// wins and the end shifts to column 87.
const EdgeCase kEdgeCases[] = {
    {"StartSettingsFlyStraightThroughTheExit", {80, 1, 125, 100}, "filter", 1003, {75, 24}, 75, 75},
    {"PassSpeedOfStrongFieldsFliesStraight", {100, 7, 300, 300}, "filter", 1003, {75, 24}, 75, 75},
    {"PassSpeedIsTheSameForTheHeaviestIon", {100, 200, 300, 300}, "filter", 1003, {75, 24}, 75, 75},
    {"WithoutMagneticFieldBendsLeftIntoTheWall",
     {80, 1, 0, 100},
     "filterohnebfeld",
     582,
     {49, 109},
     49,
     75},
    {"WithoutElectricFieldBendsRightIntoTheWall",
     {80, 1, 125, 0},
     "filterohneelfeld",
     586,
     {101, 112},
     75,
     101},
    {"WithoutFieldsFliesStraight", {80, 1, 0, 0}, "filterohnefeld", 1003, {75, 24}, 75, 75},
    {"WithoutFieldsSlowestHeaviestFliesStraight",
     {10, 200, 0, 0},
     "filterohnefeld",
     1003,
     {75, 24},
     75,
     75},
    {"WithoutFieldsFastestLightestFliesStraight",
     {150, 1, 0, 0},
     "filterohnefeld",
     1003,
     {75, 24},
     75,
     75},
    {"FasterThanPassSpeedLeavesTheExitOnTheRight",
     {100, 1, 125, 100},
     "filter",
     1015,
     {87, 24},
     75,
     87},
    {"SlowerThanPassSpeedHitsTheLeftWall", {60, 1, 125, 100}, "filter", 903, {49, 36}, 49, 75},
    {"ProtonLoopsClimbTheChannelAndLeaveAtTheTop",
     {12, 1, 300, 12},
     "filter",
     3091,
     {73, 24},
     73,
     100},
    {"SlowestLightestWithoutElectricFieldTurnsIntoTheRightWall",
     {10, 1, 300, 0},
     "filterohneelfeld",
     176,
     {101, 217},
     75,
     101},
    {"LongestPathEndsInTheRightWall", {10, 1, 300, 7}, "filter", 3669, {101, 50}, 70, 101},
};

// Lets the generated output name a case by its name instead of dumping the struct's bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterEdgeCase : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(FilterEdgeCase, PictureEndPointStepsAndDrawnPixels) {
    const EdgeCase& c = GetParam();
    const DrawnPath d = drawPath(c.positions);

    EXPECT_EQ(d.picture, c.picture);
    EXPECT_EQ(d.steps, c.steps);
    EXPECT_EQ(d.end, c.end);
    // The final position must satisfy the same stop rule that ended the integration.
    EXPECT_TRUE(ms::filterwindow::endsPath(d.state.PixelX, d.state.PixelY));

    // Every changed pixel is blue, and start and end point are drawn.
    ASSERT_FALSE(d.changed.empty());
    for (const auto& [x, y] : d.changed)
        EXPECT_EQ(d.image.pixel(x, y), Colour::Blue) << x << "," << y;
    EXPECT_EQ(d.image.pixel(ms::filterwindow::kOriginX, ms::filterwindow::kOriginY), Colour::Blue);
    EXPECT_EQ(d.image.pixel(c.end.first, c.end.second), Colour::Blue);

    // One unbroken line from the start to the end point and nothing beside it.
    const std::set<Point> chain =
        reachable(d.changed, {ms::filterwindow::kOriginX, ms::filterwindow::kOriginY});
    // The end point must lie on the chain, and the chain must hold every changed pixel, so no
    // stray pixel is drawn apart from the line.
    EXPECT_TRUE(chain.count(c.end));
    EXPECT_EQ(chain.size(), d.changed.size());

    // The non-empty assertion above guarantees that at least one changed pixel replaces each of
    // these starting values.
    int left = 1000;
    int right = -1;
    int top = 1000;
    int bottom = -1;
    for (const auto& [x, y] : d.changed) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_EQ(left, c.leftmostColumn);
    EXPECT_EQ(right, c.rightmostColumn);
    // The path never goes below its start, nor above the row it ends in.
    EXPECT_EQ(bottom, ms::filterwindow::kOriginY);
    // Row 24 is the exit row that the straight paths in kEdgeCases end in.
    EXPECT_GE(top, 24);
}

INSTANTIATE_TEST_SUITE_P(Settings, FilterEdgeCase, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Analytic shapes.

TEST(FilterPathShape, PassSpeedIsTheStraightColumnThroughTheExitOpening) {
    // v = E/B: no force; the line covers column 75 from the bottom wall to the exit row.
    const DrawnPath d = drawPath({80, 1, 125, 100});
    std::vector<Point> expected;
    // Rows 24 to 225 inclusive: 202 pixels of column 75.
    for (int y = 24; y <= 225; ++y)
        expected.emplace_back(75, y);
    // Sorted because the row-major scan order differs from pair ordering; with a single column
    // this sort leaves the rows in rising order.
    std::vector<Point> changed = d.changed;
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, expected);
}

struct ShapeCase {
    const char* name;
    FilterPositions positions;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterCircle : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(FilterCircle, FollowsTheCircleOfRadiusMvOverQB) {
    // E = 0: a circle of radius r = m·v/(q·B) around (75 + r, 225), bending to the right.
    const FilterPositions& p = GetParam().positions;
    const double v = p.speed * 1000.0;
    const double m = p.massNumber * kAtomicMassUnit;
    // A position is in 0.01 mT, so 125 becomes 0.00125 T, the same FieldB that setFilterQuantities
    // produces.
    const double b = p.fluxDensity * 1e-5;
    // At 400 pixels per metre, StartSpeed gives 1.328e-22 / 2.0025e-22 ≈ 0.663 m, about 265 px.
    const double r = m * v / (kIonCharge * b) * 400;
    const DrawnPath d = drawPath(p);
    for (const auto& [x, y] : d.changed) {
        // The centre sits r to the right of the start (75, 225); the 1.5 px tolerance allows for
        // the rounding of pixels.
        const double distance = std::hypot(x - (75 + r), y - 225.0);
        EXPECT_NEAR(distance, r, 1.5) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(ElectricFieldOff, FilterCircle,
                         ::testing::Values(ShapeCase{"StartSpeed", {80, 1, 125, 0}},
                                           ShapeCase{"SlowLightStrongField", {10, 1, 300, 0}},
                                           ShapeCase{"MediumIon", {30, 2, 200, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class FilterParabola : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(FilterParabola, FollowsTheThrowParabola) {
    // B = 0: constant acceleration q·E/m to the left, so x = −q·E/(2·m·v²)·y².
    const FilterPositions& p = GetParam().positions;
    const double v = p.speed * 1000.0;
    const double m = p.massNumber * kAtomicMassUnit;
    // For StartSpeed, q·E = 1.602e-17 and 2·m·v² ≈ 2.125e-17, so k ≈ 0.754 per metre.
    const double k = kIonCharge * p.fieldStrength / (2 * m * v * v);
    const DrawnPath d = drawPath(p);
    for (const auto& [x, y] : d.changed) {
        // Height above the start row 225, in metres.
        const double up = (225 - y) / 400.0;
        // Checked against the table: at row 109 the height is 0.29 m, so k·0.0841 ≈ 0.063 m ≈ 25
        // px, giving x ≈ 49.6, where WithoutMagneticField ends at column 49.
        const double expectedX = 75 - k * up * up * 400;
        EXPECT_NEAR(x, expectedX, 1.5) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(MagneticFieldOff, FilterParabola,
                         ::testing::Values(ShapeCase{"StartSpeed", {80, 1, 0, 100}},
                                           ShapeCase{"FastHeavyWeakField", {150, 20, 0, 5}},
                                           ShapeCase{"SlowIonStrongField", {40, 3, 0, 400}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Passes only if nothing the earlier path leaves in the state changes the later path's steps, end
// point or pixels.
TEST(FilterPathState, APathDoesNotDependOnThePathBeforeIt) {
    // The longest path leaves position, velocity and accelerations far from zero.
    const DrawnPath afterLong = drawPath({60, 1, 125, 100}, drawPath({10, 1, 300, 7}).state);
    const DrawnPath fresh = drawPath({60, 1, 125, 100});
    EXPECT_EQ(afterLong.steps, fresh.steps);
    EXPECT_EQ(afterLong.end, fresh.end);
    EXPECT_EQ(afterLong.image, fresh.image);
}

TEST(FilterPathState, SetUpValuesAndTheUnchangedSpeed) {
    const DrawnPath d = drawPath({50, 4, 125, 100});
    // TimeStep·IonSpeed is always 0.0005 m, so a straight path takes the same 1003 steps at speeds
    // 10, 80, 100 and 150, as kEdgeCases shows.
    EXPECT_EQ(d.state.TimeStep, 0.0005 / 50000.0);
    EXPECT_EQ(d.state.IonMass, 4 * 1.66e-27);
    EXPECT_EQ(d.state.Charge, 1.602e-19);
    // The speed argument is the vertical velocity; the scroll bar's speed stays as it was.
    EXPECT_EQ(d.state.IonSpeed, 50000.0);
    EXPECT_EQ(d.state.MassNumber, 4);
}

// ---------------------------------------------------------------------------------------
// Every path ends by its stop rule, within 4000 steps.

struct Sweep {
    // Counts the settings integrated, so a loop that returned early would be detected.
    int settings = 0;
    // A strict comparison keeps the first setting reaching the maximum, in loop order.
    int longestSteps = 0;
    FilterPositions longest{};
};

// Each setting starts from a fresh FilterState; the scratch picture is reused and drawn over,
// since only the stop rule and the step count are checked here.
void sweepOne(Sweep& sweep, Picture16& scratch, const FilterPositions& p) {
    Canvas canvas(scratch);
    FilterState s;
    ms::filterwindow::setFilterQuantities(s, p);
    const int steps =
        ms::filterwindow::integratePath(s, s.IonSpeed, s.MassNumber, s.FieldB, s.FieldE, canvas);
    ++sweep.settings;
    // An ASSERT in this void helper returns only from the helper, so callers check HasFatalFailure
    // to stop their loops.
    ASSERT_TRUE(ms::filterwindow::endsPath(s.PixelX, s.PixelY))
        << p.speed << " " << p.massNumber << " " << p.fluxDensity << " " << p.fieldStrength;
    ASSERT_LE(steps, 4000) << p.speed << " " << p.massNumber << " " << p.fluxDensity << " "
                           << p.fieldStrength;
    if (steps > sweep.longestSteps) {
        sweep.longestSteps = steps;
        sweep.longest = p;
    }
}

TEST(FilterPathEnds, InTheRegionOfTheLongestPaths) {
    // Slow light ions in strong magnetic fields with weak electric fields circle longest
    // before the slow drift E/B carries them out.
    Picture16 scratch(200, 300, Colour::Gray);
    Sweep sweep;
    // 6 speeds × 2 mass numbers × 51 flux densities × 61 field strengths = 37332 settings.
    for (int v = 10; v <= 15; ++v)
        for (int a = 1; a <= 2; ++a)
            for (int b = 250; b <= 300; ++b)
                for (int e = 0; e <= 60; ++e) {
                    sweepOne(sweep, scratch, {v, a, b, e});
                    if (HasFatalFailure())
                        return;
                }
    EXPECT_EQ(sweep.settings, 6 * 2 * 51 * 61);
    // The maximum in this region is the same setting and step count as
    // LongestPathEndsInTheRightWall in kEdgeCases.
    EXPECT_EQ(sweep.longestSteps, 3669);
    EXPECT_EQ(sweep.longest.speed, 10);
    EXPECT_EQ(sweep.longest.massNumber, 1);
    EXPECT_EQ(sweep.longest.fluxDensity, 300);
    EXPECT_EQ(sweep.longest.fieldStrength, 7);
}

struct BarCase {
    const char* name;
    ms::filterwindow::FilterBarRange range;
    // A pointer to member lets one body sweep whichever of the four bars a case names.
    int FilterPositions::*position;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterPathEndsAlongOneBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(FilterPathEndsAlongOneBar, AtEveryPositionWithTheOthersAtTheirStart) {
    const BarCase& c = GetParam();
    Picture16 scratch(200, 300, Colour::Gray);
    Sweep sweep;
    for (int position = c.range.minimum; position <= c.range.maximum; ++position) {
        FilterPositions p{ms::filterwindow::kSpeedBar.start, ms::filterwindow::kMassNumberBar.start,
                          ms::filterwindow::kFluxDensityBar.start,
                          ms::filterwindow::kFieldStrengthBar.start};
        // Only the chosen bar moves; the other three stay at their start positions set above.
        p.*c.position = position;
        sweepOne(sweep, scratch, p);
        if (HasFatalFailure())
            return;
    }
    // The range is inclusive, so the count is maximum − minimum + 1.
    EXPECT_EQ(sweep.settings, c.range.maximum - c.range.minimum + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, FilterPathEndsAlongOneBar,
    ::testing::Values(
        BarCase{"Speed", ms::filterwindow::kSpeedBar, &FilterPositions::speed},
        BarCase{"MassNumber", ms::filterwindow::kMassNumberBar, &FilterPositions::massNumber},
        BarCase{"FluxDensity", ms::filterwindow::kFluxDensityBar, &FilterPositions::fluxDensity},
        BarCase{"FieldStrength", ms::filterwindow::kFieldStrengthBar,
                &FilterPositions::fieldStrength}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Parameter table and picture rule.

TEST(FilterParameters, StartPositionsGiveTheStartQuantities) {
    FilterState s;
    ms::filterwindow::setFilterQuantities(
        s, {ms::filterwindow::kSpeedBar.start, ms::filterwindow::kMassNumberBar.start,
            ms::filterwindow::kFluxDensityBar.start, ms::filterwindow::kFieldStrengthBar.start});
    // The start positions 80, 1, 125 and 100 become 80000 m/s, mass number 1, 0.00125 T and 100
    // V/m.
    EXPECT_EQ(s.IonSpeed, 80000.0);
    EXPECT_EQ(s.MassNumber, 1);
    EXPECT_EQ(s.FieldB, 0.00125);
    EXPECT_EQ(s.FieldE, 100.0);
}

TEST(FilterParameters, ExtremePositionsGiveTheExtremeQuantities) {
    FilterState s;
    ms::filterwindow::setFilterQuantities(s, {150, 200, 300, 400});
    EXPECT_EQ(s.IonSpeed, 150000.0);
    EXPECT_EQ(s.MassNumber, 200);
    EXPECT_EQ(s.FieldB, 0.003);
    EXPECT_EQ(s.FieldE, 400.0);
    // The same state is reused, so the lower extremes must overwrite every value the upper ones
    // left.
    ms::filterwindow::setFilterQuantities(s, {10, 1, 0, 0});
    EXPECT_EQ(s.IonSpeed, 10000.0);
    EXPECT_EQ(s.FieldB, 0.0);
    EXPECT_EQ(s.FieldE, 0.0);
}

struct TextCase {
    const char* name;
    // Computed when the cases are instantiated, before any case runs.
    std::string text;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterDisplayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FilterDisplayText, ShowsThePositionInTheFieldsUnit) {
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FilterDisplayText,
    ::testing::Values(
        TextCase{"SpeedAtStart", ms::filterwindow::speedText(80), "80"},
        TextCase{"SpeedAtMaximum", ms::filterwindow::speedText(150), "150"},
        TextCase{"MassNumberAtStart", ms::filterwindow::massNumberText(1), "1"},
        TextCase{"MassNumberAtMaximum", ms::filterwindow::massNumberText(200), "200"},
        TextCase{"FieldStrengthAtStart", ms::filterwindow::fieldStrengthText(100), "100"},
        TextCase{"FieldStrengthAtZero", ms::filterwindow::fieldStrengthText(0), "0"},
        TextCase{"FluxDensityAtStartWithComma", ms::filterwindow::fluxDensityText(125, ','),
                 "1,25"},
        TextCase{"FluxDensityAtStartWithPoint", ms::filterwindow::fluxDensityText(125, '.'),
                 "1.25"},
        TextCase{"FluxDensityAtZero", ms::filterwindow::fluxDensityText(0, ','), "0,00"},
        TextCase{"FluxDensityOneStep", ms::filterwindow::fluxDensityText(1, ','), "0,01"},
        TextCase{"FluxDensityWholeMillitesla", ms::filterwindow::fluxDensityText(200, ','), "2,00"},
        TextCase{"FluxDensityAtMaximum", ms::filterwindow::fluxDensityText(300, ','), "3,00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterFluxDensityText, ShowsEveryPositionAsHundredthsOfAMillitesla) {
    // position / 100 is inexact for most positions (0,29 is 0.28999…): the text must still
    // read the position's own digits.
    for (int p = ms::filterwindow::kFluxDensityBar.minimum;
         p <= ms::filterwindow::kFluxDensityBar.maximum; ++p) {
        // Built with integer arithmetic only: 29 gives "0,29", 5 gives "0,05" through the padding
        // zero, and 300 gives "3,00".
        const std::string hundredths = std::to_string(p % 100);
        const std::string expected =
            std::to_string(p / 100) + "," + (p % 100 < 10 ? "0" : "") + hundredths;
        EXPECT_EQ(ms::filterwindow::fluxDensityText(p, ','), expected) << p;
    }
}

struct PictureCase {
    const char* name;
    int fluxDensity;
    int fieldStrength;
    const char* picture;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterPictureRule : public ::testing::TestWithParam<PictureCase> {};

TEST_P(FilterPictureRule, DependsOnlyOnWhichFieldIsZero) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(ms::filterwindow::filterPictureName(c.fluxDensity, c.fieldStrength), c.picture);
    // The chosen name must also load, so every rule case names an existing picture.
    EXPECT_TRUE(ms::pictures::load(c.picture).has_value());
}

// Only zero versus nonzero counts: position 1 of both fields already selects "filter", the same as
// the maximum.
INSTANTIATE_TEST_SUITE_P(
    Fields, FilterPictureRule,
    ::testing::Values(PictureCase{"BothFieldsOn", 125, 100, "filter"},
                      PictureCase{"BothFieldsAtTheirSmallest", 1, 1, "filter"},
                      PictureCase{"BothFieldsAtMaximum", 300, 400, "filter"},
                      PictureCase{"MagneticFieldOff", 0, 100, "filterohnebfeld"},
                      PictureCase{"MagneticFieldOffStrongElectric", 0, 400, "filterohnebfeld"},
                      PictureCase{"ElectricFieldOff", 125, 0, "filterohneelfeld"},
                      PictureCase{"ElectricFieldOffWeakMagnetic", 1, 0, "filterohneelfeld"},
                      PictureCase{"BothFieldsOff", 0, 0, "filterohnefeld"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
