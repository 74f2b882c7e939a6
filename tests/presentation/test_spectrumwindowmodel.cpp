// The first place of the window "Massenspektrum": beside the main window, and wholly on the
// screen's available area at the screen sizes classrooms use.

#include "spectrumwindowmodel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ms::presentation::firstPlaceOfSpectrumWindow;
using ms::presentation::ScreenRect;

/// The main window's frame as the program places it: 759 × 595 at (8, 43).
constexpr ScreenRect kMainFrame{8, 43, 759, 595};
/// The spectrum window's outer size.
constexpr int kWidth = 568;
constexpr int kHeight = 560;

struct PlaceCase {
    std::string name;
    ScreenRect mainFrame;
    ScreenRect available;
    int left;
    int top;
};

class FirstPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FirstPlace, LiesOnTheScreenAsNearTheMainWindowAsItCan) {
    const PlaceCase& c = GetParam();
    const ScreenRect place = firstPlaceOfSpectrumWindow(c.mainFrame, kWidth, kHeight, c.available);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
    EXPECT_EQ(place.width, kWidth);
    EXPECT_EQ(place.height, kHeight);
    if (kWidth <= c.available.width && kHeight <= c.available.height) {
        EXPECT_GE(place.left, c.available.left);
        EXPECT_GE(place.top, c.available.top);
        EXPECT_LE(place.left + kWidth, c.available.left + c.available.width);
        EXPECT_LE(place.top + kHeight, c.available.top + c.available.height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstPlace,
    ::testing::Values(
        // Room to the right: 8 px right of the frame's right edge at x = 766, level with it.
        PlaceCase{"WideScreenBesideTheMainWindow", kMainFrame, {0, 0, 1920, 1080}, 775, 43},
        // The fault seen on a real X server: at 1280 × 1024 the window overhung the right edge.
        PlaceCase{"At1280x1024AgainstTheRightEdge", kMainFrame, {0, 0, 1280, 1024}, 712, 43},
        PlaceCase{"At1024x768AgainstTheRightEdge", kMainFrame, {0, 0, 1024, 768}, 456, 43},
        PlaceCase{"At800x600AgainstRightAndBottom", kMainFrame, {0, 0, 800, 600}, 232, 40},
        // A panel on the left and at the top takes part of the screen.
        PlaceCase{"PanelsShiftTheArea", {100, 10, 759, 595}, {64, 32, 960, 736}, 456, 32},
        // A screen smaller than the window: its top-left corner stays on the screen.
        PlaceCase{"ScreenSmallerThanTheWindow", kMainFrame, {0, 0, 400, 300}, 0, 0}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

} // namespace
