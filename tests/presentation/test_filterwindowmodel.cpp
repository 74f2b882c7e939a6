// The window "Info Filter" without widgets: each scroll bar move against the field text and
// the picture the window shows, and the positions whose path it draws.

#include "filterwindowmodel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using ms::filterwindow::FilterPositions;
using ms::presentation::FilterBar;
using ms::presentation::FilterWindowModel;

/// The start positions: v = 80·10³ m/s, A = 1, B = 1.25 mT, E = 100 V/m.
constexpr FilterPositions kStart{80, 1, 125, 100};

// A case starts the model at `before`, moves one bar to `position` using the given decimal
// separator, and expects that bar's field text, the picture name and all four positions
// afterwards.
struct MoveCase {
    std::string name;
    /// Where the bars stand before the move.
    FilterPositions before;
    FilterBar bar;
    int position;
    char separator;
    std::string fieldText;
    // Which picture appears depends on whether B and E are zero: "filter" with both fields,
    // "filterohnebfeld" when B is 0, "filterohneelfeld" when E is 0 and "filterohnefeld" when both
    // are 0.
    std::string_view pictureName;
    FilterPositions after;
};

class BarMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(BarMove, ShowsTheFieldTextThePictureAndThePathOfTheNewPositions) {
    const MoveCase& c = GetParam();
    FilterWindowModel model(c.before);
    const auto change = model.moveBar(c.bar, c.position, c.separator);
    EXPECT_EQ(change.bar, c.bar);
    EXPECT_EQ(change.fieldText, c.fieldText);
    EXPECT_EQ(change.pictureName, c.pictureName);
    EXPECT_EQ(change.positions.speed, c.after.speed);
    EXPECT_EQ(change.positions.massNumber, c.after.massNumber);
    EXPECT_EQ(change.positions.fluxDensity, c.after.fluxDensity);
    EXPECT_EQ(change.positions.fieldStrength, c.after.fieldStrength);
    // The model must also keep the new B and E positions, because they decide the picture for
    // every later move.
    EXPECT_EQ(model.positions().fluxDensity, c.after.fluxDensity);
    EXPECT_EQ(model.positions().fieldStrength, c.after.fieldStrength);
}

// The flux density position counts hundredths of a millitesla, so 7 is shown as "0,07", 300 with
// '.' as "3.00" and the start value 125 as 1.25 mT. The other bars show the position as it stands.
INSTANTIATE_TEST_SUITE_P(
    Moves, BarMove,
    ::testing::Values(
        MoveCase{"SpeedShowsThousandsOfMetresPerSecond",
                 kStart,
                 FilterBar::Speed,
                 150,
                 ',',
                 "150",
                 "filter",
                 {150, 1, 125, 100}},
        MoveCase{"MassNumberShowsNucleons",
                 kStart,
                 FilterBar::MassNumber,
                 200,
                 ',',
                 "200",
                 "filter",
                 {80, 200, 125, 100}},
        MoveCase{"FluxDensityShowsMillitesla",
                 kStart,
                 FilterBar::FluxDensity,
                 7,
                 ',',
                 "0,07",
                 "filter",
                 {80, 1, 7, 100}},
        MoveCase{"FluxDensityTakesTheSeparatorOfTheMoment",
                 kStart,
                 FilterBar::FluxDensity,
                 300,
                 '.',
                 "3.00",
                 "filter",
                 {80, 1, 300, 100}},
        MoveCase{"FluxDensityOffLeavesOnlyTheElectricField",
                 kStart,
                 FilterBar::FluxDensity,
                 0,
                 ',',
                 "0,00",
                 "filterohnebfeld",
                 {80, 1, 0, 100}},
        MoveCase{"FieldStrengthOffLeavesOnlyTheMagneticField",
                 kStart,
                 FilterBar::FieldStrength,
                 0,
                 ',',
                 "0",
                 "filterohneelfeld",
                 {80, 1, 125, 0}},
        MoveCase{"BothFieldsOff",
                 {80, 1, 0, 100},
                 FilterBar::FieldStrength,
                 0,
                 ',',
                 "0",
                 "filterohnefeld",
                 {80, 1, 0, 0}},
        MoveCase{"ElectricFieldBackOnWithoutMagneticField",
                 {80, 1, 0, 0},
                 FilterBar::FieldStrength,
                 400,
                 ',',
                 "400",
                 "filterohnebfeld",
                 {80, 1, 0, 400}},
        // A speed move must not forget that B is off: the picture follows all positions.
        MoveCase{"SpeedMoveKeepsTheFieldsPicture",
                 {80, 1, 0, 100},
                 FilterBar::Speed,
                 10,
                 ',',
                 "10",
                 "filterohnebfeld",
                 {10, 1, 0, 100}},
        // The same position again still reloads the picture and redraws the path.
        MoveCase{"SamePositionAgain", kStart, FilterBar::MassNumber, 1, ',', "1", "filter",
                 kStart}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// A default-built model stands at kStart. start returns the field texts in the order speed, mass
// number, B, E.
TEST(FilterWindowStart, ShowsAllFourTextsAndThePictureWithBothFields) {
    const FilterWindowModel model;
    const auto start = model.start(',');
    EXPECT_EQ(start.fieldTexts[0], "80");
    EXPECT_EQ(start.fieldTexts[1], "1");
    EXPECT_EQ(start.fieldTexts[2], "1,25");
    EXPECT_EQ(start.fieldTexts[3], "100");
    EXPECT_EQ(start.pictureName, "filter");
    EXPECT_EQ(start.positions.speed, kStart.speed);
    EXPECT_EQ(start.positions.fluxDensity, kStart.fluxDensity);
}

// Moves build on each other. After B and E are both set to 0, raising B to 1 leaves E at 0, so B
// reads "0,01" and the picture shows no electric field.
TEST(FilterWindowMoves, OneAfterAnotherTheModelKeepsEveryBar) {
    FilterWindowModel model;
    model.moveBar(FilterBar::FluxDensity, 0, ',');
    model.moveBar(FilterBar::FieldStrength, 0, ',');
    const auto change = model.moveBar(FilterBar::FluxDensity, 1, ',');
    EXPECT_EQ(change.fieldText, "0,01");
    EXPECT_EQ(change.pictureName, "filterohneelfeld");
    EXPECT_EQ(change.positions.fieldStrength, 0);
}

} // namespace
