// The browser build has no libjpeg. The module decodes no JPEG picture: it says so, as the
// desktop decoder does for a picture it cannot read; the page lets the browser decode the one
// JPEG picture, the screenshot, from its own copy in the folder. Chromium's decoder gives the
// desktop decoder's pixels exactly (web/tests/jpeg.test.js compares them).

#include "jpegdecoder.h"

namespace ms {

JpegDecodeResult decodeJpeg(std::span<const std::uint8_t>) {
    return {std::nullopt, "no JPEG decoder in the browser build"};
}

} // namespace ms
