// The JPEG decoder: any bytes either give a reason and no picture, or a picture within the
// size limit whose pixels fill it; nothing ends the program.

#include "fuzzcheck.h"
#include "jpegdecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ms::JpegDecodeResult result = ms::decodeJpeg(std::span<const std::uint8_t>(data, size));
    if (!result.picture) {
        FUZZ_CHECK(!result.error.empty());
        return 0;
    }
    const ms::JpegPicture& picture = *result.picture;
    FUZZ_CHECK(picture.width() > 0 && picture.height() > 0);
    const auto pixels = static_cast<std::int64_t>(picture.width()) * picture.height();
    FUZZ_CHECK(pixels <= ms::kMaxJpegPixels);
    FUZZ_CHECK(static_cast<std::int64_t>(picture.rgb.size()) == pixels * 3);
    return 0;
}
