// The icon's sizes for the desktop: each must be the built-in 32 × 32 icon enlarged by a whole
// factor, every icon pixel a square of factor × factor pixels of exactly its palette colour,
// fully opaque, with no blurred or shifted pixel anywhere.

#include "bmpcodec.h"

#include "palette.h"
#include "picture16.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

ms::Picture16 builtInIcon() {
    std::ifstream in(MS_ICON_FILE, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const std::optional<ms::Picture16> icon = ms::pictures::decodeIcon4(bytes);
    return icon ? *icon : ms::Picture16();
}

QImage iconOfSize(int size) {
    return QImage(QStringLiteral("%1/%2x%2/apps/%3.png")
                      .arg(QStringLiteral(MS_ICON_DIR))
                      .arg(size)
                      .arg(QStringLiteral(MS_APP_ID)));
}

class IconSize : public testing::TestWithParam<int> {};

TEST_P(IconSize, IsTheIconEnlargedByAWholeFactor) {
    const ms::Picture16 icon = builtInIcon();
    ASSERT_EQ(icon.width(), 32);
    ASSERT_EQ(icon.height(), 32);
    const int size = GetParam();
    const int factor = size / 32;
    const QImage image = iconOfSize(size);
    ASSERT_FALSE(image.isNull()) << "no icon of " << size << " px";
    ASSERT_EQ(image.width(), size);
    ASSERT_EQ(image.height(), size);

    int wrong = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb expected = 0xFF000000u | ms::rgbOf(icon.pixel(x / factor, y / factor));
            const QRgb actual = image.pixel(x, y);
            if (actual != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << actual
                              << ", the icon's pixel (" << std::dec << x / factor << ", "
                              << y / factor << ") is " << std::hex << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize, testing::Values(32, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& info) {
                             return "px" + std::to_string(info.param);
                         });

TEST(IconSizes, TheIconUsesMoreThanOneColour) {
    // An icon of one colour would pass the enlargement test trivially.
    const ms::Picture16 icon = builtInIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_NE(icon.pixel(6, 31), icon.pixel(0, 31)) << "the blue ion path on silver";
    EXPECT_NE(icon.pixel(0, 0), icon.pixel(0, 31)) << "the yellow field above silver";
}

} // namespace
