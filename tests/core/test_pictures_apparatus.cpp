// The apparatus picture "aufbau1" and the plate "photoplatte": every element where the path
// and measuring code expects it.

#include "test_pictures_support.h"

#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace picturetest;

// Loads the picture once into a function-local static, so every test below reads the same instance
// instead of reloading it; the result of load is dereferenced without a check.
const Picture16& apparatus() {
    static const Picture16 picture = *ms::pictures::load("aufbau1");
    return picture;
}

// --- Solid elements -----------------------------------------------------------------------

struct SolidElement {
    // Describes the element; the instantiation turns it into the test's name.
    const char* name;
    // Inclusive pixel rectangles as {x0, y0, x1, y1}; a box such as {75, 273, 75, 275} is one
    // column of three pixels.
    std::vector<PixelRect> boxes;
    Colour colour;
};

// Each box must be its colour on every pixel. The exit opening at column 75, rows 273–275, is why
// the border's bottom rows and the channel's top wall are each split into boxes ending at 74 and
// starting at 76.
const std::vector<SolidElement> kSolidElements = {
    {"field border top rows", {{50, 0, 624, 1}}, Colour::Black},
    {"field border side columns", {{50, 2, 51, 272}, {623, 2, 624, 272}}, Colour::Black},
    {"field border bottom rows", {{46, 273, 74, 274}, {76, 273, 624, 274}}, Colour::Black},
    {"exit opening", {{75, 273, 75, 275}}, Colour::Yellow},
    {"top wall of the channel", {{46, 275, 74, 275}, {76, 275, 106, 275}}, Colour::Black},
    {"left plate", {{46, 273, 51, 476}}, Colour::Black},
    {"right plate", {{101, 273, 106, 476}}, Colour::Black},
    {"bottom wall of the channel", {{46, 474, 106, 476}}, Colour::Black},
    {"terminal lines", {{25, 379, 45, 381}, {107, 379, 127, 381}}, Colour::Black},
    {"minus sign", {{26, 371, 34, 373}}, Colour::Red},
    {"plus sign", {{120, 367, 122, 377}, {116, 371, 126, 373}}, Colour::Red},
    {"ion source frame",
     {{21, 477, 131, 480}, {21, 514, 131, 517}, {21, 477, 24, 517}, {128, 477, 131, 517}},
     Colour::Black},
    {"ion source interior", {{25, 481, 127, 513}}, Colour::Blue},
    {"value gap for the B2 value box", {{97, 2, 130, 18}}, Colour::Yellow},
};

class ApparatusSolid : public ::testing::TestWithParam<SolidElement> {};

// Each box is checked on its own, so a failure names the box that has a wrong pixel.
TEST_P(ApparatusSolid, HasItsColourOnEveryPixel) {
    for (const PixelRect& box : GetParam().boxes)
        EXPECT_TRUE(allOf(apparatus(), box, GetParam().colour));
}

INSTANTIATE_TEST_SUITE_P(Aufbau1, ApparatusSolid, ::testing::ValuesIn(kSolidElements),
                         [](const auto& info) { return testName(info.param.name); });

// --- Field symbols and arrows ---------------------------------------------------------------

const std::vector<int> kFieldSymbolRows = {9,   24,  40,  56,  72,  88,  104, 120, 136,
                                           152, 168, 184, 200, 216, 231, 247, 263};

/// The symbols of B2 that are drawn: all but the top row's behind the "B" and in the gap.
bool fieldSymbolDrawn(int x, int y) {
    // In the top row, column 61 lies behind the "B", and a symbol is hidden where its reach of
    // five columns overlaps the gap 97–130. For x = 91, 96 < 97, so it is drawn; for x = 106, 111
    // ≥ 97 and 101 ≤ 130, so it is hidden; for x = 136, 131 > 130, so it is drawn.
    return !(y == 9 && (x == 61 || (x + 5 >= 97 && x - 5 <= 130)));
}

TEST(Aufbau1, FieldSymbolsFillTheDeflectionField) {
    // Columns 61, 76, … 616: (616 − 61) / 15 + 1 = 38.
    const std::vector<int> columns = every15(61, 616);
    // Guards the column count, so a change in how every15 treats its end shows here and not as
    // scattered symbol failures.
    ASSERT_EQ(columns.size(), 38u);
    for (const int y : kFieldSymbolRows)
        for (const int x : columns)
            if (fieldSymbolDrawn(x, y)) {
                EXPECT_TRUE(
                    isFieldSymbol(apparatus(), x, y, Colour::Yellow, {Colour::Green, Colour::Red}));
            }
}

