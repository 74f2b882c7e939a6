// The plate's geometry and the mass of a line: exact figures of the main window's plate and
// the analytic form m = q·B·r/v of the half circle that made the line.

#include "numberformat.h"
#include "platemeasurement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DistanceCase {
    std::string name;
    int column;
    double centimetres;
};

class PlateDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(PlateDistance, IsFiftyPixelsRightOfTheExitPlusTheColumn) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(ms::plate::distanceFromExit(c.column), c.centimetres);
}

INSTANTIATE_TEST_SUITE_P(Columns, PlateDistance,
                         ::testing::Values(DistanceCase{"LeftEdge", 0, 12.5},
                                           DistanceCase{"SecondColumn", 1, 12.75},
                                           DistanceCase{"ThirdColumn", 2, 13.0},
                                           DistanceCase{"NeonLineAtFortyMillitesla", 282, 83.0},
                                           DistanceCase{"RightEdge", 499, 137.25},
                                           DistanceCase{"TwentyLeftOfThePlate", -20, 7.5},
                                           DistanceCase{"AtTheFilterExit", -50, 0.0},
                                           DistanceCase{"LeftOfTheFilterExit", -60, -2.5}),
                         [](const auto& info) { return info.param.name; });

TEST(PlateField, IsTheScrollPositionInMillitesla) {
    EXPECT_EQ(ms::plate::fieldFromPosition(1), 0.001);
    EXPECT_EQ(ms::plate::fieldFromPosition(40), 0.04);
    EXPECT_EQ(ms::plate::fieldFromPosition(400), 0.4);
}

struct MassCase {
    std::string name;
    double distanceCm;
    int fieldMillitesla;
    std::string shown;
};

class PlateMass : public ::testing::TestWithParam<MassCase> {};

TEST_P(PlateMass, ShowsTheMassInUnitsWithOneDecimal) {
    const MassCase& c = GetParam();
    const double mass =
        ms::plate::ionMass(c.distanceCm, ms::plate::fieldFromPosition(c.fieldMillitesla));
    EXPECT_EQ(ms::formatFixed(ms::plate::massInUnits(mass), 1, ','), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlateMass,
    ::testing::Values(
        // 83 × 1.602e-19 × 0.04 / 16e6 / 1.66e-27 = 20.025, stored just below the tie.
        MassCase{"NeonTwentyAtFortyMillitesla", 83.0, 40, "20,0"},
        MassCase{"ColumnThreeHundredAtTwoHundredFifty", 87.5, 250, "131,9"},
        MassCase{"RightEdgeAtFourHundred", 137.25, 400, "331,1"},
        MassCase{"NegativeDistanceGivesNegativeMass", -83.0, 40, "-20,0"},
        MassCase{"AtTheExitTheMassIsZero", 0.0, 40, "0,0"}),
    [](const auto& info) { return info.param.name; });

TEST(PlateMass, StoredFiguresOfTheNeonLine) {
    const double mass = ms::plate::ionMass(83.0, ms::plate::fieldFromPosition(40));
    EXPECT_DOUBLE_EQ(mass, 3.32415e-26);
    EXPECT_DOUBLE_EQ(ms::plate::massInUnits(mass), 20.025);
}

// A singly charged ion of mass A u leaving the filter at 80000 m/s describes in the field B a
// half circle of radius r = m·v/(q·B) and lands at the diameter 2r from the exit. Measuring
// that distance must give back A: the charge of the measurement is the one that bent the path.
TEST(PlateMass, MeasuresTheMassThatMadeTheLine) {
    const double charge = 1.602e-19;
    const double unit = 1.66e-27;
    const double passSpeed = 80000;
    for (int massNumber : {6, 7, 10, 11, 20, 22, 24, 25, 26, 198, 199, 200, 201, 202, 204}) {
        for (int millitesla : {1, 40, 100, 250, 400}) {
            const double field = millitesla * 0.001;
            const double radiusMetres = massNumber * unit * passSpeed / (charge * field);
            const double distanceCm = 2 * radiusMetres * 100;
            const double measured = ms::plate::massInUnits(ms::plate::ionMass(distanceCm, field));
            EXPECT_NEAR(measured, massNumber, massNumber * 1e-12)
                << "A = " << massNumber << ", B2 = " << millitesla << " mT";
        }
    }
}

TEST(PlateMass, IsProportionalToTheFieldAndTheDistance) {
    const double base = ms::plate::ionMass(83.0, ms::plate::fieldFromPosition(40));
    EXPECT_DOUBLE_EQ(ms::plate::ionMass(83.0, ms::plate::fieldFromPosition(80)), 2 * base);
    EXPECT_DOUBLE_EQ(ms::plate::ionMass(166.0, ms::plate::fieldFromPosition(40)), 2 * base);
    EXPECT_DOUBLE_EQ(ms::plate::ionMass(-83.0, ms::plate::fieldFromPosition(40)), -base);
}

} // namespace
