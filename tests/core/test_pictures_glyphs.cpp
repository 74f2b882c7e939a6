// The three button glyphs and the program icon, pixel by pixel.

#include "test_pictures_support.h"

#include "bmpcodec.h"
#include "floodfill.h"
#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace picturetest;

// A named group of inclusive rectangles painted in one colour.
struct Element {
    const char* name;
    std::vector<PixelRect> boxes;
    Colour colour;
};

/// A glyph's elements in drawing order (later ones lie over earlier ones) and the colour of
/// everything not covered.
struct GlyphCase {
    std::string glyph;
    int width;
    int height;
    Colour background;
    std::vector<Element> elements;
};

// A rectangle covering only the pixel (x, y).
PixelRect pixel(int x, int y) {
    return {x, y, x, y};
}

// Dots sit at columns 1, 4, …, 28 on each of rows 1, 4 and 7: ten dots a row, thirty in all.
std::vector<PixelRect> newGlyphDots() {
    std::vector<PixelRect> dots;
    for (const int y : {1, 4, 7})
        for (int x = 1; x <= 28; x += 3)
            dots.push_back(pixel(x, y));
    return dots;
}

// Order matters where elements overlap. In "new" the exit pixel turns (4, 9) of the black row
// yellow, the red field rows overwrite the channel inside, and the white pixel replaces the gray
// at (0, 19). In "cancel" the gray row 1 keeps (9, 1), because the white column starts at row 2.
const std::vector<GlyphCase> kGlyphs = {
    {"start",
     10,
     13,
     Colour::Silver,
     {
         {"triangle, widths 1 2 3 4 5 4 3 2 1 from x 2",
          {{2, 2, 2, 2},
           {2, 3, 3, 3},
           {2, 4, 4, 4},
           {2, 5, 5, 5},
           {2, 6, 6, 6},
           {2, 7, 5, 7},
           {2, 8, 4, 8},
           {2, 9, 3, 9},
           {2, 10, 2, 10}},
          Colour::Lime},
         {"gray edge on column 1 and the upper slant",
          {{1, 1, 1, 11},
           pixel(2, 1),
           pixel(3, 2),
           pixel(4, 3),
           pixel(5, 4),
           pixel(6, 5),
           pixel(7, 6)},
          Colour::Gray},
         {"white edge on the lower slant",
          {pixel(6, 7), pixel(5, 8), pixel(4, 9), pixel(3, 10), pixel(2, 11)},
          Colour::White},
     }},
    {"cancel",
     11,
     11,
     Colour::Silver,
     {
         {"red square", {{2, 2, 8, 8}}, Colour::Red},
         {"gray edge on row 1 and column 1", {{1, 1, 9, 1}, {1, 1, 1, 9}}, Colour::Gray},
         {"white edge on column 9 and row 9", {{9, 2, 9, 9}, {2, 9, 9, 9}}, Colour::White},
     }},
    {"new",
     30,
     20,
     Colour::Gray,
     {
         {"field", {{0, 0, 29, 8}}, Colour::Yellow},
         {"dark green dots in rows 1 4 7", newGlyphDots(), Colour::Green},
         {"black row 9", {{0, 9, 29, 9}}, Colour::Black},
         {"exit pixel", {pixel(4, 9)}, Colour::Yellow},
         {"channel walls", {{2, 10, 2, 19}, {6, 10, 6, 19}}, Colour::Black},
         {"channel inside", {{3, 10, 5, 19}}, Colour::Yellow},
         {"red field rows", {{3, 11, 5, 11}, {3, 14, 5, 14}, {3, 17, 5, 17}}, Colour::Red},
         {"plate", {{8, 10, 27, 13}}, Colour::Black},
         {"transparent bottom-left pixel", {pixel(0, 19)}, Colour::White},
     }},
};

