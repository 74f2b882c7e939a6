// The four filter pictures: the filter and ion source of "aufbau1" shifted 250 rows up, a
// frame, the labels of the filter window's values, and the field elements that tell the
// four apart.

#include "test_pictures_support.h"

#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace picturetest;

const std::vector<std::string> kFilterPictures = {"filter", "filterohnebfeld", "filterohneelfeld",
                                                  "filterohnefeld"};

// Loads each picture once and keeps it in a function-local map for the rest of the run. Returned
// references stay valid because std::map never moves its nodes on insertion.
const Picture16& filterPicture(const std::string& name) {
    static std::map<std::string, Picture16> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, *ms::pictures::load(name)).first;
    return it->second;
}

// --- Elements common to all four ------------------------------------------------------------

struct SolidElement {
    // A named set of inclusive pixel rectangles that must all hold the one colour.
    const char* name;
    std::vector<PixelRect> boxes;
    Colour colour;
};

// Coordinates are inclusive x0, y0, x1, y1 in the 200 × 300 picture. The black frame runs along
// columns 0 and 198 and rows 0 and 298, which leaves column 199 and row 299 gray outside it. The
// top wall's two segments, 46–74 and 76–106, leave column 75 as the yellow exit opening.
const std::vector<SolidElement> kCommonElements = {
    {"frame",
     {{0, 0, 198, 0}, {0, 298, 198, 298}, {0, 0, 0, 298}, {198, 0, 198, 298}},
     Colour::Black},
    {"column 199 and row 299 outside the frame",
     {{199, 0, 199, 299}, {0, 299, 199, 299}},
     Colour::Gray},
    {"top wall", {{46, 23, 74, 25}, {76, 23, 106, 25}}, Colour::Black},
    {"exit opening", {{75, 23, 75, 25}}, Colour::Yellow},
    {"left plate", {{46, 23, 51, 226}}, Colour::Black},
    {"right plate", {{101, 23, 106, 226}}, Colour::Black},
    {"bottom wall", {{46, 224, 106, 226}}, Colour::Black},
    {"terminal lines", {{25, 129, 45, 131}, {107, 129, 127, 131}}, Colour::Black},
    {"ion source frame",
     {{21, 227, 131, 230}, {21, 264, 131, 267}, {21, 227, 24, 267}, {128, 227, 131, 267}},
     Colour::Black},
    {"ion source interior", {{25, 231, 127, 263}}, Colour::Blue},
    {"E value box Edit4 between E and V m", {{128, 38, 152, 54}}, Colour::Gray},
    {"B value box Edit3 between B and mT", {{128, 75, 160, 91}}, Colour::Gray},
    {"speed box Edit1 between v and the unit", {{136, 162, 152, 178}}, Colour::Gray},
    {"boxes m mass number and Nukl in the source box",
     {{32, 240, 48, 256}, {56, 241, 80, 253}, {88, 240, 120, 256}},
     Colour::Blue},
};

struct CommonCase {
    std::string picture;
    SolidElement element;
};

// Crosses every picture with every element: 4 × 14 = 56 cases, each run as its own test.
std::vector<CommonCase> commonCases() {
    std::vector<CommonCase> cases;
    for (const std::string& picture : kFilterPictures)
        for (const SolidElement& element : kCommonElements)
            cases.push_back({picture, element});
    return cases;
}

class FilterCommon : public ::testing::TestWithParam<CommonCase> {};

TEST_P(FilterCommon, HasItsColourOnEveryPixel) {
    // EXPECT keeps checking the remaining boxes after one fails.
    for (const PixelRect& box : GetParam().element.boxes)
        EXPECT_TRUE(allOf(filterPicture(GetParam().picture), box, GetParam().element.colour));
}

INSTANTIATE_TEST_SUITE_P(FilterPictures, FilterCommon, ::testing::ValuesIn(commonCases()),
                         [](const auto& info) {
                             // Case names join the picture and the element, so a failure names
                             // both.
                             return testName(info.param.picture + " " + info.param.element.name);
                         });

