// The JPEG decoder: the size it reads from a header, the pixels it delivers, the built-in
// screenshot with its four numbered ovals, and damaged pictures that must give an error
// instead of ending the program.

#include "jpegdecoder.h"
#include "jpegfacts.h"

#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------------------------
// Small pictures made here with libjpeg's encoder, so the facts to expect are known.

struct EncodeOptions {
    int components = 3; ///< 1 gray, 3 colour
    // Used as both sampling factors of the first component, set after jpeg_set_defaults so it
    // overrides the default there; the other components keep theirs, which the header test expects
    // to be 1 × 1, so 2 halves the colour resolution in each direction.
    int lumaSampling = 1;
    bool progressive = false;
    // False leaves out the JFIF segment, and with it the density fields, which are then not
    // checked.
    bool jfif = true;
    // The JFIF density unit, 1 for dots per inch and 2 for dots per centimetre; density is written
    // as both the X and the Y density.
    int densityUnit = 1;
    int density = 75;
    int quality = 95;
};

// The error manager must stay the first member: libjpeg only holds a pointer to base, and
// encoderError casts that pointer back to the whole struct to reach the jump target.
struct EncoderErrors {
    jpeg_error_mgr base;
    std::jmp_buf returnPoint;
};

// Takes the place of libjpeg's default error_exit, which would end the program; it never returns
// and jumps back to the setjmp in encode instead.
[[noreturn]] void encoderError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<EncoderErrors*>(cinfo->err)->returnPoint, 1);
}