TEST(Aufbau1, NoSymbolBehindTheBOfTheFieldLabel) {
    // The 11 × 11 square around the hidden symbol at (61, 9) holds only the yellow field and the
    // green label, so no symbol colour may show through.
    EXPECT_TRUE(onlyColours(apparatus(), {56, 4, 66, 14}, {Colour::Yellow, Colour::Green}));
}

TEST(Aufbau1, FieldInteriorIsYellowBetweenSymbolsAndLabels) {
    std::vector<PixelRect> overlays = symbolCells(every15(61, 616), kFieldSymbolRows);
    // These are the same rectangles as the field's three pieces of lettering in kLettering: "B₂
    // =", "mTesla" and "Anzahl Teilchen".
    overlays.insert(overlays.end(), {{58, 8, 84, 22}, {139, 8, 182, 17}, {59, 63, 164, 72}});
    // The interior starts inside the two-column black border (columns 50–51 and 623–624, rows
    // 0–1), and everything not covered by a symbol cell or a label must be yellow.
    EXPECT_TRUE(colourBetween(apparatus(), {52, 2, 622, 272}, overlays, Colour::Yellow));
}

TEST(Aufbau1, ChannelHoldsThreeColumnsOfSymbolsAndThirteenArrows) {
    // Rows 283 … 463 in steps of 15 give 13 rows of symbols, one row per arrow below.
    for (const int y : every15(283, 463))
        for (const int x : {61, 76, 91})
            EXPECT_TRUE(isFieldSymbol(apparatus(), x, y, Colour::Yellow));
    // The arrows run from column 52 to 100, the channel's interior between the two plates.
    const std::vector<int> arrows = every15(290, 470);
    ASSERT_EQ(arrows.size(), 13u);
    for (const int y : arrows)
        EXPECT_TRUE(isFieldArrow(apparatus(), y, 52, 100, Colour::Yellow));
}

TEST(Aufbau1, ChannelInteriorIsYellowBetweenSymbolsAndArrows) {
    std::vector<PixelRect> overlays = symbolCells({61, 76, 91}, every15(283, 463));
    const std::vector<PixelRect> arrows = arrowCells(every15(290, 470), 52, 100);
    overlays.insert(overlays.end(), arrows.begin(), arrows.end());
    // Columns 52–100 lie between the left plate (46–51) and the right plate (101–106); rows
    // 276–473 lie between the top wall (275) and the bottom wall (474).
    EXPECT_TRUE(colourBetween(apparatus(), {52, 276, 100, 473}, overlays, Colour::Yellow));
}

// --- Lettering ----------------------------------------------------------------------------

struct Lettering {
    const char* name;
    Colour colour;
    PixelRect rect;
    int margin; ///< columns searched beside the rectangle for stray ink of the same colour
};

const std::vector<Lettering> kLettering = {
    {"B of the field label", Colour::Green, {58, 8, 64, 17}, 2},
    {"subscript 2 of the field label", Colour::Green, {67, 15, 71, 22}, 2},
    {"equals sign of the field label", Colour::Green, {78, 12, 84, 14}, 2},
    {"mTesla", Colour::Green, {139, 8, 182, 17}, 2},
    {"Anzahl Teilchen", Colour::Red, {59, 63, 164, 72}, 2},
    {"Ionenquelle", Colour::Blue, {41, 527, 114, 539}, 2},
};

class ApparatusLettering : public ::testing::TestWithParam<Lettering> {};

TEST_P(ApparatusLettering, FillsItsRectangleExactly) {
    const Lettering& l = GetParam();
    // The colour's extent inside a window grown around the rectangle must equal the rectangle, so
    // stray ink just beside the lettering widens the extent and fails.
    EXPECT_EQ(extentOf(apparatus(), l.rect.grown(l.margin, 3), l.colour), l.rect);
}

TEST_P(ApparatusLettering, LeavesWhatLiesBeneathBetweenItsStrokes) {
    const Lettering& l = GetParam();
    // Lettering whose top lies above row 275 sits in the yellow deflection field among its
    // symbols; the rest lies on the gray background.
    if (l.rect.y0 < 275)
        EXPECT_TRUE(onlyColours(apparatus(), l.rect,
                                {l.colour, Colour::Yellow, Colour::Lime, Colour::White}));
    else
        EXPECT_TRUE(onlyColours(apparatus(), l.rect, {l.colour, Colour::Gray}));
}

