// The 16-colour picture and its canvas: which pixels a line covers, clipping, the pen,
// the changed rectangle.

#include "picture16.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <utility>

using ms::Canvas;
using ms::Colour;
using ms::Picture16;

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const Picture16& p, Colour c) {
    Pixels out;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.pixel(x, y) == c)
                out.insert({x, y});
    return out;
}

} // namespace

TEST(Picture16, RowsArePaddedToFourBytes) {
    EXPECT_EQ(Picture16(625, 550).stride(), 628);
    EXPECT_EQ(Picture16(200, 300).stride(), 200);
    EXPECT_EQ(Picture16(85, 2).stride(), 88);
}

TEST(Picture16, PixelsOutsideAreIgnored) {
    Picture16 p(4, 3, Colour::Gray);
    const Picture16 before = p;
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-100000, 100000}})
        p.setPixel(x, y, Colour::Blue);
    EXPECT_EQ(p, before);
}

struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    Pixels expected;
};

class CanvasLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CanvasLine, DrawsEveryPixelFromPenToEndBothIncluded) {
    const LineCase& c = GetParam();
    Picture16 p(10, 10, Colour::Gray);
    Canvas canvas(p);
    canvas.setPenColour(Colour::Blue);
    canvas.moveTo(c.x0, c.y0);
    canvas.lineTo(c.x1, c.y1);
    EXPECT_EQ(pixelsOf(p, Colour::Blue), c.expected);
    EXPECT_EQ(canvas.penX(), c.x1);
    EXPECT_EQ(canvas.penY(), c.y1);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, CanvasLine,
    ::testing::Values(
        LineCase{"SinglePixel", 3, 3, 3, 3, {{3, 3}}},
        LineCase{"VerticalUp", 2, 5, 2, 2, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        LineCase{"Horizontal", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        LineCase{"ShallowSlope", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"SteepSlopeBackwards", 1, 4, 0, 0, {{1, 4}, {1, 3}, {0, 2}, {0, 1}, {0, 0}}},
        LineCase{"StepRight", 3, 3, 4, 3, {{3, 3}, {4, 3}}},
        LineCase{"StepDiagonallyUpLeft", 3, 3, 2, 2, {{3, 3}, {2, 2}}},
        LineCase{"StepDown", 6, 8, 6, 9, {{6, 8}, {6, 9}}},
        LineCase{"StepOntoThePicture", -1, 4, 0, 5, {{0, 5}}},
        LineCase{"StepOffThePicture", 9, 9, 10, 10, {{9, 9}}},
        LineCase{"ClippedAtLeftEdge", -3, 2, 1, 2, {{0, 2}, {1, 2}}},
        LineCase{"WhollyOutside", -5, -5, -1, -9, {}},
        LineCase{"CrossingTheWholePicture",
                 -20,
                 5,
                 30,
                 5,
                 {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}}),
    [](const auto& info) { return info.param.name; });

TEST(Canvas, ClippingDoesNotMoveThePixelsOfASlantedLine) {
    // The same line drawn into a large and a small picture covers the same pixels where both exist.
    Picture16 large(100, 100, Colour::Gray);
    Picture16 small(10, 10, Colour::Gray);
    for (Picture16* p : {&large, &small}) {
        Canvas c(*p);
        c.setPenColour(Colour::Blue);
        c.moveTo(-37, 91);
        c.lineTo(58, -13);
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(small.pixel(x, y), large.pixel(x, y)) << x << "," << y;
}

TEST(Canvas, FarAwaySegmentsAreRejectedWithoutDrawing) {
    Picture16 p(10, 10, Colour::Gray);
    Canvas c(p);
    c.setPenColour(Colour::Blue);
    c.moveTo(2'000'000'000, -2'000'000'000);
    c.lineTo(-2'000'000'000, -2'000'000'000);
    c.lineTo(-2'000'000'000, 2'000'000'000);
    EXPECT_TRUE(pixelsOf(p, Colour::Blue).empty());
    EXPECT_TRUE(c.dirty().isEmpty());
}

TEST(Canvas, HugeSegmentThroughThePictureDrawsOnlyInside) {
    Picture16 p(10, 10, Colour::Gray);
    Canvas c(p);
    c.setPenColour(Colour::Blue);
    c.moveTo(-2'000'000'000, 4);
    c.lineTo(2'000'000'000, 4);
    EXPECT_EQ(pixelsOf(p, Colour::Blue).size(), 10u);
}

// Points at the ends of the integer range: the pen's square around them must be formed
// without overflow (the sanitizer build reports one), and nothing outside reaches the picture.
struct RangeEdgeCase {
    const char* name;
    int penWidth;
    int fromX, fromY, toX, toY;
    std::size_t drawn; ///< pixels of the picture that take the pen colour
};

class CanvasRangeEdge : public ::testing::TestWithParam<RangeEdgeCase> {};

TEST_P(CanvasRangeEdge, DrawsOnlyInsideWithoutOverflow) {
    const RangeEdgeCase& e = GetParam();
    Picture16 p(10, 10, Colour::Gray);
    Canvas c(p);
    c.setPenColour(Colour::Blue);
    c.setPenWidth(e.penWidth);
    c.moveTo(e.fromX, e.fromY);
    c.lineTo(e.toX, e.toY);
    EXPECT_EQ(pixelsOf(p, Colour::Blue).size(), e.drawn);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasRangeEdge,
    ::testing::Values(
        // Steep segments from the far right and left whose first point lies in the picture's rows.
        RangeEdgeCase{"SteepFromTheLargestColumn", 1, kMax, 5, 0, kMin + 10, 0},
        RangeEdgeCase{"SteepFromTheLargestColumnWidePen", 3, kMax, 5, 0, kMin + 10, 0},
        RangeEdgeCase{"SteepFromTheSmallestColumnWidePen", 3, kMin, 5, 0, kMax, 0},
        RangeEdgeCase{"FlatFromTheLargestRowWidePen", 3, 5, kMax, kMin + 10, 0, 0},
        RangeEdgeCase{"FlatFromTheSmallestRowWidePen", 3, 5, kMin, kMax, 0, 0},
        // One-pixel steps and near-steps between the ends of the range.
        RangeEdgeCase{"StepAtTheLargestColumn", 1, kMax - 1, 5, kMax, 5, 0},
        RangeEdgeCase{"StepAtTheSmallestRow", 1, 5, kMin + 1, 6, kMin, 0},
        RangeEdgeCase{"FromTheSmallestToTheLargestColumn", 1, kMin, 5, kMax, 5, 10},
        // A pen wider than the picture covers it whole, wherever the point lies inside it.
        RangeEdgeCase{"PenWiderThanTheRangeCoversThePicture", kMax, 4, 4, 4, 4, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, SetPixelUsesItsOwnColourNotThePen) {
    Picture16 p(5, 5, Colour::Black);
    Canvas c(p);
    c.setPenColour(Colour::Blue);
    c.setPixel(2, 3, Colour::Lime);
    c.setPixel(7, 3, Colour::Lime);
    EXPECT_EQ(pixelsOf(p, Colour::Lime), (Pixels{{2, 3}}));
}

TEST(Canvas, WiderPenDrawsASquarePerPoint) {
    Picture16 p(5, 5, Colour::Gray);
    Canvas c(p);
    c.setPenColour(Colour::Red);
    c.setPenWidth(3);
    c.moveTo(2, 2);
    c.lineTo(2, 2);
    EXPECT_EQ(pixelsOf(p, Colour::Red).size(), 9u);
    // A step to the neighbouring pixel: a square at each end.
    c.lineTo(3, 2);
    EXPECT_EQ(pixelsOf(p, Colour::Red).size(), 12u);
    c.setPenWidth(0);
    EXPECT_EQ(c.penWidth(), 1);
}

TEST(Canvas, RemembersTheChangedRectangleUntilTaken) {
    Picture16 p(20, 20, Colour::Gray);
    Canvas c(p);
    c.moveTo(3, 15);
    c.lineTo(3, 12);
    c.setPixel(9, 4, Colour::Lime);
    const ms::PixelRect r = c.takeDirty();
    EXPECT_EQ(r.x0, 3);
    EXPECT_EQ(r.y0, 4);
    EXPECT_EQ(r.x1, 9);
    EXPECT_EQ(r.y1, 15);
    EXPECT_TRUE(c.dirty().isEmpty());
}

// A path drawn again over itself (every ion of an isotope follows the same circle) changes no
// pixel, so the window has nothing to repaint; a pixel that does change is still reported.
TEST(Canvas, DrawingPixelsTheirOwnColourChangesNothingToRepaint) {
    Picture16 p(20, 20, Colour::Gray);
    Canvas c(p);
    c.setPenColour(Colour::Blue);
    c.moveTo(2, 2);
    c.lineTo(17, 9);
    c.setPixel(5, 15, Colour::Lime);
    c.takeDirty();
    c.moveTo(2, 2);
    c.lineTo(17, 9);
    c.setPixel(5, 15, Colour::Lime);
    c.setPixel(5, 16, Colour::Gray);
    EXPECT_TRUE(c.dirty().isEmpty());
    c.setPixel(6, 16, Colour::Lime);
    const ms::PixelRect r = c.takeDirty();
    EXPECT_EQ(r.x0, 6);
    EXPECT_EQ(r.y0, 16);
    EXPECT_EQ(r.x1, 6);
    EXPECT_EQ(r.y1, 16);
}

// The listener is how a window learns that it has something to repaint: once per changed
// rectangle, and never for drawing that changes nothing.
TEST(Canvas, TellsItsListenerWhenTheChangedRectangleStopsBeingEmpty) {
    Picture16 p(20, 20, Colour::Gray);
    Canvas c(p);
    int told = 0;
    c.setChangeListener([&told] { ++told; });
    c.setPenColour(Colour::Gray);
    c.moveTo(2, 2);
    c.lineTo(17, 9);
    EXPECT_EQ(told, 0) << "nothing changed";
    c.setPenColour(Colour::Blue);
    c.lineTo(2, 2);
    c.setPixel(5, 15, Colour::Lime);
    EXPECT_EQ(told, 1) << "once for the whole changed rectangle";
    c.takeDirty();
    c.lineTo(17, 9);
    EXPECT_EQ(told, 1) << "the same path again changes nothing";
    c.setPixel(5, 16, Colour::Lime);
    EXPECT_EQ(told, 2) << "the first change after the rectangle was taken";
}