/// The picture the elements describe, painted in order onto the background.
Picture16 expected(const GlyphCase& g) {
    // Starts from the background and paints each element's boxes in list order, so later boxes
    // overwrite earlier ones.
    Picture16 p(g.width, g.height, g.background);
    for (const Element& e : g.elements)
        for (const PixelRect& b : e.boxes)
            p.fillRect(b.x0, b.y0, b.x1, b.y1, e.colour);
    return p;
}

::testing::AssertionResult samePixels(const Picture16& got, const Picture16& want) {
    // Sizes are compared first, so the pixel loop below never reads outside got.
    if (got.width() != want.width() || got.height() != want.height())
        return ::testing::AssertionFailure()
               << "size " << got.width() << " x " << got.height() << ", expected " << want.width()
               << " x " << want.height();
    // Reports only the first differing pixel, scanning rows from the top left.
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << code(got.pixel(x, y))
                       << ", expected " << code(want.pixel(x, y));
    return ::testing::AssertionSuccess();
}

class Glyph : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(Glyph, IsExactlyItsElements) {
    // An unknown glyph gives an empty result, which the assertion turns into a failure.
    const auto glyph = ms::pictures::loadGlyph(GetParam().glyph);
    ASSERT_TRUE(glyph);
    EXPECT_TRUE(samePixels(*glyph, expected(GetParam())));
}