// --- Lettering, the same in all four -------------------------------------------------------

struct Lettering {
    const char* name;
    Colour colour;
    PixelRect rect;
    int margin; ///< columns searched beside the rectangle; 0 where letters stand close
};

// Single letters use margin 0 because a wider search would reach the next letter of the same
// colour. For example, "E" ends at 117 and "=" starts at 119. Whole labels use 2, so stray pixels
// of their colour just beside them would show.
const std::vector<Lettering> kLettering = {
    {"Ionenquelle", Colour::Blue, {41, 277, 114, 289}, 2},
    {"E of E=", Colour::Red, {112, 39, 117, 48}, 0},
    {"E= as a whole", Colour::Red, {112, 39, 125, 48}, 2},
    {"V m", Colour::Red, {156, 39, 179, 48}, 2},
    {"B of B=", Colour::Lime, {113, 76, 119, 85}, 0},
    {"B= as a whole", Colour::Lime, {113, 76, 127, 85}, 2},
    {"m of mT", Colour::Lime, {166, 80, 175, 85}, 0},
    {"T of mT", Colour::Lime, {177, 78, 182, 85}, 0},
    {"mT as a whole", Colour::Lime, {166, 78, 182, 85}, 2},
    {"v of v=", Colour::Blue, {112, 166, 118, 172}, 0},
    {"v= as a whole", Colour::Blue, {112, 166, 125, 172}, 2},
    {"dot of the speed unit", Colour::Blue, {155, 168, 156, 169}, 0},
    {"1 of the speed unit", Colour::Blue, {158, 165, 161, 172}, 0},
    {"0 of the speed unit", Colour::Blue, {164, 165, 168, 172}, 0},
    {"superscript 3 of the speed unit", Colour::Blue, {169, 158, 172, 164}, 0},
    {"m of the speed unit", Colour::Blue, {174, 166, 183, 172}, 0},
    {"slash of the speed unit", Colour::Blue, {185, 163, 188, 172}, 0},
    {"s of the speed unit", Colour::Blue, {189, 166, 194, 172}, 0},
    {"speed unit as a whole", Colour::Blue, {155, 158, 194, 172}, 2},
};

struct LetteringCase {
    std::string picture;
    Lettering lettering;
};

// 4 pictures × 19 labels gives 76 cases.
std::vector<LetteringCase> letteringCases() {
    std::vector<LetteringCase> cases;
    for (const std::string& picture : kFilterPictures)
        for (const Lettering& l : kLettering)
            cases.push_back({picture, l});
    return cases;
}

class FilterLettering : public ::testing::TestWithParam<LetteringCase> {};

TEST_P(FilterLettering, FillsItsRectangleExactlyOnGray) {
    const Picture16& p = filterPicture(GetParam().picture);
    const Lettering& l = GetParam().lettering;
    // The search area is the rectangle grown by l.margin and by 3. The extent of the label colour
    // found there must equal the rectangle, so the letters reach each of its edges and nothing of
    // that colour lies just outside.
    EXPECT_EQ(extentOf(p, l.rect.grown(l.margin, 3), l.colour), l.rect);
    // Inside the rectangle only the label colour and the gray background may occur.
    EXPECT_TRUE(onlyColours(p, l.rect, {l.colour, Colour::Gray}));
}

INSTANTIATE_TEST_SUITE_P(FilterPictures, FilterLettering, ::testing::ValuesIn(letteringCases()),
                         [](const auto& info) {
                             return testName(info.param.picture + " " + info.param.lettering.name);
                         });

// Two one-row bars from x0 to x1, at upperRow and at upperRow + 2, with the row between them gray.
struct EqualsSign {
    const char* name;
    Colour colour;
    int x0;
    int x1;
    int upperRow;
};

