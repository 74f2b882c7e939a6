// Reading and writing the picture files: what is written reads back the same, and damaged
// or foreign files are refused rather than misread.

#include "test_pictures_support.h"

#include "bmpcodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using ms::Colour;
using ms::Picture16;
namespace mp = ms::pictures;
using Bytes = std::vector<std::uint8_t>;

/// A 5 × 3 picture holding all 16 colours: odd width, so rows end in a half byte and padding.
Picture16 allColours() {
    Picture16 p(5, 3);
    // Pixel i goes to column i % 5, row i / 5 with colour index i + 1, so row 0 holds colours 1–5,
    // row 1 holds 6–10 and row 2 holds 11–15.
    for (int i = 0; i < 15; ++i)
        p.setPixel(i % 5, i / 5, static_cast<Colour>(i + 1));
    return p;
}

TEST(Bmp4, ReadsBackWhatItWrote) {
    const Picture16 p = allColours();
    const auto back = mp::decodeBmp4(mp::encodeBmp4(p));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == p);
}

TEST(Bmp4, PadsRowsToFourBytesWithTheLeftPixelInTheHighNibble) {
    const Bytes bytes = mp::encodeBmp4(allColours());
    // The first 118 bytes are the 14-byte file header, the 40-byte information header and 16
    // palette entries of 4 bytes. A row of five 4-bit pixels takes 20 bits, so 3 bytes, padded to
    // 4.
    ASSERT_EQ(bytes.size(), 118u + 3u * 4u);
    // Bottom row first: colours 11 12 13 14 15.
    EXPECT_EQ(bytes[118], 0xBC);
    EXPECT_EQ(bytes[119], 0xDE);
    // The fifth pixel fills the high nibble of the third byte, and the low nibble and the padding
    // byte stay zero.
    EXPECT_EQ(bytes[120], 0xF0);
    EXPECT_EQ(bytes[121], 0x00);
    // Top row last: colours 1 2 3 4 5.
    EXPECT_EQ(bytes[126], 0x12);
    // The top row starts at 118 + 2 × 4 = 126, so byte 128 holds pixel 5 in its high nibble and an
    // empty low nibble.
    EXPECT_EQ(bytes[128], 0x50);
}

TEST(Bmp4, ReadsTopDownBitmaps) {
    Bytes bytes = mp::encodeBmp4(allColours());
    // Negate the height and reverse the rows.
    const std::int32_t height = -3;
    // Bytes 22–25 hold the height little-endian: -3 becomes 0xFFFFFFFD and is written low byte
    // first.
    for (int i = 0; i < 4; ++i)
        bytes[22 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (8 * i));
    // The pixel rows are copied out first because the loop below writes over the same bytes it
    // reads; stored row r lands at slot 2 − r.
    Bytes rows(bytes.begin() + 118, bytes.end());
    for (std::size_t r = 0; r < 3; ++r)
        std::copy(rows.begin() + static_cast<std::ptrdiff_t>(r * 4),
                  rows.begin() + static_cast<std::ptrdiff_t>(r * 4 + 4),
                  bytes.begin() + static_cast<std::ptrdiff_t>(118 + (2 - r) * 4));
    const auto back = mp::decodeBmp4(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == allColours());
}

// A named change to a valid encoding, after which the decoder must refuse the bytes.
struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
};

// Writes v little-endian starting at offset at; the caller keeps at + 4 within the buffer.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The offsets follow the file layout: 10 pixel offset, 14 information header size, 18 width, 22
// height, 28 bits per pixel, 30 compression, 46 palette entries used, 54 blue byte of the first
// palette entry.
const std::vector<Damage> kDamages = {
    {"empty file",
     [](Bytes& b) {
         b.clear();
     }},
    {"cut inside the header",
     [](Bytes& b) {
         // Cuts inside the 40-byte information header, which runs from byte 14 to byte 54.
         b.resize(30);
     }},
    {"cut inside the pixels",
     [](Bytes& b) {
         // Leaves the last padded row one byte short.
         b.resize(b.size() - 1);
     }},
    {"not a bitmap",
     [](Bytes& b) {
         b[0] = 'P';
     }},
    {"older header size",
     [](Bytes& b) {
         put32(b, 14, 12);
     }},
    {"8 bits per pixel",
     [](Bytes& b) {
         b[28] = 8;
     }},
    {"run-length compressed",
     [](Bytes& b) {
         put32(b, 30, 2);
     }},
    {"zero height",
     [](Bytes& b) {
         put32(b, 22, 0);
     }},
    {"zero width",
     [](Bytes& b) {
         put32(b, 18, 0);
     }},
    {"huge width",
     [](Bytes& b) {
         // A width this large needs rows far longer than the whole 130-byte file.
         put32(b, 18, 0x7FFFFFFF);
     }},
    {"pixel offset past the end",
     [](Bytes& b) {
         put32(b, 10, 0xFFFFFF00u);
     }},
    {"colour outside the standard palette",
     [](Bytes& b) {
         // Changes the blue byte of palette entry 0, so the palette no longer matches the standard
         // colours.
         b[54] = 0x12;
     }},
    {"more than 16 palette entries",
     [](Bytes& b) {
         put32(b, 46, 17);
     }},
    {"pixel index beyond a 2-entry palette",
     [](Bytes& b) {
         // Declares two entries while the pixels use indices up to 15.
         put32(b, 46, 2);
     }},
};

