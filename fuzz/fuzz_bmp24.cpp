// The 24-bit bitmap reader: any bytes either give no picture or a picture whose pixels
// fill its size and that the writer writes out and the reader reads back unchanged.

#include "bmpcodec.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = ms::pictures::decodeBmp24(std::span<const std::uint8_t>(data, size));
    if (picture) {
        FUZZ_CHECK(picture->width > 0 && picture->height > 0);
        FUZZ_CHECK(picture->pixels.size() == static_cast<std::size_t>(picture->width) *
                                                 static_cast<std::size_t>(picture->height));
        FUZZ_CHECK(ms::pictures::decodeBmp24(ms::pictures::encodeBmp24(*picture)) == picture);
    }
    return 0;
}
