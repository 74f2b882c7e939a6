// The 4-bit bitmap reader: any bytes either give no picture or a picture that the writer
// writes out and the reader reads back unchanged.

#include "bmpcodec.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto picture = ms::pictures::decodeBmp4(bytes)) {
        FUZZ_CHECK(picture->width() > 0 && picture->height() > 0);
        FUZZ_CHECK(ms::pictures::decodeBmp4(ms::pictures::encodeBmp4(*picture)) == picture);
    }
    if (const auto icon = ms::pictures::decodeIcon4(bytes))
        FUZZ_CHECK(ms::pictures::decodeIcon4(ms::pictures::encodeIcon4(*icon)) == icon);
    return 0;
}
