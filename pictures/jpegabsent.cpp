// A build without libjpeg for its processor (the arm64 and WebAssembly builds of the core and
// its tests) decodes no JPEG picture: it says so, as the decoder does for a picture it cannot
// read, and the catalogue reports the picture as damaged. Only the desktop program shows the
// screenshot, and it is always built with libjpeg.

#include "jpegdecoder.h"

namespace ms {

JpegDecodeResult decodeJpeg(std::span<const std::uint8_t>) {
    return {std::nullopt, "no JPEG decoder in this build"};
}

} // namespace ms
