// Looking up the built-in pictures, and the files they are stored in.

#include "test_pictures_support.h"

#include "bmpcodec.h"
#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using ms::Colour;
using ms::Picture16;
using picturetest::testName;
namespace mp = ms::pictures;

// Name, width and height of a picture the library must provide.
struct Named {
    std::string name;
    int width;
    int height;
};

const std::vector<Named> kNamedPictures = {
    {"aufbau1", 625, 550},         {"photoplatte", 500, 80},       {"filter", 200, 300},
    {"filterohnebfeld", 200, 300}, {"filterohneelfeld", 200, 300}, {"filterohnefeld", 200, 300},
};

class NamedPicture : public ::testing::TestWithParam<Named> {};

TEST_P(NamedPicture, LoadsWithItsSize) {
    const auto p = mp::load(GetParam().name);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), GetParam().width);
    EXPECT_EQ(p->height(), GetParam().height);
}

// The first copy is changed by a diagonal line and then a full fill. The second load must equal
// the snapshot taken before, so each load hands out an independent picture.
TEST_P(NamedPicture, DrawingOnALoadedCopyNeverChangesTheNextLoad) {
    auto first = mp::load(GetParam().name);
    ASSERT_TRUE(first);
    const Picture16 clean = *first;
    ms::Canvas canvas(*first);
    canvas.setPenColour(Colour::Blue);
    canvas.moveTo(0, 0);
    canvas.lineTo(first->width() - 1, first->height() - 1);
    first->fill(Colour::Fuchsia);
    const auto second = mp::load(GetParam().name);
    ASSERT_TRUE(second);
    EXPECT_TRUE(*second == clean);
}

TEST_P(NamedPicture, NameIgnoresCase) {
    std::string upper = GetParam().name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    // Mixed case raises only the first letter, for example "Filter".
    std::string mixed = GetParam().name;
    mixed[0] = static_cast<char>(std::toupper(mixed[0]));
    const auto reference = mp::load(GetParam().name);
    ASSERT_TRUE(reference);
    for (const std::string& name : {upper, mixed}) {
        const auto p = mp::load(name);
        ASSERT_TRUE(p) << name;
        EXPECT_TRUE(*p == *reference) << name;
    }
}