const std::vector<EqualsSign> kEqualsSigns = {
    {"E=", Colour::Red, 119, 125, 43},
    {"B=", Colour::Lime, 121, 127, 80},
    {"v=", Colour::Blue, 119, 125, 167},
};

// For "E=" that means red rows 43 and 45 and gray row 44 across columns 119–125, inside the
// 112–125 × 39–48 rectangle of the whole label.
TEST(FilterPictures, EqualsSignsAreTwoBarsWithAGapRow) {
    for (const std::string& picture : kFilterPictures)
        for (const EqualsSign& e : kEqualsSigns) {
            SCOPED_TRACE(picture + " " + e.name);
            const Picture16& p = filterPicture(picture);
            EXPECT_TRUE(allOf(p, {e.x0, e.upperRow, e.x1, e.upperRow}, e.colour));
            EXPECT_TRUE(allOf(p, {e.x0, e.upperRow + 1, e.x1, e.upperRow + 1}, Colour::Gray));
            EXPECT_TRUE(allOf(p, {e.x0, e.upperRow + 2, e.x1, e.upperRow + 2}, e.colour));
        }
}

TEST(FilterPictures, MOfVPerMetreIsASmallLetter) {
    // "m", 10 px wide as in the other unit labels, ends "V/m" at x 179 and spans rows 42–48.
    for (const std::string& picture : kFilterPictures)
        EXPECT_EQ(extentOf(filterPicture(picture), {170, 36, 179, 51}, Colour::Red),
                  (PixelRect{170, 42, 179, 48}))
            << picture;
}

// --- What tells the four apart ---------------------------------------------------------------

struct FieldElements {
    std::string picture;
    bool symbols;
    bool arrows;
    bool signs;
};

// filter has symbols, arrows and signs; filterohnebfeld drops the symbols; filterohneelfeld keeps
// only the symbols; filterohnefeld has none.
const std::vector<FieldElements> kFieldElements = {
    {"filter", true, true, true},
    {"filterohnebfeld", false, true, true},
    {"filterohneelfeld", true, false, false},
    {"filterohnefeld", false, false, false},
};

class FilterFields : public ::testing::TestWithParam<FieldElements> {};

TEST_P(FilterFields, ChannelShowsExactlyTheFieldsSwitchedOn) {
    const FieldElements& f = GetParam();
    const Picture16& p = filterPicture(f.picture);
    // Each list has thirteen rows: 33, 48, …, 213 for symbols and 40, 55, …, 220 for arrows, since
    // 180 / 15 + 1 = 13. The asserts catch a changed step or end.
    const std::vector<int> symbolRows = every15(33, 213);
    const std::vector<int> arrowRows = every15(40, 220);
    ASSERT_EQ(symbolRows.size(), 13u);
    ASSERT_EQ(arrowRows.size(), 13u);
    std::vector<PixelRect> overlays;
    // Symbols stand in the three columns 61, 76 and 91 on each symbol row, 39 in all.
    if (f.symbols) {
        for (const int y : symbolRows)
            for (const int x : {61, 76, 91})
                EXPECT_TRUE(isFieldSymbol(p, x, y, Colour::Yellow));
        // The cells of drawn symbols and arrows are gathered so the final check can leave them
        // out.
        overlays = symbolCells({61, 76, 91}, symbolRows);
    }
    if (f.arrows) {
        for (const int y : arrowRows)
            EXPECT_TRUE(isFieldArrow(p, y, 52, 100, Colour::Yellow));
        const std::vector<PixelRect> arrows = arrowCells(arrowRows, 52, 100);
        overlays.insert(overlays.end(), arrows.begin(), arrows.end());
    }
    // The channel interior, columns 52–100 by rows 26–223, is checked against yellow with the
    // gathered cells passed along. For filterohnefeld the list is empty.
    EXPECT_TRUE(colourBetween(p, {52, 26, 100, 223}, overlays, Colour::Yellow));
}