INSTANTIATE_TEST_SUITE_P(Aufbau1, ApparatusLettering, ::testing::ValuesIn(kLettering),
                         [](const auto& info) { return testName(info.param.name); });

TEST(Aufbau1, EqualsSignIsTwoSevenPixelBars) {
    EXPECT_TRUE(allOf(apparatus(), {78, 12, 84, 12}, Colour::Green));
    EXPECT_TRUE(allOf(apparatus(), {78, 14, 84, 14}, Colour::Green));
    // The expected x1 of 77, one column left of the search start, stands for no green in row 13,
    // as the failure message says; it keeps the two bars apart.
    EXPECT_EQ(extentOf(apparatus(), {78, 13, 84, 13}, Colour::Green).x1, 77) << "row 13 has green";
}

TEST(Aufbau1, CapitalsAreTenAndSmallLettersSevenPixelsHigh) {
    // "mTesla": T and l reach the top row 8, m, e, s and a start at row 11.
    EXPECT_EQ(extentOf(apparatus(), {139, 6, 148, 19}, Colour::Green),
              (PixelRect{139, 11, 148, 17}));
    // "Ionenquelle": the descender of q reaches row 539, the capital I spans rows 527–536.
    EXPECT_EQ(extentOf(apparatus(), {41, 520, 42, 545}, Colour::Blue),
              (PixelRect{41, 527, 42, 536}));
}

TEST(Aufbau1, EverythingElseIsGray) {
    // The rectangles are the bounding boxes of the field, filter, terminal lines, signs, ion
    // source and "Ionenquelle"; every pixel outside all of them must be gray.
    EXPECT_TRUE(backgroundOutside(apparatus(),
                                  {{50, 0, 624, 274},
                                   {46, 273, 106, 476},
                                   {25, 379, 45, 381},
                                   {107, 379, 127, 381},
                                   {26, 371, 34, 373},
                                   {116, 367, 126, 377},
                                   {21, 477, 131, 517},
                                   {41, 527, 114, 539}},
                                  Colour::Gray));
}

// --- Where the program's controls lie over the drawing ------------------------------------

struct ControlPlace {
    const char* control;
    PixelRect rect;
    // Checked pixel by pixel over the whole rectangle, border rows and columns included.
    std::vector<Colour> drawing; ///< the only colours the drawing has there
};

// Each control covers only plain background, so nothing drawn is hidden beneath it. The B2 value
// box (100–124, 7–17) lies inside the yellow value gap (97–130, 2–18). The plate rectangle 125–624
// × 275–354 is 500 × 80 pixels, the size of "photoplatte".
const std::vector<ControlPlace> kControlPlaces = {
    {"B2 value box Edit5 in the plain value gap", {100, 7, 124, 17}, {Colour::Yellow}},
    {"ion number box Edit1 on the field after the label",
     {172, 62, 196, 78},
     {Colour::Yellow, Colour::Lime, Colour::White}},
    {"scroll bar on the third row of symbols",
     {60, 32, 180, 48},
     {Colour::Yellow, Colour::Lime, Colour::White}},
    {"plate Image2 right of the filter", {125, 275, 624, 354}, {Colour::Gray}},
    {"substance box Edit10 in the source box", {28, 488, 124, 508}, {Colour::Blue}},
    {"field value Label31", {116, 392, 179, 404}, {Colour::Gray}},
    {"field value Label32", {116, 408, 177, 420}, {Colour::Gray}},
    {"distance line below the plate", {180, 356, 596, 376}, {Colour::Gray}},
    {"portrait with its frame", {184, 385, 268, 500}, {Colour::Gray}},
    {"name box Memo6", {204, 508, 260, 536}, {Colour::Gray}},
    {"evaluation boxes", {272, 380, 620, 540}, {Colour::Gray}},
};

class ApparatusControlPlace : public ::testing::TestWithParam<ControlPlace> {};

TEST_P(ApparatusControlPlace, DrawingLeavesItsPlace) {
    const ControlPlace& c = GetParam();
    for (int y = c.rect.y0; y <= c.rect.y1; ++y)
        for (int x = c.rect.x0; x <= c.rect.x1; ++x) {
            const Colour got = apparatus().pixel(x, y);
            // ASSERT stops at the first wrong pixel, so a misplaced region reports one coordinate
            // instead of one failure per pixel.
            ASSERT_NE(std::find(c.drawing.begin(), c.drawing.end(), got), c.drawing.end())
                << "(" << x << ", " << y << ") is " << code(got);
        }
}

