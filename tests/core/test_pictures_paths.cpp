// Ion paths drawn on the apparatus picture meet the drawing where they should: the pass
// speed runs through the one-pixel exit opening, other speeds end inside a capacitor plate.

#include "test_pictures_support.h"

#include "filterwindowpath.h"
#include "pathintegrator.h"
#include "pathstate.h"
#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace picturetest;

struct BluePixels {
    PixelRect extent;
    std::vector<std::pair<int, int>> onBlack; ///< blue pixels where the clean drawing is black
};

/// Where the drawing on `drawn` differs from `clean` in blue.
BluePixels bluePixels(const Picture16& drawn, const Picture16& clean) {
    BluePixels b{{drawn.width(), drawn.height(), -1, -1}, {}};
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) == Colour::Blue && clean.pixel(x, y) != Colour::Blue) {
                b.extent = {std::min(b.extent.x0, x), std::min(b.extent.y0, y),
                            std::max(b.extent.x1, x), std::max(b.extent.y1, y)};
                if (clean.pixel(x, y) == Colour::Black)
                    b.onBlack.push_back({x, y});
            }
    return b;
}

struct PassingIon {
    double massNumber;
    int b2Position; ///< B2 in mT, chosen so that the half circle lands on the plate
};

class PassSpeedPath : public ::testing::TestWithParam<PassingIon> {};

TEST_P(PassSpeedPath, RunsStraightThroughTheExitOpening) {
    const Picture16 clean = *ms::pictures::load("aufbau1");
    Picture16 picture = clean;
    ms::Canvas canvas(picture);
    canvas.setPenColour(Colour::Blue);
    ms::PathState state;
    ASSERT_GT(ms::spectrograph::integrateFilterPath(state, canvas, 80000, GetParam().massNumber),
              0);

    const BluePixels blue = bluePixels(picture, clean);
    // From the blue source box up the channel's middle column to the opening, and no
    // further than its rows.
    EXPECT_EQ(blue.extent.x0, 75);
    EXPECT_EQ(blue.extent.x1, 75);
    EXPECT_EQ(blue.extent.y1, 480) << "leaves the source box through its frame";
    EXPECT_GE(blue.extent.y0, 273);
    EXPECT_LE(blue.extent.y0, 274);
    // The only black pixels it covers are those of the source box's frame and the bottom
    // wall it crosses on its way in: rows 474–480 of column 75.
    for (const auto& [x, y] : blue.onBlack)
        EXPECT_TRUE(y >= 474 && y <= 480) << "crosses black at (" << x << ", " << y << ")";
    // The walls beside the opening stay black.
    EXPECT_TRUE(allOf(picture, {74, 273, 74, 275}, Colour::Black));
    EXPECT_TRUE(allOf(picture, {76, 273, 76, 275}, Colour::Black));

    // The half circle starts in the opening's lowest pixel, bends right into the field and
    // comes down beyond the exit column, where the plate lies.
    Picture16 withCircle = picture;
    ms::Canvas circleCanvas(withCircle);
    circleCanvas.setPenColour(Colour::Blue);
    ASSERT_GT(ms::spectrograph::integrateCirclePath(state, circleCanvas, 80000,
                                                    GetParam().massNumber, GetParam().b2Position),
              0);
    EXPECT_TRUE(allOf(withCircle, {75, 273, 75, 275}, Colour::Blue));
    const BluePixels circle = bluePixels(withCircle, picture);
    EXPECT_GE(circle.extent.x0, 75);
    EXPECT_GT(circle.extent.x1, 125) << "lands on the plate, right of column 125";
    EXPECT_EQ(circle.extent.y1, 276) << "ends on the first row below the exit's height";
}

INSTANTIATE_TEST_SUITE_P(Aufbau1, PassSpeedPath,
                         ::testing::Values(PassingIon{7, 40}, PassingIon{20, 40},
                                           PassingIon{24, 40}, PassingIon{202, 400}),
                         [](const auto& info) {
                             return "MassNumber" +
                                    std::to_string(static_cast<int>(info.param.massNumber));
                         });

struct StoppedPath {
    const char* name;
    std::string picture;
    double speed;
    double massNumber;
    double fieldB;   ///< tesla; for "aufbau1" the filter's own field
    double fieldE;   ///< volts per metre
    PixelRect plate; ///< the plate the path ends in
};

const std::vector<StoppedPath> kStoppedPaths = {
    {"SlowIonInTheApparatusPushedLeft", "aufbau1", 20000, 20, 0.00125, 100, {46, 273, 51, 476}},
    {"SlowestIonInTheApparatusPushedLeft", "aufbau1", 5000, 20, 0.00125, 100, {46, 273, 51, 476}},
    {"FilterWindowElectricFieldOnlyPushesLeft",
     "filterohnebfeld",
     50000,
     1,
     0,
     400,
     {46, 23, 51, 226}},
    {"FilterWindowMagneticFieldOnlyBendsRight",
     "filterohneelfeld",
     50000,
     1,
     0.003,
     0,
     {101, 23, 106, 226}},
};

class FilterStop : public ::testing::TestWithParam<StoppedPath> {};

TEST_P(FilterStop, EndsInsideACapacitorPlate) {
    const StoppedPath& s = GetParam();
    const Picture16 clean = *ms::pictures::load(s.picture);
    Picture16 picture = clean;
    ms::Canvas canvas(picture);
    canvas.setPenColour(Colour::Blue);
    if (s.picture == "aufbau1") {
        ms::PathState state;
        ASSERT_GT(ms::spectrograph::integrateFilterPath(state, canvas, s.speed, s.massNumber), 0);
    } else {
        ms::filterwindow::FilterState state;
        ASSERT_GT(ms::filterwindow::integratePath(state, s.speed, s.massNumber, s.fieldB, s.fieldE,
                                                  canvas),
                  0);
    }
    const PixelRect extent = bluePixels(picture, clean).extent;
    // The path's side-most pixel lies in the plate's body (x 49 or less on the left, x 101
    // or more on the right), not beyond it, and the path never reaches the top wall.
    const int sideMost = s.plate.x0 < 75 ? extent.x0 : extent.x1;
    EXPECT_GE(sideMost, s.plate.x0);
    EXPECT_LE(sideMost, s.plate.x1);
    EXPECT_GT(extent.y0, s.plate.y0 + 2);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FilterStop, ::testing::ValuesIn(kStoppedPaths),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