TEST_P(FilterFields, PlatesCarrySignsOnlyWithTheElectricField) {
    const FieldElements& f = GetParam();
    const Picture16& p = filterPicture(f.picture);
    // Without the electric field the sign pixels must be gray, the background colour, at the same
    // places.
    const Colour sign = f.signs ? Colour::Red : Colour::Gray;
    EXPECT_TRUE(allOf(p, {26, 121, 34, 123}, sign)) << "minus";
    // The plus is a cross: a vertical bar in columns 120–122 over rows 117–127, and a horizontal
    // bar over columns 116–126 in rows 121–123.
    EXPECT_TRUE(allOf(p, {120, 117, 122, 127}, sign)) << "plus, vertical bar";
    EXPECT_TRUE(allOf(p, {116, 121, 126, 123}, sign)) << "plus, horizontal bar";
}

TEST_P(FilterFields, EverythingElseIsGray) {
    // Lists every rectangle that holds something drawn. One box, 46–106 × 23–226, covers the
    // walls, plates and channel, and one, 116–126 × 117–127, covers the whole plus. Every pixel
    // outside all of them must be gray.
    EXPECT_TRUE(backgroundOutside(filterPicture(GetParam().picture),
                                  {{0, 0, 198, 0},
                                   {0, 298, 198, 298},
                                   {0, 0, 0, 298},
                                   {198, 0, 198, 298},
                                   {46, 23, 106, 226},
                                   {25, 129, 45, 131},
                                   {107, 129, 127, 131},
                                   {26, 121, 34, 123},
                                   {116, 117, 126, 127},
                                   {21, 227, 131, 267},
                                   {41, 277, 114, 289},
                                   {112, 39, 125, 48},
                                   {156, 39, 179, 48},
                                   {113, 76, 127, 85},
                                   {166, 78, 182, 85},
                                   {112, 166, 125, 172},
                                   {155, 158, 194, 172}},
                                  Colour::Gray));
}

INSTANTIATE_TEST_SUITE_P(FilterPictures, FilterFields, ::testing::ValuesIn(kFieldElements),
                         [](const auto& info) { return testName(info.param.picture); });

TEST(FilterPictures, ShowTheApparatusFilterShiftedUp250Rows) {
    // Rows 276–517 map to filter rows 26–267, from just below the top wall (23–25) to the bottom
    // of the ion source frame (264–267). The assertion stops at the first differing pixel.
    const Picture16 apparatus = *ms::pictures::load("aufbau1");
    const Picture16& filter = filterPicture("filter");
    // The channel below its top wall, the plates, the terminals, the signs and the source
    // box (rows 276–517 of "aufbau1", columns 2–109, left of the labels) are the same pixels.
    for (int y = 276; y <= 517; ++y)
        for (int x = 2; x <= 109; ++x)
            ASSERT_EQ(code(filter.pixel(x, y - 250)), code(apparatus.pixel(x, y)))
                << x << ", " << y;
}

// Single pixels serve as reference points: row 225 is the middle of the bottom wall (224–226), row
// 25 is the lowest row of the opening (23–25), and columns 49 and 101 lie inside the left (46–51)
// and right (101–106) plates.
TEST(FilterPictures, PathOriginAndExitAnchors) {
    const Picture16& p = filterPicture("filter");
    EXPECT_EQ(code(p.pixel(75, 225)), code(Colour::Black))
        << "origin in the bottom wall's middle row";
    EXPECT_EQ(code(p.pixel(75, 25)), code(Colour::Yellow))
        << "row 25 is the opening's lowest pixel";
    EXPECT_EQ(code(p.pixel(49, 120)), code(Colour::Black))
        << "stop column 49 inside the left plate";
    EXPECT_EQ(code(p.pixel(101, 120)), code(Colour::Black)) << "stop column 101 in the right plate";
}

} // namespace
