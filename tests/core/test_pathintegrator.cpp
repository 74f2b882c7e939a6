// The main window's ion paths: the figures of the apparatus (step counts, end points, landing
// offsets), the drawing, the accelerations carried from path to path, and the analytic forms
// of the straight flight at v = E/B and of the half circle of radius m·v/(q·B).

#include "floodfill.h"
#include "pathintegrator.h"
#include "platemeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using ms::Canvas;
using ms::Colour;
using ms::PathState;
using ms::Picture16;

constexpr int kPictureWidth = 625;
constexpr int kPictureHeight = 550;
constexpr double kPass = ms::spectrograph::kPassSpeed;

Picture16 blankApparatus() {
    return Picture16(kPictureWidth, kPictureHeight, Colour::White);
}

/// The radius of an ion at the pass speed in B2, by r = m·v/(q·B). Pixels.
double radiusPixels(double massNumber, int b2Position) {
    return massNumber * 1.66e-27 * kPass / (1.602e-19 * b2Position * 0.001) * 400;
}

/// One path of the apparatus, flown on a fresh state (zero accelerations, as after program
/// start); a circle follows the same ion's filter path at the pass speed.
struct PathCase {
    std::string name;
    std::function<std::int64_t(PathState&, Canvas&)> fly;
    std::int64_t steps;
    int pixelX;
    int pixelY;
};

std::function<std::int64_t(PathState&, Canvas&)> filterPath(double speed, double massNumber) {
    return [=](PathState& s, Canvas& c) {
        return ms::spectrograph::integrateFilterPath(s, c, speed, massNumber);
    };
}

std::function<std::int64_t(PathState&, Canvas&)> circleAfterFilter(double massNumber,
                                                                   int b2Position) {
    return [=](PathState& s, Canvas& c) {
        ms::spectrograph::integrateFilterPath(s, c, kPass, massNumber);
        return ms::spectrograph::integrateCirclePath(s, c, kPass, massNumber, b2Position);
    };
}

class ApparatusPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ApparatusPath, EndsWhereTheApparatusSays) {
    const PathCase& c = GetParam();
    Picture16 picture = blankApparatus();
    Canvas canvas(picture);
    PathState state;
    EXPECT_EQ(c.fly(state, canvas), c.steps);
    EXPECT_EQ(state.PixelX, c.pixelX);
    EXPECT_EQ(state.PixelY, c.pixelY);
    // The point that met the stop rule is drawn, and the pen rests on it.
    const bool isCircle = c.pixelY < 0;
    const int originY =
        isCircle ? ms::spectrograph::kCircleOriginY : ms::spectrograph::kFilterOriginY;
    EXPECT_EQ(canvas.penX(), 75 + c.pixelX);
    EXPECT_EQ(canvas.penY(), originY - c.pixelY);
    if (picture.contains(canvas.penX(), canvas.penY())) {
        EXPECT_EQ(picture.pixel(canvas.penX(), canvas.penY()), Colour::Blue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ApparatusPath,
    ::testing::Values(
        // Straight up through the filter; the first point above the top is row 274.
        PathCase{"StraightAtPassSpeed", filterPath(80000, 20), 2006, 0, 201},
        // Bent left onto the plate at a height of about 20 pixels.
        PathCase{"SlowLithium6HitsTheLeftPlate", filterPath(5000, 6), 185, -26, 20},
        // Bent right, but only by a few pixels at these fields.
        PathCase{"FastLithium6LeavesSlightlyRight", filterPath(125000, 6), 2006, 3, 201},
        PathCase{"Neon20At40mT", circleAfterFilter(20, 40), 5214, 332, -1},
        PathCase{"Lithium6At40mT", circleAfterFilter(6, 40), 1568, 100, -1},
        PathCase{"Lithium6At400mT", circleAfterFilter(6, 400), 162, 10, -1},
        // A radius of about 169 m: 2.1 million steps, nearly all outside the picture.
        PathCase{"Mercury204At1mT", circleAfterFilter(204, 1), 2125087, 135287, -1}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// The exact state after a path pins the arithmetic: each assignment evaluated in extended
// precision and stored as a 64-bit real. Double arithmetic ends on other values here.
TEST(PathArithmetic, EndStateOfNeonCircleIsReproducedBitForBit) {
    PathState s;
    ms::spectrograph::integrateFilterPath(s, kPass, 20);
    ms::spectrograph::integrateCirclePath(s, kPass, 20, 40);
    EXPECT_EQ(s.PosX, 0x1.a8a13283f9792p-1);
    EXPECT_EQ(s.PosY, -0x1.6692f64b7ebe5p-10);
    EXPECT_EQ(s.VelX, -0x1.af6d29dd1d792p+7);
    EXPECT_EQ(s.AccX, -0x1.cc9c8a4105c53p+33);
    EXPECT_EQ(s.AccY, 0x1.3da6d83e7cc0fp+25);
    EXPECT_EQ(s.FieldB, 0.04);
    EXPECT_EQ(s.IonMass, 20 * 1.66e-27);
    EXPECT_EQ(s.Charge, 1.602e-19);
    EXPECT_EQ(s.TimeStep, 2.5e-4 / kPass);
}

TEST(PathArithmetic, SlowLithiumEndStateIsReproducedBitForBit) {
    PathState s;
    ms::spectrograph::integrateFilterPath(s, 5000, 6);
    EXPECT_EQ(s.PosX, -0x1.0611a29e18a4p-4);
    EXPECT_EQ(s.PosY, 0x1.9b0ec0d89098ep-5);
    EXPECT_EQ(s.VelX, -0x1.af18612085a22p+13);
    EXPECT_EQ(s.FieldE, 100);
    EXPECT_EQ(s.FieldB, 0.00125);
}

// B2 is the scroll bar position times 0.001 formed in extended precision; for some positions
// (9 mT among them) that differs from the double product.
TEST(PathArithmetic, DeflectionFieldIsPositionTimesOneMillitesla) {
    for (int position : {1, 9, 13, 40, 250, 400}) {
        PathState s;
        ms::spectrograph::integrateCirclePath(s, kPass, 20, position);
        EXPECT_EQ(s.FieldB, static_cast<double>(position * 0.001L)) << position;
    }
}

// A filter path drawn right after a neon-20 circle at 40 mT starts with the circle's last
// accelerations: its first step gives it a horizontal velocity of about −48 m/s. Over the short
// flight that drift shows as a shift of the exit point by about v₀ₓ·T.
TEST(PathArithmetic, AccelerationsOfThePreviousPathStartTheNext) {
    PathState fresh;
    ms::spectrograph::integrateFilterPath(fresh, kPass, 20);
    PathState carried;
    ms::spectrograph::integrateFilterPath(carried, kPass, 20);
    ms::spectrograph::integrateCirclePath(carried, kPass, 20, 40);
    const std::int64_t steps = ms::spectrograph::integrateFilterPath(carried, kPass, 20);
    const double flightTime = static_cast<double>(steps) * carried.TimeStep;
    const double initialVelX = (carried.PosX - fresh.PosX) / flightTime;
    EXPECT_NEAR(initialVelX, -48, 1.5);
}

// At v = E/B the two forces balance for every mass: the path is the filter axis itself.
TEST(PathAnalytic, PassSpeedFliesStraightForEveryMassNumber) {
    for (int massNumber = 1; massNumber <= 250; ++massNumber) {
        Picture16 picture = blankApparatus();
        Canvas canvas(picture);
        PathState s;
        ms::spectrograph::integrateFilterPath(s, canvas, kPass, massNumber);
        ASSERT_EQ(s.PixelX, 0) << massNumber;
        ASSERT_EQ(s.PixelY, 201) << massNumber;
        // Only the axis from the source (row 490) to the first row above the filter is drawn.
        Picture16 expected = blankApparatus();
        expected.fillRect(75, 274, 75, 490, Colour::Blue);
        ASSERT_EQ(picture, expected) << massNumber;
    }
}

struct CircleCase {
    std::string name;
    double massNumber;
    int b2Position;
};

class HalfCircle : public ::testing::TestWithParam<CircleCase> {};

// The ion lands about one diameter, 2·m·v/(q·B), right of the exit, and its path tops out one
// radius above it.
TEST_P(HalfCircle, LandsOneDiameterRightOfTheExit) {
    const CircleCase& c = GetParam();
    const double r = radiusPixels(c.massNumber, c.b2Position);
    Picture16 picture = blankApparatus();
    Canvas canvas(picture);
    PathState s;
    ms::spectrograph::integrateFilterPath(s, kPass, c.massNumber);
    const std::int64_t steps =
        ms::spectrograph::integrateCirclePath(s, canvas, kPass, c.massNumber, c.b2Position);
    EXPECT_NEAR(s.PixelX, 2 * r, 1.0);
    // About π·r / 0.1 px steps, and a few more to get half a pixel below the exit's height.
    EXPECT_NEAR(static_cast<double>(steps), M_PI * r * 10, M_PI * r * 10 * 0.01 + 10);
    if (r < 250) {
        int top = kPictureHeight;
        for (int y = 0; y < kPictureHeight && top == kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x)
                if (picture.pixel(x, y) == Colour::Blue) {
                    top = y;
                    break;
                }
        EXPECT_NEAR(top, 275 - r, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Radius, HalfCircle,
    ::testing::Values(CircleCase{"Lithium6At400mT", 6, 400}, CircleCase{"Lithium7At40mT", 7, 40},
                      CircleCase{"Boron11At40mT", 11, 40}, CircleCase{"Neon20At40mT", 20, 40},
                      CircleCase{"Neon22At40mT", 22, 40}, CircleCase{"Magnesium26At40mT", 26, 40},
                      CircleCase{"Mercury196At250mT", 196, 250},
                      CircleCase{"Mercury204At250mT", 204, 250}, CircleCase{"Lithium7At1mT", 7, 1}),
    [](const ::testing::TestParamInfo<CircleCase>& info) { return info.param.name; });

TEST(PathDrawing, CircleStartsAtTheExitWithoutAStub) {
    Picture16 picture = blankApparatus();
    Canvas canvas(picture);
    PathState s;
    ms::spectrograph::integrateCirclePath(s, canvas, kPass, 20, 40);
    EXPECT_EQ(picture.pixel(75, 275), Colour::Blue);
    for (int y = 277; y < kPictureHeight; ++y)
        EXPECT_EQ(picture.pixel(75, y), Colour::White) << y;
    // Landing on row 276, one diameter to the right.
    EXPECT_EQ(picture.pixel(75 + 332, 276), Colour::Blue);
}

TEST(PathDrawing, PathIsOneConnectedLineOfBluePixels) {
    Picture16 picture = blankApparatus();
    Canvas canvas(picture);
    PathState s;
    ms::spectrograph::integrateFilterPath(s, canvas, 5000, 6);
    // Walk from the source along blue 8-neighbours; every blue pixel must be reached.
    int blue = 0;
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            blue += picture.pixel(x, y) == Colour::Blue;
    const int reached =
        static_cast<int>(testsupport::reachable({75, 490}, [&](int x, int y) {
                             return picture.contains(x, y) && picture.pixel(x, y) == Colour::Blue;
                         }).size());
    // At least the stub (16 pixels) and one pixel per column out to the left plate (26).
    EXPECT_GE(blue, 16 + 26);
    EXPECT_EQ(reached, blue);
    // The stop point lies 26 pixels left of the axis, 20 above the entrance.
    EXPECT_EQ(picture.pixel(49, 455), Colour::Blue);
}

struct NoIonCase {
    std::string name;
    double speed;
    double massNumber;
    int b2Position;
};

class NoIon : public ::testing::TestWithParam<NoIonCase> {};

// A speed or a mass number that is not a positive number describes no ion: nothing is drawn
// and the state stays as the previous path left it.
TEST_P(NoIon, DrawsNothingAndKeepsTheState) {
    const NoIonCase& c = GetParam();
    PathState s;
    ms::spectrograph::integrateFilterPath(s, kPass, 20);
    const PathState before = s;
    Picture16 picture = blankApparatus();
    Canvas canvas(picture);
    EXPECT_EQ(ms::spectrograph::integrateFilterPath(s, canvas, c.speed, c.massNumber), 0);
    EXPECT_EQ(ms::spectrograph::integrateCirclePath(s, canvas, c.speed, c.massNumber, c.b2Position),
              0);
    EXPECT_EQ(s, before);
    EXPECT_EQ(picture, blankApparatus());
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Arguments, NoIon,
    ::testing::Values(NoIonCase{"ZeroSpeed", 0, 20, 40}, NoIonCase{"NegativeSpeed", -80000, 20, 40},
                      NoIonCase{"SpeedNotANumber", kNaN, 20, 40},
                      NoIonCase{"InfiniteSpeed", kInf, 20, 40}, NoIonCase{"ZeroMass", kPass, 0, 40},
                      NoIonCase{"NegativeMass", kPass, -20, 40},
                      NoIonCase{"MassNotANumber", kPass, kNaN, 40},
                      NoIonCase{"InfiniteMass", kPass, kInf, 40}),
    [](const ::testing::TestParamInfo<NoIonCase>& info) { return info.param.name; });

TEST(NoIon, CircleWithoutDeflectionFieldDrawsNothing) {
    PathState s;
    Picture16 picture = blankApparatus();
    Canvas canvas(picture);
    EXPECT_EQ(ms::spectrograph::integrateCirclePath(s, canvas, kPass, 20, 0), 0);
    EXPECT_EQ(picture, blankApparatus());
}

// The variant without drawing is the same integration: the same steps and end state.
TEST(PathDrawing, DrawingDoesNotChangeTheIntegration) {
    PathState drawn;
    PathState bare;
    Picture16 picture = blankApparatus();
    Canvas canvas(picture);
    for (double speed : {5000.0, 45000.0, 80000.0, 125000.0}) {
        EXPECT_EQ(ms::spectrograph::integrateFilterPath(drawn, canvas, speed, 7),
                  ms::spectrograph::integrateFilterPath(bare, speed, 7));
        EXPECT_EQ(ms::spectrograph::integrateCirclePath(drawn, canvas, kPass, 7, 40),
                  ms::spectrograph::integrateCirclePath(bare, kPass, 7, 40));
        EXPECT_EQ(drawn, bare) << speed;
    }
}

// B2 is position × 0.001 T in both the half circle and the plate measurement, but the circle
// forms the product in extended precision and the plate in double. The two roundings differ by
// one unit in the last place at these 51 of the 400 positions and agree at all others; each
// computation uses only its own value.
TEST(DeflectionField, CircleAndPlateDifferByOneUlpAtFiftyOnePositions) {
    const std::vector<int> differing = {
        9,   13,  18,  26,  36,  43,  51,  52,  59,  71,  72,  86,  87,  102, 103, 104, 118,
        119, 141, 142, 143, 144, 172, 173, 174, 175, 204, 205, 206, 207, 208, 235, 236, 237,
        238, 239, 282, 283, 284, 285, 286, 287, 288, 344, 345, 346, 347, 348, 349, 350, 351};
    std::vector<int> found;
    for (int position = 1; position <= 400; ++position) {
        PathState s;
        // Lithium-6 makes the shortest half circles; the field is set before the first step.
        ms::spectrograph::integrateCirclePath(s, kPass, 6, position);
        const double plate = ms::plate::fieldFromPosition(position);
        if (s.FieldB != plate) {
            found.push_back(position);
            EXPECT_TRUE(s.FieldB == std::nextafter(plate, 1.0) ||
                        s.FieldB == std::nextafter(plate, 0.0))
                << position;
        }
    }
    EXPECT_EQ(found, differing);
}

} // namespace