class Bmp4Damaged : public ::testing::TestWithParam<Damage> {};

TEST_P(Bmp4Damaged, IsRefused) {
    Bytes bytes = mp::encodeBmp4(allColours());
    // Each case damages its own fresh encoding, so no case sees another's change.
    GetParam().apply(bytes);
    EXPECT_FALSE(mp::decodeBmp4(bytes));
}

INSTANTIATE_TEST_SUITE_P(Codec, Bmp4Damaged, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return picturetest::testName(info.param.name); });

TEST(Bmp24, ReadsBackWhatItWroteWithPaddedRows) {
    mp::RgbPicture p(3, 2);
    const ms::Rgb colours[6] = {0x010203, 0xFFFFFF, 0x000000, 0x808080, 0x7F7F80, 0xC0C0C0};
    for (int i = 0; i < 6; ++i)
        p.setPixel(i % 3, i / 3, colours[i]);
    const Bytes bytes = mp::encodeBmp24(p);
    // A 24-bit file carries no palette, so its pixels start right after the 54 header bytes.
    EXPECT_EQ(bytes.size(), 54u + 2u * 12u) << "9 bytes of a row padded to 12";
    EXPECT_EQ(bytes[28], 24);
    // Bottom row first, blue green red.
    EXPECT_EQ(bytes[54], 0x80);
    const auto back = mp::decodeBmp24(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == p);
}

TEST(Bmp24, RefusesOtherDepthsAndCutFiles) {
    mp::RgbPicture p(3, 2, 0x404040);
    Bytes bytes = mp::encodeBmp24(p);
    Bytes cut(bytes.begin(), bytes.end() - 1);
    EXPECT_FALSE(mp::decodeBmp24(cut));
    // Each decoder must refuse an encoding of the other depth.
    EXPECT_FALSE(mp::decodeBmp24(mp::encodeBmp4(allColours())));
    EXPECT_FALSE(mp::decodeBmp4(bytes));
}

TEST(Icon, ReadsBackWhatItWrote) {
    Picture16 p(32, 32, Colour::Silver);
    p.fillRect(3, 5, 20, 9, Colour::Blue);
    p.setPixel(31, 0, Colour::Red);
    const Bytes bytes = mp::encodeIcon4(p);
    // The parts are 22 bytes of directory (a 6-byte header and one 16-byte entry), a 40-byte
    // header, a 64-byte palette, 32 rows of 16 bytes at 4 bits a pixel, and a 1-bit mask of 32
    // rows of 4 bytes.
    EXPECT_EQ(bytes.size(), 22u + 40u + 64u + 32u * 16u + 32u * 4u);
    const auto back = mp::decodeIcon4(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == p);
}

TEST(Icon, RefusesCursorsBitmapsAndCutFiles) {
    const Bytes icon = mp::encodeIcon4(Picture16(32, 32, Colour::Silver));
    Bytes cursor = icon;
    // Byte 2 is the type field, and 2 marks a cursor instead of an icon.
    cursor[2] = 2;
    EXPECT_FALSE(mp::decodeIcon4(cursor));
    Bytes noMask(icon.begin(), icon.end() - 1);
    // Dropping the final byte leaves the mask one byte short.
    EXPECT_FALSE(mp::decodeIcon4(noMask));
    EXPECT_FALSE(mp::decodeIcon4(mp::encodeBmp4(allColours())));
}

} // namespace