TEST_P(Glyph, BottomLeftColourOccursOnlyWhereNothingIsDrawn) {
    // The button draws every pixel of the bottom-left pixel's colour transparent.
    const auto glyph = ms::pictures::loadGlyph(GetParam().glyph);
    ASSERT_TRUE(glyph);
    // For start, (0, 12) is the silver background, and so is (0, 10) for cancel. For new, the
    // bottom-left pixel is the white one painted at (0, 19).
    const Colour transparent = glyph->pixel(0, glyph->height() - 1);
    // When the transparent colour is the background, no element may use that colour, or the
    // element would disappear on the button.
    if (transparent == GetParam().background) {
        for (const Element& e : GetParam().elements)
            EXPECT_NE(code(e.colour), code(transparent)) << e.name;
    } else {
        // Otherwise the transparent colour's extent over the whole glyph must shrink to the single
        // bottom-left pixel, so the colour occurs nowhere else.
        EXPECT_EQ(extentOf(*glyph, {0, 0, glyph->width() - 1, glyph->height() - 1}, transparent),
                  (PixelRect{0, glyph->height() - 1, 0, glyph->height() - 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphs, Glyph, ::testing::ValuesIn(kGlyphs),
                         [](const auto& info) { return testName(info.param.glyph); });

// --- The program icon -----------------------------------------------------------------------

Picture16 icon() {
    const auto bytes = ms::pictures::resource("mainicon.ico");
    const auto decoded = ms::pictures::decodeIcon4(bytes);
    // A failed decode gives an empty picture, which then fails the size assertions instead of
    // being dereferenced.
    return decoded ? *decoded : Picture16();
}

TEST(ProgramIcon, LowerPartIsThePlateAndTheFilterChannel) {
    // Painted in order, the red bars cover the channel inside on rows 16, 20, 24 and 28, and the
    // blue path down column 6 crosses both. The plate band keeps (29, 21) black, where the right
    // lime line has its gap.
    const GlyphCase lowerPart{
        "icon",
        32,
        32,
        Colour::Silver,
        {
            {"plate band, also black at x 0-3 in row 16",
             {{9, 16, 31, 22}, {0, 16, 3, 16}},
             Colour::Black},
            {"lines of marks, the right one with a gap in row 21",
             {{25, 16, 25, 22}, {29, 16, 29, 20}, {29, 22, 29, 22}},
             Colour::Lime},
            {"channel walls", {{3, 16, 3, 28}, {9, 16, 9, 28}}, Colour::Black},
            {"channel inside", {{4, 16, 8, 28}}, Colour::Yellow},
            {"red bars",
             {{4, 16, 8, 16}, {4, 20, 8, 20}, {4, 24, 8, 24}, {4, 28, 8, 28}},
             Colour::Red},
            {"ion path from the bottom edge", {{6, 16, 6, 31}}, Colour::Blue},
        }};
    const Picture16 got = icon();
    ASSERT_EQ(got.width(), 32);
    ASSERT_EQ(got.height(), 32);
    const Picture16 want = expected(lowerPart);
    // Only rows 16–31 are compared here; the upper field is checked by the tests below.
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(code(got.pixel(x, y)), code(want.pixel(x, y)))
                << "(" << x << ", " << y << ")";
}

TEST(ProgramIcon, FieldHoldsTwoBlueHalfCircles) {
    const Picture16 p = icon();
    ASSERT_EQ(p.width(), 32);
    // The upper half, rows 0–15, holds nothing but yellow field and blue curves.
    EXPECT_TRUE(onlyColours(p, {0, 0, 31, 15}, {Colour::Yellow, Colour::Blue}));
    const std::vector<Element> blue = {
        {"vertical path up to row 11", {{6, 11, 6, 15}}, Colour::Blue},
        {"outer circle's top in row 1", {{14, 1, 21, 1}}, Colour::Blue},
        {"outer circle coming down at x 29", {{29, 11, 29, 15}}, Colour::Blue},
        {"inner circle's branch point", {pixel(8, 8)}, Colour::Blue},
        {"inner circle's top in row 5", {{13, 5, 18, 5}}, Colour::Blue},
        {"inner circle coming down at x 25", {{25, 10, 25, 15}}, Colour::Blue},
    };
    for (const Element& e : blue)
        for (const PixelRect& b : e.boxes)
            EXPECT_TRUE(allOf(p, b, e.colour)) << e.name;
}

TEST(ProgramIcon, HalfCirclesAreOnePixelCurvesFromThePathToThePlate) {
    const Picture16 p = icon();
    ASSERT_EQ(p.width(), 32);
    // Pixels outside the picture count as not blue, so the reachability search can step past the
    // edges.
    const auto blue = [&](int x, int y) {
        return p.contains(x, y) && p.pixel(x, y) == Colour::Blue;
    };
    // The outer circle leaves the vertical path at row 11: above it column 6 is not blue.
    EXPECT_FALSE(blue(6, 10));
    // Over rows 0–1 across the full width, blue must lie only in row 1 at x 14–21, which leaves
    // row 0 empty.
    EXPECT_EQ(extentOf(p, {0, 0, 31, 1}, Colour::Blue), (PixelRect{14, 1, 21, 1}))
        << "outer top in row 1";
    // The blue in columns 12–19, rows 2–5 spans exactly columns 12–18 and all four rows, so column
    // 19 there is empty.
    EXPECT_EQ(extentOf(p, {12, 2, 19, 5}, Colour::Blue), (PixelRect{12, 2, 18, 5}));
    // Narrowing to columns 13–18, rows 3–5 leaves blue only in row 5, the inner top, so rows 3 and
    // 4 there are empty.
    EXPECT_EQ(extentOf(p, {13, 3, 18, 5}, Colour::Blue), (PixelRect{13, 5, 18, 5}))
        << "inner top in row 5";
    // 1 px wide: no 2 × 2 block of blue anywhere.
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            EXPECT_FALSE(blue(x, y) && blue(x + 1, y) && blue(x, y + 1) && blue(x + 1, y + 1))
                << "(" << x << ", " << y << ")";
    // Each curve is connected: from the path at (6, 11) both landing points are reached
    // through 8-neighbours within the field.
    const std::set<testsupport::Pixel> seen =
        testsupport::reachable({6, 11}, [&](int x, int y) { return y <= 15 && blue(x, y); });
    // The predicate stops the search at row 15, so the black plate below cannot link the curves.
    EXPECT_TRUE(seen.count({29, 15})) << "outer circle reaches the plate at column 29";
    EXPECT_TRUE(seen.count({25, 15})) << "inner circle reaches the plate at column 25";
}

} // namespace