/// Left half pure red, right half pure blue (gray pictures: left black, right white).
Bytes encode(int width, int height, const EncodeOptions& o) {
    jpeg_compress_struct cinfo{};
    EncoderErrors errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = encoderError;
    // jpeg_mem_dest allocates the output buffer with malloc and fills in its size, so it is
    // released with std::free both after success and on the error path.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // One scanline of width × components bytes; every row of the picture is the same, so it is
    // filled once and written height times.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * o.components);
    // setjmp gives 0 on the first call; a nonzero value means encoderError jumped here out of a
    // libjpeg call, so the encoder is destroyed, any output freed, a test failure recorded and an
    // empty byte vector returned.
    if (setjmp(errors.returnPoint) != 0) {
        jpeg_destroy_compress(&cinfo);
        std::free(out);
        ADD_FAILURE() << "test picture could not be encoded";
        return {};
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = o.components;
    cinfo.in_color_space = o.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space and resets quality, sampling and the JFIF fields, so
    // it comes after the colour space and before every option below.
    jpeg_set_defaults(&cinfo);
    // TRUE limits the quantisation values to baseline range, which is why the non-progressive
    // cases expect baseline() to hold.
    jpeg_set_quality(&cinfo, o.quality, TRUE);
    cinfo.comp_info[0].h_samp_factor = o.lumaSampling;
    cinfo.comp_info[0].v_samp_factor = o.lumaSampling;
    cinfo.write_JFIF_header = o.jfif ? TRUE : FALSE;
    cinfo.density_unit = static_cast<UINT8>(o.densityUnit);
    cinfo.X_density = static_cast<UINT16>(o.density);
    cinfo.Y_density = static_cast<UINT16>(o.density);
    // A progressive scan script makes the frame marker 0xC2 instead of 0xC0.
    if (o.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // For width 43, width / 2 is 21, so columns 0 to 20 are red (or black) and 21 to 42 blue (or
    // white).
    for (int x = 0; x < width; ++x) {
        const bool left = x < width / 2;
        if (o.components == 1) {
            row[x] = left ? 0 : 255;
        } else {
            row[3 * x] = left ? 255 : 0;
            row[3 * x + 1] = 0;
            row[3 * x + 2] = left ? 0 : 255;
        }
    }
    // Each jpeg_write_scanlines call advances next_scanline, so the same row is handed over until
    // all image_height lines are written.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The bytes are copied out before the libjpeg buffer is freed.
    Bytes bytes(out, out + outSize);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

struct Rgb {
    int r, g, b;
};

// The buffer is packed RGB, top row first, with rows of exactly width × 3 bytes; (2, 1) in a
// 43-wide picture starts at (43 + 2) × 3 = 135. There is no bounds check, so callers keep x and y
// inside the picture.
Rgb pixelAt(const ms::JpegPicture& p, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * p.width() + x) * 3;
    return {p.rgb[at], p.rgb[at + 1], p.rgb[at + 2]};
}

// The options to encode with, then the facts the header must show; densityUnit and density are
// compared only when jfif is true.
struct HeaderCase {
    const char* name;
    EncodeOptions options;
    int components;
    int lumaSampling;
    bool progressive;
    bool baseline;
    bool jfif;
    int densityUnit;
    int density;
};

class HeaderFacts : public ::testing::TestWithParam<HeaderCase> {};

// The decoder's size and a separate header reader are both checked, so each case proves the
// encoder really wrote the variant it is named after.
TEST_P(HeaderFacts, AreReadFromTheFrameAndTheJfifHeader) {
    const HeaderCase& c = GetParam();
    const Bytes bytes = encode(40, 24, c.options);
    const ms::JpegDecodeResult result = ms::decodeJpeg(bytes);
    ASSERT_TRUE(result.picture) << result.error;
    EXPECT_EQ(result.picture->width(), 40);
    EXPECT_EQ(result.picture->height(), 24);
    const jpegtest::JpegFacts h = jpegtest::readJpegFacts(bytes);
    EXPECT_EQ(h.width, 40);
    EXPECT_EQ(h.height, 24);
    EXPECT_EQ(h.components(), c.components);
    EXPECT_EQ(h.bitsPerSample, 8);
    EXPECT_EQ(h.progressive(), c.progressive);
    EXPECT_EQ(h.baseline(), c.baseline);
    EXPECT_EQ(h.frameMarker, c.progressive ? 0xC2 : 0xC0);
    EXPECT_EQ(h.jfif, c.jfif);
    if (c.jfif) {
        EXPECT_EQ(h.densityUnit, c.densityUnit);
        EXPECT_EQ(h.densityX, c.density);
        EXPECT_EQ(h.densityY, c.density);
    }
    // ASSERT rather than EXPECT, so the indexing of sampling below stays in range.
    ASSERT_EQ(h.sampling.size(), static_cast<std::size_t>(c.components));
    EXPECT_EQ(h.sampling[0].horizontal, c.lumaSampling);
    EXPECT_EQ(h.sampling[0].vertical, c.lumaSampling);
    for (std::size_t i = 1; i < h.sampling.size(); ++i) {
        EXPECT_EQ(h.sampling[i].horizontal, 1);
        EXPECT_EQ(h.sampling[i].vertical, 1);
    }
}

// In the last case the zeros for unit and density are never compared, since no JFIF header is
// written.
INSTANTIATE_TEST_SUITE_P(
    Encoded, HeaderFacts,
    ::testing::Values(
        HeaderCase{"BaselineColourWithoutSubsampling", {}, 3, 1, false, true, true, 1, 75},
        HeaderCase{"ChromaSubsampledTwoByTwo", {.lumaSampling = 2}, 3, 2, false, true, true, 1, 75},
        HeaderCase{"Progressive", {.progressive = true}, 3, 1, true, false, true, 1, 75},
        HeaderCase{"GrayOneComponent", {.components = 1}, 1, 1, false, true, true, 1, 75},
        HeaderCase{"DensityInDotsPerCentimetre",
                   {.densityUnit = 2, .density = 40},
                   3,
                   1,
                   false,
                   true,
                   true,
                   2,
                   40},
        HeaderCase{"WithoutJfifHeader", {.jfif = false}, 3, 1, false, true, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JpegPixels, AreRgbRowsFromTopToBottomWithoutPadding) {
    // 43 columns: the rows are not a multiple of 4 bytes long.
    const Bytes bytes = encode(43, 17, {});
    const ms::JpegDecodeResult result = ms::decodeJpeg(bytes);
    ASSERT_TRUE(result.picture) << result.error;
    const ms::JpegPicture& p = *result.picture;
    // The exact size shows there is no row padding: 43 × 3 = 129 bytes per row, not rounded up to
    // 132.
    ASSERT_EQ(p.rgb.size(), 43u * 17u * 3u);
    // The first, a middle and the last row, at columns 2 and 40, well away from the colour edge at
    // column 21 where compression blurs; the thresholds leave room for lossy coding.
    for (int y : {0, 8, 16}) {
        const Rgb red = pixelAt(p, 2, y);
        const Rgb blue = pixelAt(p, 40, y);
        EXPECT_GT(red.r, 235) << "row " << y;
        EXPECT_LT(red.b, 20) << "row " << y;
        EXPECT_GT(blue.b, 235) << "row " << y;
        EXPECT_LT(blue.r, 20) << "row " << y;
    }
}

TEST(JpegPixels, GrayPicturesComeOutAsRgbWithEqualChannels) {
    const Bytes bytes = encode(32, 8, {.components = 1});
    const ms::JpegDecodeResult result = ms::decodeJpeg(bytes);
    ASSERT_TRUE(result.picture) << result.error;
    // Gray input must come out with three equal channels, black on the left and white on the
    // right.
    const Rgb dark = pixelAt(*result.picture, 3, 4);
    const Rgb light = pixelAt(*result.picture, 28, 4);
    EXPECT_EQ(dark.r, dark.g);
    EXPECT_EQ(dark.g, dark.b);
    EXPECT_LT(dark.r, 15);
    EXPECT_EQ(light.r, light.b);
    EXPECT_GT(light.r, 240);
}

// ---------------------------------------------------------------------------------------------
// Damaged pictures: each gives an error and no picture, and the program goes on.

Bytes screenshotBytes() {
    const auto span = ms::pictures::resource("screenshot.jpg");
    return Bytes(span.begin(), span.end());
}

/// The offset of the first byte of scan data (after the start-of-scan segment).
std::size_t scanDataStart(const Bytes& b) {
    for (std::size_t i = 2; i + 3 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xDA)
            return i + 2 + ((std::size_t{b[i + 2]} << 8) | b[i + 3]);
    return 0;
}

struct DamageCase {
    const char* name;
    Bytes (*damage)(Bytes);
};

// Each entry takes the undamaged screenshot by value and returns a damaged copy.
const DamageCase kDamages[] = {
    {"Empty",
     [](Bytes) {
         return Bytes();
     }},
    {"NotAJpeg",
     [](Bytes) {
         const std::string text = "BM this is a bitmap header, not a JPEG picture";
         return Bytes(text.begin(), text.end());
     }},
    {"OnlyTheStartMarker",
     [](Bytes b) {
         // Just the two bytes of the start-of-image marker.
         return Bytes(b.begin(), b.begin() + 2);
     }},
    {"CutInsideTheHeader",
     [](Bytes b) {
         return Bytes(b.begin(), b.begin() + 100);
     }},
    {"CutAtTheStartOfTheScan",
     [](Bytes b) {
         return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(scanDataStart(b)));
     }},
    {"CutInTheMiddle",
     [](Bytes b) {
         return Bytes(b.begin(), b.begin() + b.size() / 2);
     }},
    {"WithoutItsLastByte",
     [](Bytes b) {
         return Bytes(b.begin(), b.end() - 3);
     }},
    {"MarkerInsideTheScanData",
     [](Bytes b) {
         // An end-of-image marker halfway through the scan data ends the scan before most rows are
         // decoded.
         const std::size_t at = (scanDataStart(b) + b.size()) / 2;
         b[at] = 0xFF;
         b[at + 1] = 0xD9;
         return b;
     }},
    {"FrameClaimsAHugePicture",
     [](Bytes b) {
         // After FF C0 come the segment length (2 bytes) and the precision (1), then height and
         // width at i + 5 to i + 8, so writing FF into all four makes both 65535.
         for (std::size_t i = 2; i + 8 < b.size(); ++i)
             if (b[i] == 0xFF && b[i + 1] == 0xC0) {
                 b[i + 5] = b[i + 6] = b[i + 7] = b[i + 8] = 0xFF; // 65535 × 65535
                 break;
             }
         return b;
     }},
    {"NoQuantisationTables",
     [](Bytes b) {
         // Every quantisation-table marker is renamed, not only the first.
         for (std::size_t i = 2; i + 1 < b.size(); ++i)
             if (b[i] == 0xFF && b[i + 1] == 0xDB)
                 b[i + 1] = 0xE5; // the tables become an application segment
         return b;
     }},
};

class DamagedPicture : public ::testing::TestWithParam<DamageCase> {};

// The undamaged screenshot is decoded first, so a failure below comes from the damage and not from
// the resource.
TEST_P(DamagedPicture, GivesAnErrorAndNoPicture) {
    const Bytes good = screenshotBytes();
    ASSERT_GT(good.size(), 1000u) << "the screenshot is built in";
    ASSERT_TRUE(ms::decodeJpeg(good).picture) << "undamaged it decodes";
    const Bytes damaged = GetParam().damage(good);
    const ms::JpegDecodeResult result = ms::decodeJpeg(damaged);
    EXPECT_FALSE(result.picture);
    EXPECT_FALSE(result.error.empty());
}

INSTANTIATE_TEST_SUITE_P(Screenshot, DamagedPicture, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed decode must leave nothing behind that spoils the next call.
TEST(JpegDecoder, DecodesAgainAfterAnError) {
    const Bytes good = screenshotBytes();
    EXPECT_FALSE(ms::decodeJpeg(Bytes(good.begin(), good.begin() + 300)).picture);
    EXPECT_TRUE(ms::decodeJpeg(good).picture);
}

// ---------------------------------------------------------------------------------------------
// The built-in screenshot of the main window.

TEST(Screenshot, IsABaselineColourJpegWithoutSubsamplingAt75Dpi) {
    const auto bytes = ms::pictures::resource("screenshot.jpg");
    const ms::JpegDecodeResult result = ms::decodeJpeg(bytes);
    ASSERT_TRUE(result.picture) << result.error;
    EXPECT_EQ(result.picture->width(), 475);
    EXPECT_EQ(result.picture->height(), 360);
    const jpegtest::JpegFacts h = jpegtest::readJpegFacts(bytes);
    EXPECT_EQ(h.width, 475);
    EXPECT_EQ(h.height, 360);
    EXPECT_EQ(h.components(), 3);
    EXPECT_EQ(h.bitsPerSample, 8);
    EXPECT_TRUE(h.baseline());
    EXPECT_FALSE(h.progressive());
    EXPECT_TRUE(h.jfif);
    EXPECT_EQ(h.densityUnit, 1);
    EXPECT_EQ(h.densityX, 75);
    EXPECT_EQ(h.densityY, 75);
    ASSERT_EQ(h.sampling.size(), 3u);
    for (const jpegtest::Sampling& s : h.sampling) {
        EXPECT_EQ(s.horizontal, 1);
        EXPECT_EQ(s.vertical, 1);
    }
    EXPECT_EQ(result.picture->rgb.size(), 475u * 360u * 3u);
}

/// A numbered oval: white, filling the rectangle x0..x1, y0..y1 (both ends included), with
/// a black digit in its middle.
struct Oval {
    const char* name;
    int x0, y0, x1, y1;
};

class ScreenshotOval : public ::testing::TestWithParam<Oval> {
protected:
    // The screenshot is decoded afresh for each test; an ASSERT failing in SetUp ends that test
    // before its body runs.
    void SetUp() override {
        const ms::JpegDecodeResult result =
            ms::decodeJpeg(ms::pictures::resource("screenshot.jpg"));
        ASSERT_TRUE(result.picture) << result.error;
        picture_ = *result.picture;
    }

    // Integer luma with weights 299, 587 and 114 per thousand: white gives 255, pure red (255, 0,
    // 0) gives 76.
    static int luma(Rgb c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

    /// Where (x, y) lies relative to the oval's outline: below 1 inside, above 1 outside.
    double ellipse(int x, int y) const {
        const Oval& o = GetParam();
        // The rectangle's ends are inclusive and pixel centres sit at x + 0.5; for IonSource1, x
        // 171 to 195 gives cx 183.5 and a 12.5, so pixel 183 has dx 0 and pixel 171 has dx −0.96.
        const double cx = (o.x0 + o.x1 + 1) / 2.0;
        const double cy = (o.y0 + o.y1 + 1) / 2.0;
        const double a = (o.x1 - o.x0 + 1) / 2.0;
        const double b = (o.y1 - o.y0 + 1) / 2.0;
        const double dx = (x + 0.5 - cx) / a;
        const double dy = (y + 0.5 - cy) / b;
        return dx * dx + dy * dy;
    }

    // True when any pixel in the 5 × 5 square around (x, y) is darker than luma 128; it reads two
    // pixels past the point, so the ovals must lie at least that far inside the picture.
    bool darkNear(int x, int y) const {
        for (int v = y - 2; v <= y + 2; ++v)
            for (int u = x - 2; u <= x + 2; ++u)
                if (luma(pixelAt(picture_, u, v)) < 128)
                    return true;
        return false;
    }

    ms::JpegPicture picture_;
};

TEST_P(ScreenshotOval, IsWhiteWhereTheDigitIsNot) {
    const Oval& o = GetParam();
    int checked = 0;
    for (int y = o.y0; y <= o.y1; ++y)
        for (int x = o.x0; x <= o.x1; ++x) {
            // Near the outline and around the digit, compression blends the colours.
            if (ellipse(x, y) > 0.8 || darkNear(x, y))
                continue;
            const Rgb c = pixelAt(picture_, x, y);
            EXPECT_GE(luma(c), 235)
                << "(" << x << ", " << y << ") is " << c.r << "," << c.g << "," << c.b;
            EXPECT_GE(std::min({c.r, c.g, c.b}), 200)
                << "(" << x << ", " << y << ") is " << c.r << "," << c.g << "," << c.b;
            ++checked;
        }
    // Much of the oval is white ground around the digit.
    const int area = (o.x1 - o.x0 + 1) * (o.y1 - o.y0 + 1);
    // Pixels with an ellipse value up to 0.8 cover π × 0.8 / 4, about 63 % of the rectangle; a
    // quarter leaves room for the digit and the margin around it.
    EXPECT_GT(checked, area / 4);
}

TEST_P(ScreenshotOval, HoldsABlackDigitInItsMiddle) {
    const Oval& o = GetParam();
    int dark = 0;
    // The bounds start inverted, so the first dark pixel found sets all four.
    int left = o.x1, right = o.x0, top = o.y1, bottom = o.y0;
    for (int y = o.y0; y <= o.y1; ++y)
        for (int x = o.x0; x <= o.x1; ++x)
            if (ellipse(x, y) < 1.0 && luma(pixelAt(picture_, x, y)) < 80) {
                ++dark;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GT(dark, 20) << "a digit, not a speck";
    // The digit stands clear of the outline and about the middle.
    EXPECT_LT(ellipse(left, (top + bottom) / 2), 0.6);
    EXPECT_LT(ellipse(right, (top + bottom) / 2), 0.6);
    EXPECT_LT(ellipse((left + right) / 2, top), 0.6);
    EXPECT_LT(ellipse((left + right) / 2, bottom), 0.6);
    // The digit's box must be centred within 3 pixels of the rectangle's middle in each direction.
    EXPECT_NEAR((left + right) / 2.0, (o.x0 + o.x1) / 2.0, 3.0);
    EXPECT_NEAR((top + bottom) / 2.0, (o.y0 + o.y1) / 2.0, 3.0);
}

TEST_P(ScreenshotOval, ReachesTheSidesOfItsRectangle) {
    // One pixel inside the middle of each side the oval is light. (Outside, the window
    // beneath may be light too: the field symbols are white inside.)
    const Oval& o = GetParam();
    const int mx = (o.x0 + o.x1) / 2;
    const int my = (o.y0 + o.y1) / 2;
    // The midpoints of the four sides, each moved one pixel inwards.
    for (auto [x, y] : {std::pair{o.x0 + 1, my}, std::pair{o.x1 - 1, my}, std::pair{mx, o.y0 + 1},
                        std::pair{mx, o.y1 - 1}})
        EXPECT_GE(luma(pixelAt(picture_, x, y)), 200) << "(" << x << ", " << y << ")";
}

// Inclusive rectangles in the screenshot's 475 × 360 pixel coordinates.
INSTANTIATE_TEST_SUITE_P(Markers, ScreenshotOval,
                         ::testing::Values(Oval{"IonSource1", 171, 321, 195, 343},
                                           Oval{"VelocityFilter2", 102, 221, 133, 252},
                                           Oval{"DeflectionField3", 191, 111, 232, 144},
                                           Oval{"Plate4", 244, 206, 282, 236}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
