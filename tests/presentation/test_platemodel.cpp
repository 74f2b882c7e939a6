// The plate measurement without a front end: the distance texts under the pointer, the mass a
// click gives, what it stores in the integrator state, and the masses kept beside the lines.

#include "platemodel.h"
#include "session.h"

#include "ionflight.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using ms::Substance;
using ms::presentation::PlateModel;
using ms::presentation::Session;

struct DistanceCase {
    std::string name;
    int column;
    char separator;
    std::string text;
};

class Distance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, IsTheColumnsDistanceFromTheExitInCentimetres) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(PlateModel::distanceText(c.column, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(Columns, Distance,
                         ::testing::Values(DistanceCase{"LeftEdge", 0, ',', "12,5"},
                                           DistanceCase{"OneColumnIn", 1, ',', "12,75"},
                                           DistanceCase{"Whole", 2, ',', "13"},
                                           DistanceCase{"RightEdge", 499, ',', "137,25"},
                                           DistanceCase{"PointSeparator", 499, '.', "137.25"},
                                           DistanceCase{"LeftOfThePlate", -20, ',', "7,5"},
                                           DistanceCase{"LeftOfTheExit", -60, ',', "-2,5"}),
                         [](const auto& info) { return info.param.name; });

struct ClickCase {
    std::string name;
    std::string distance;
    int b2Position;
    std::string mass;
};

class Click : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Click, GivesTheMassOfTheLineAndStoresFieldAndMass) {
    const ClickCase& c = GetParam();
    ms::PathState state;
    Session session;
    PlateModel plate(state, session);
    EXPECT_EQ(plate.click(c.distance, c.b2Position, Substance::Neon, ','), c.mass);
    EXPECT_EQ(state.FieldB, c.b2Position * 0.001);
    // m = e·B·r/v with the charge that bends the paths, 1.602e-19 C, r = d / 200 m and
    // v = 80000 m/s; d read back from the text.
    const double d = std::stod(std::string(c.distance).replace(c.distance.find(','), 1, "."));
    EXPECT_DOUBLE_EQ(state.IonMass, 1.602e-19 * state.FieldB * (d / 200) / 80000);
}

INSTANTIATE_TEST_SUITE_P(Lines, Click,
                         ::testing::Values(ClickCase{"NeonTwentyAt40mT", "83,0", 40, "20,0"},
                                           ClickCase{"At250mT", "87,5", 250, "131,9"},
                                           ClickCase{"RightEdgeAt400mT", "137,25", 400, "331,1"},
                                           ClickCase{"NegativeDistance", "-83,0", 40, "-20,0"}),
                         [](const auto& info) { return info.param.name; });

// A text that is no number raises the conversion error after FieldB is stored; IonMass and the
// records keep what they had.
TEST(PlateModel, ATextThatIsNoNumberFailsAfterStoringTheField) {
    ms::PathState state;
    state.IonMass = 1.5;
    Session session;
    int told = 0;
    session.watch([&told] { ++told; });
    PlateModel plate(state, session);
    try {
        plate.click("82.75", 80, Substance::Neon, ',');
        FAIL() << "no conversion error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "'82.75' is not a valid floating point value");
    }
    EXPECT_EQ(state.FieldB, 0.08);
    EXPECT_EQ(state.IonMass, 1.5);
    EXPECT_EQ(told, 0);
}

// The mass is kept beside the line of the chosen substance's latest run that lies at the
// distance, and the session's watchers are told.
TEST(PlateModel, KeepsTheMassBesideTheLineThatLiesThere) {
    ms::PathState state;
    Session session;
    ms::RunRecord& neon = session.record(Substance::Neon);
    neon.startRun(40);
    ms::IonOutcome ion;
    ion.passedFilter = true;
    ion.line = 0;
    ion.landingOffset = 332; // 83 cm
    ion.markedOnPlate = true;
    neon.recordIon(ion);
    int told = 0;
    session.watch([&told] { ++told; });
    PlateModel plate(state, session);

    plate.click("83", 40, Substance::Neon, ',');
    ASSERT_TRUE(neon.measuredMasses()[0]);
    EXPECT_NEAR(neon.measuredMasses()[0]->massU, 20.025, 1e-9);
    EXPECT_EQ(told, 1);
    plate.click("83", 40, Substance::Boron, ',');
    EXPECT_FALSE(session.record(Substance::Boron).measuredMasses()[0]) << "no run of boron";
}

} // namespace

namespace {

// A click after B2 was moved: the mass field shows what the plate's rule gives in the new
// field, and the mass is kept with that field, not the run's.
TEST(PlateModel, FilesTheMassWithTheFieldOfTheClick) {
    ms::PathState state;
    Session session;
    ms::RunRecord& neon = session.record(Substance::Neon);
    neon.startRun(40);
    ms::IonOutcome ion;
    ion.passedFilter = true;
    ion.line = 0;
    ion.landingOffset = 332; // 83 cm
    ion.markedOnPlate = true;
    neon.recordIon(ion);
    PlateModel plate(state, session);

    EXPECT_EQ(plate.click("83", 80, Substance::Neon, ','), "40,0"); // 40.0499…
    ASSERT_TRUE(neon.measuredMasses()[0]);
    EXPECT_NEAR(neon.measuredMasses()[0]->massU, 2 * 20.025, 1e-9);
    EXPECT_EQ(neon.measuredMasses()[0]->fieldMillitesla, 80);
    EXPECT_EQ(neon.b2Millitesla(), 40);
}

} // namespace
