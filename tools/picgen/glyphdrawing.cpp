#include "glyphdrawing.h"

#include <array>

namespace picgen {

using ms::Colour;
using ms::Picture16;

namespace {

struct Point {
    int x;
    int y;
};

void setPixels(Picture16& p, const auto& points, Colour c) {
    for (const Point pt : points)
        p.setPixel(pt.x, pt.y, c);
}

void fillBoxes(Picture16& p, const auto& boxes, Colour c) {
    for (const ms::PixelRect b : boxes)
        p.fillRect(b.x0, b.y0, b.x1, b.y1, c);
}

// Start glyph.
constexpr int kTriangleTop = 2;
constexpr int kTriangleLeft = 2;
constexpr std::array<int, 9> kTriangleRowWidths = {1, 2, 3, 4, 5, 4, 3, 2, 1};
constexpr std::array<Point, 6> kTriangleShadeEdge = {
    {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}};
constexpr std::array<Point, 5> kTriangleLightEdge = {{{6, 7}, {5, 8}, {4, 9}, {3, 10}, {2, 11}}};

// Program icon: the field above, the plate and the filter below.
constexpr int kIconFieldBottomRow = 15;
/// The ion path up the filter: column 6 from the bottom edge to row 11.
constexpr ms::PixelRect kIconIonPath = {6, 11, 6, 31};
/// The outer half circle, 1 px wide: it leaves the vertical path at row 11, tops out in
/// row 1 (x 14–21) and comes down at column 29 onto the plate.
constexpr std::array<ms::PixelRect, 14> kIconOuterCircle = {{
    {7, 9, 7, 10},
    {8, 7, 8, 8},
    {9, 5, 9, 6},
    {10, 4, 10, 4},
    {11, 3, 11, 3},
    {12, 2, 13, 2},
    {14, 1, 21, 1},
    {22, 2, 23, 2},
    {24, 3, 24, 3},
    {25, 4, 25, 4},
    {26, 5, 26, 6},
    {27, 7, 27, 8},
    {28, 9, 28, 10},
    {29, 11, 29, 15},
}};
/// The inner half circle: it branches off the outer one at (8, 8), tops out in row 5
/// (x 13–18) and comes down at column 25.
constexpr std::array<ms::PixelRect, 8> kIconInnerCircle = {{
    {9, 7, 10, 7},
    {11, 6, 12, 6},
    {13, 5, 18, 5},
    {19, 6, 20, 6},
    {21, 7, 22, 7},
    {23, 8, 23, 8},
    {24, 9, 24, 9},
    {25, 10, 25, 15},
}};
/// The plate: a black band with the two lines of marks the ions leave.
constexpr int kIconPlateTop = 16;
constexpr int kIconPlateBottom = 22;
constexpr int kIconPlateLeft = 9;
constexpr std::array<int, 2> kIconMarkColumns = {25, 29};
constexpr Point kIconMarkGap = {29, 21};
/// The filter channel: walls at columns 3 and 9, red field bars every 4 rows.
constexpr int kIconWallLeft = 3;
constexpr int kIconWallRight = 9;
constexpr int kIconChannelBottom = 28;
constexpr std::array<int, 4> kIconFieldBarRows = {16, 20, 24, 28};

// New glyph.
constexpr int kNewFieldBottomRow = 8;
constexpr std::array<int, 3> kNewDotRows = {1, 4, 7};
constexpr int kNewDotStep = 3;
constexpr int kNewBorderRow = 9;
constexpr int kNewExitColumn = 4;
constexpr int kNewWallLeft = 2;
constexpr int kNewWallRight = 6;
constexpr std::array<int, 3> kNewFieldBarRows = {11, 14, 17};
constexpr ms::PixelRect kNewPlate = {8, 10, 27, 13};

} // namespace

Picture16 drawStartGlyph() {
    Picture16 p(10, 13, Colour::Silver);
    for (int i = 0; i < static_cast<int>(kTriangleRowWidths.size()); ++i) {
        const int y = kTriangleTop + i;
        p.fillRect(kTriangleLeft, y,
                   kTriangleLeft + kTriangleRowWidths[static_cast<std::size_t>(i)] - 1, y,
                   Colour::Lime);
    }
    p.fillRect(1, 1, 1, 11, Colour::Gray);
    setPixels(p, kTriangleShadeEdge, Colour::Gray);
    setPixels(p, kTriangleLightEdge, Colour::White);
    return p;
}

Picture16 drawCancelGlyph() {
    Picture16 p(11, 11, Colour::Silver);
    p.fillRect(2, 2, 8, 8, Colour::Red);
    p.fillRect(1, 1, 9, 1, Colour::Gray);
    p.fillRect(1, 1, 1, 9, Colour::Gray);
    p.fillRect(9, 2, 9, 9, Colour::White);
    p.fillRect(2, 9, 9, 9, Colour::White);
    return p;
}

Picture16 drawNewGlyph() {
    Picture16 p(30, 20, Colour::Gray);
    p.fillRect(0, 0, p.width() - 1, kNewFieldBottomRow, Colour::Yellow);
    for (const int y : kNewDotRows)
        for (int x = 1; x < p.width(); x += kNewDotStep)
            p.setPixel(x, y, Colour::Green);
    p.fillRect(0, kNewBorderRow, p.width() - 1, kNewBorderRow, Colour::Black);
    p.setPixel(kNewExitColumn, kNewBorderRow, Colour::Yellow);
    const int bottom = p.height() - 1;
    p.fillRect(kNewWallLeft, kNewBorderRow + 1, kNewWallLeft, bottom, Colour::Black);
    p.fillRect(kNewWallRight, kNewBorderRow + 1, kNewWallRight, bottom, Colour::Black);
    p.fillRect(kNewWallLeft + 1, kNewBorderRow + 1, kNewWallRight - 1, bottom, Colour::Yellow);
    for (const int y : kNewFieldBarRows)
        p.fillRect(kNewWallLeft + 1, y, kNewWallRight - 1, y, Colour::Red);
    fillBoxes(p, std::array{kNewPlate}, Colour::Black);
    p.setPixel(0, bottom, Colour::White);
    return p;
}

Picture16 drawProgramIcon() {
    Picture16 p(32, 32, Colour::Silver);
    const int right = p.width() - 1;
    p.fillRect(0, 0, right, kIconFieldBottomRow, Colour::Yellow);

    p.fillRect(kIconPlateLeft, kIconPlateTop, right, kIconPlateBottom, Colour::Black);
    p.fillRect(0, kIconPlateTop, kIconWallLeft, kIconPlateTop, Colour::Black);
    for (const int x : kIconMarkColumns)
        p.fillRect(x, kIconPlateTop, x, kIconPlateBottom, Colour::Lime);
    p.setPixel(kIconMarkGap.x, kIconMarkGap.y, Colour::Black);

    p.fillRect(kIconWallLeft, kIconPlateTop, kIconWallLeft, kIconChannelBottom, Colour::Black);
    p.fillRect(kIconWallRight, kIconPlateTop, kIconWallRight, kIconChannelBottom, Colour::Black);
    p.fillRect(kIconWallLeft + 1, kIconPlateTop, kIconWallRight - 1, kIconChannelBottom,
               Colour::Yellow);
    for (const int y : kIconFieldBarRows)
        p.fillRect(kIconWallLeft + 1, y, kIconWallRight - 1, y, Colour::Red);

    fillBoxes(p, std::array{kIconIonPath}, Colour::Blue);
    fillBoxes(p, kIconOuterCircle, Colour::Blue);
    fillBoxes(p, kIconInnerCircle, Colour::Blue);
    return p;
}

} // namespace picgen