TEST_P(NamedPicture, IsStoredAsA4BitBottomUpBitmapWithTheStandardPalette) {
    const auto bytes = mp::resource(GetParam().name + ".bmp");
    // 118 bytes cover the header and palette, so every fixed-offset read below stays inside the
    // buffer.
    ASSERT_GE(bytes.size(), 118u);
    // Reads little-endian 16-bit values; u32 joins two of them, the low half first.
    const auto u16 = [&](std::size_t at) {
        return bytes[at] | (bytes[at + 1] << 8);
    };
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    };
    // Row size in bytes is width × 4 bits rounded up to whole 32-bit words. For width 625: (2500 +
    // 31) / 32 = 79 words, 316 bytes. For 500: 63 words, 252 bytes. For 200: 25 words, 100 bytes.
    const std::uint32_t stride = (static_cast<std::uint32_t>(GetParam().width) * 4 + 31) / 32 * 4;
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(u32(2), bytes.size()) << "file size";
    EXPECT_EQ(u32(10), 14u + 40u + 64u) << "pixels follow the 16-entry palette";
    EXPECT_EQ(u32(14), 40u) << "information header size";
    EXPECT_EQ(static_cast<std::int32_t>(u32(18)), GetParam().width);
    EXPECT_EQ(static_cast<std::int32_t>(u32(22)), GetParam().height) << "positive: bottom-up";
    EXPECT_EQ(u16(26), 1) << "planes";
    EXPECT_EQ(u16(28), 4) << "bits per pixel";
    EXPECT_EQ(u32(30), 0u) << "uncompressed";
    EXPECT_EQ(u32(34), stride * static_cast<std::uint32_t>(GetParam().height)) << "image size";
    // A count of 0 stands for the full 16 entries that 4 bits can index.
    EXPECT_TRUE(u32(46) == 0 || u32(46) == 16) << "16 palette entries";
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t at = 54 + i * 4;
        // Entries are stored blue, green, red, reserved; they are reassembled as 0xRRGGBB to
        // compare with kPalette.
        const ms::Rgb rgb = (bytes[at + 2] << 16) | (bytes[at + 1] << 8) | bytes[at];
        EXPECT_EQ(rgb, ms::kPalette[i]) << "palette entry " << i;
    }
    // Nothing may follow the last row.
    EXPECT_EQ(bytes.size(), 118u + stride * static_cast<std::uint32_t>(GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Library, NamedPicture, ::testing::ValuesIn(kNamedPictures),
                         [](const auto& info) { return testName(info.param.name); });

TEST(Library, ApparatusRowsAre316BytesWide) {
    const auto bytes = mp::resource("aufbau1.bmp");
    // 625 pixels at 4 bits need 312.5 bytes, padded to 316.
    EXPECT_EQ(bytes.size(), 118u + 316u * 550u);
}

TEST(Library, StoredRowsRunBottomUp) {
    // The first stored row is the picture's bottom row: for "photoplatte" the lime border
    // (index 10) in every pixel, two pixels a byte.
    const auto bytes = mp::resource("photoplatte.bmp");
    // photoplatte is 500 pixels wide: 250 bytes of pixels in a 252-byte row.
    ASSERT_GT(bytes.size(), 118u + 250u);
    EXPECT_EQ(bytes[118], 0xAA);
    EXPECT_EQ(bytes[118 + 249], 0xAA);
    // The second stored row: lime, then black, …, black, lime.
    const std::size_t second = 118 + 252;
    // 0xA0 is a lime pixel and then a black one (index 0). The row's byte 249 ends the row with
    // black and then lime, 0x0A.
    EXPECT_EQ(bytes[second], 0xA0);
    EXPECT_EQ(bytes[second + 249], 0x0A);
}

TEST(Library, UnknownNamesGiveNothing) {
    // Near misses: the bare stem, the file name with its extension, added spaces, names stored
    // only as files, and a glyph name.
    for (const char* name :
         {"", "aufbau", "aufbau1.bmp", " aufbau1", "filter ", "portrait", "start", "mainicon"})
        EXPECT_FALSE(mp::load(name)) << '"' << name << '"';
    // Glyphs load only by their short names, not by file stems, other picture names or padded
    // names.
    for (const char* name : {"", "stop", "startglyph", "aufbau1", "new "})
        EXPECT_FALSE(mp::loadGlyph(name)) << '"' << name << '"';
    EXPECT_TRUE(mp::resource("nothere.bmp").empty());
    EXPECT_TRUE(mp::resource("").empty());
}

TEST(Library, GlyphsLoadByNameIgnoringCase) {
    const struct {
        const char* name;
        int width;
        int height;
    } glyphs[] = {{"start", 10, 13}, {"cancel", 11, 11}, {"new", 30, 20}};
    for (const auto& g : glyphs) {
        const auto p = mp::loadGlyph(g.name);
        ASSERT_TRUE(p) << g.name;
        EXPECT_EQ(p->width(), g.width) << g.name;
        EXPECT_EQ(p->height(), g.height) << g.name;
        std::string upper = g.name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(c));
        const auto again = mp::loadGlyph(upper);
        ASSERT_TRUE(again) << upper;
        EXPECT_TRUE(*again == *p);
    }
}

TEST(Library, EveryBuiltInFileIsThere) {
    for (const char* file :
         {"aufbau1.bmp", "photoplatte.bmp", "filter.bmp", "filterohnebfeld.bmp",
          "filterohneelfeld.bmp", "filterohnefeld.bmp", "startglyph.bmp", "cancelglyph.bmp",
          "newglyph.bmp", "mainicon.ico", "portrait.bmp", "laboratory.bmp"})
        EXPECT_FALSE(mp::resource(file).empty()) << file;
    // Equal data() pointers show that both spellings reach the same stored bytes, so resource
    // lookup also ignores case.
    EXPECT_EQ(mp::resource("PORTRAIT.BMP").data(), mp::resource("portrait.bmp").data());
}