INSTANTIATE_TEST_SUITE_P(Aufbau1, ApparatusControlPlace, ::testing::ValuesIn(kControlPlaces),
                         [](const auto& info) { return testName(info.param.control); });

// --- Anchors: the numbers of the path and measuring code ------------------------------------

struct Anchor {
    const char* meaning;
    int x;
    int y;
    Colour colour;
};

// Pixels the path and measuring code uses as fixed points. The filter origin at row 475 sits in
// the middle of the three-row bottom wall (474–476), the exit at row 275 is the opening's lowest
// row, and columns 49 and 101 are where a bent path stops inside a plate.
const std::vector<Anchor> kAnchors = {
    {"stub start 75 490 inside the blue source box", 75, 490, Colour::Blue},
    {"filter origin 75 475 in the bottom wall", 75, 475, Colour::Black},
    {"bottom wall above the origin", 75, 474, Colour::Black},
    {"bottom wall below the origin", 75, 476, Colour::Black},
    {"channel just above the bottom wall", 75, 473, Colour::Yellow},
    {"exit row 275 is the opening s lowest pixel", 75, 275, Colour::Yellow},
    {"wall left of the opening", 74, 275, Colour::Black},
    {"wall right of the opening", 76, 275, Colour::Black},
    {"field above the opening", 75, 272, Colour::Yellow},
    {"stop column 49 inside the left plate", 49, 400, Colour::Black},
    {"channel column 52 next to the left plate", 52, 400, Colour::Yellow},
    {"stop column 101 first column of the right plate", 101, 400, Colour::Black},
    {"channel column 100 next to the right plate", 100, 400, Colour::Yellow},
    {"plate right end meets the field s right border", 624, 274, Colour::Black},
    {"plate left column 125 is gray below the field", 125, 275, Colour::Gray},
};

class ApparatusAnchor : public ::testing::TestWithParam<Anchor> {};

TEST_P(ApparatusAnchor, LiesOnTheDrawnElement) {
    EXPECT_EQ(code(apparatus().pixel(GetParam().x, GetParam().y)), code(GetParam().colour));
}

INSTANTIATE_TEST_SUITE_P(Aufbau1, ApparatusAnchor, ::testing::ValuesIn(kAnchors),
                         [](const auto& info) { return testName(info.param.meaning); });

// The straight path at the pass speed runs up column 75, so it can leave the channel only through
// this opening.
TEST(Aufbau1, StraightPathFromTheOriginPassesTheOneExitOpening) {
    // Column 75 is open from the channel into the field; its neighbours are walled, and the
    // wall between channel and field has no other gap.
    EXPECT_TRUE(allOf(apparatus(), {75, 273, 75, 275}, Colour::Yellow));
    for (const int x : {74, 76})
        EXPECT_TRUE(allOf(apparatus(), {x, 273, x, 275}, Colour::Black));
    // In rows 273 and 274, across the whole width from 46 to 624, the only yellow pixel is column
    // 75, so the border has no second gap.
    for (const int row : {273, 274})
        EXPECT_EQ(extentOf(apparatus(), {46, row, 624, row}, Colour::Yellow),
                  (PixelRect{75, row, 75, row}));
}

// --- The plate ------------------------------------------------------------------------------

TEST(Photoplatte, IsBlackWithALimeBorder) {
    // Loaded separately from the apparatus; its 500 × 80 size matches the plate rectangle under
    // the controls above.
    const Picture16 plate = *ms::pictures::load("photoplatte");
    ASSERT_EQ(plate.width(), 500);
    ASSERT_EQ(plate.height(), 80);
    // The four edges are one-pixel lime lines; rows 0 and 79 and columns 0 and 499 cover the
    // corners twice.
    EXPECT_TRUE(allOf(plate, {0, 0, 499, 0}, Colour::Lime));
    EXPECT_TRUE(allOf(plate, {0, 79, 499, 79}, Colour::Lime));
    EXPECT_TRUE(allOf(plate, {0, 0, 0, 79}, Colour::Lime));
    EXPECT_TRUE(allOf(plate, {499, 0, 499, 79}, Colour::Lime));
    // The interior, inset by one pixel on every side, must be black throughout.
    EXPECT_TRUE(allOf(plate, {1, 1, 498, 78}, Colour::Black));
}

} // namespace