TEST(Library, IconIsOne32By32SixteenColourImageWithAnEmptyMask) {
    const auto bytes = mp::resource("mainicon.ico");
    // Minimum size: directory, header, palette, 512 pixel bytes and 128 mask bytes.
    ASSERT_GE(bytes.size(), 22u + 40u + 64u + 512u + 128u);
    const auto u16 = [&](std::size_t at) {
        return bytes[at] | (bytes[at + 1] << 8);
    };
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    };
    // The 6-byte directory header holds reserved 0, type 1 for an icon, and one image; the 16-byte
    // entry follows at offset 6.
    EXPECT_EQ(u16(0), 0);
    EXPECT_EQ(u16(2), 1) << "an icon";
    EXPECT_EQ(u16(4), 1) << "one image";
    EXPECT_EQ(bytes[6], 32);
    EXPECT_EQ(bytes[7], 32);
    EXPECT_EQ(bytes[8], 16) << "colours";
    EXPECT_EQ(u16(12), 4) << "bits per pixel";
    EXPECT_EQ(u32(14), bytes.size() - 22) << "image size";
    EXPECT_EQ(u32(18), 22u) << "image offset";
    // The image's own 40-byte header starts at 22. Its height of 64 counts the colour rows and the
    // mask rows together.
    EXPECT_EQ(u32(22), 40u);
    EXPECT_EQ(u32(26), 32u);
    EXPECT_EQ(u32(30), 64u) << "colour rows and mask rows";
    EXPECT_EQ(u16(36), 4);
    // The mask starts after 22 + 40 + 64 + 512 = 638 bytes and is 32 rows of 4 bytes. A clear mask
    // bit leaves its pixel opaque.
    const std::size_t mask = 22 + 40 + 64 + 512;
    ASSERT_EQ(bytes.size(), mask + 128);
    EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(mask), bytes.end(),
                            [](std::uint8_t b) { return b == 0; }))
        << "every pixel opaque";
    EXPECT_TRUE(mp::decodeIcon4(bytes));
}

// --- The two photographs -------------------------------------------------------------------

struct Photograph {
    std::string file;
    int width;
    int height;
};

class PhotographFile : public ::testing::TestWithParam<Photograph> {};

TEST_P(PhotographFile, IsA24BitBlackAndWhitePictureOfItsSize) {
    const auto picture = mp::decodeBmp24(mp::resource(GetParam().file));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, GetParam().width);
    EXPECT_EQ(picture->height, GetParam().height);
    // Tone is tracked through the green channel; the per-pixel channel check lets it stand for all
    // three.
    int darkest = 255;
    int brightest = 0;
    for (const ms::Rgb c : picture->pixels) {
        const int r = (c >> 16) & 0xFF;
        const int g = (c >> 8) & 0xFF;
        const int b = c & 0xFF;
        // A pixel counts as gray when its channels differ by at most 7.
        ASSERT_LE(std::max({r, g, b}) - std::min({r, g, b}), 7);
        darkest = std::min(darkest, g);
        brightest = std::max(brightest, g);
    }
    EXPECT_GT(brightest - darkest, 150) << "a photograph's range of tones";
}

INSTANTIATE_TEST_SUITE_P(Library, PhotographFile,
                         ::testing::Values(Photograph{"portrait.bmp", 85, 121},
                                           Photograph{"laboratory.bmp", 200, 143}),
                         [](const auto& info) { return testName(info.param.file); });

TEST(Library, PortraitStandsOnADarkBackground) {
    const auto picture = mp::decodeBmp24(mp::resource("portrait.bmp"));
    ASSERT_TRUE(picture);
    // The top corners are backdrop; the middle of the face is bright.
    const auto tone = [&](int x, int y) {
        return static_cast<int>((picture->pixel(x, y) >> 8) & 0xFF);
    };
    // Two points near the top corners and two at the sides 40 rows down must be dark, below 90.
    for (const auto& [x, y] :
         {std::pair{2, 2}, std::pair{82, 2}, std::pair{4, 40}, std::pair{80, 40}})
        EXPECT_LT(tone(x, y), 90) << x << ", " << y;
    EXPECT_GT(tone(38, 44), 150);
}

} // namespace
