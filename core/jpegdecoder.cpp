#include "jpegdecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace ms {

namespace {

/// libjpeg's error manager, extended by the place to return to and the first message.
/// libjpeg's own error_exit would end the program; ours jumps back to decodeInto instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf returnPoint;
    char message[JMSG_LENGTH_MAX];
    bool damaged;
};

ErrorManager& managerOf(j_common_ptr cinfo) {
    // base is the first member, so the pointer libjpeg holds is the manager's address.
    return *reinterpret_cast<ErrorManager*>(cinfo->err);
}

[[noreturn]] void onError(j_common_ptr cinfo) {
    ErrorManager& manager = managerOf(cinfo);
    manager.base.format_message(cinfo, manager.message);
    std::longjmp(manager.returnPoint, 1);
}

/// Level −1 is a warning: libjpeg found damaged data and goes on with made-up samples
/// (gray rows for a truncated file). Such a picture is refused, not shown half made up.
/// Levels 0 and above are trace messages, which are ignored.
void onMessage(j_common_ptr cinfo, int level) {
    ErrorManager& manager = managerOf(cinfo);
    if (level < 0 && !manager.damaged) {
        manager.damaged = true;
        manager.base.format_message(cinfo, manager.message);
    }
}

/// The code of the first start-of-frame marker, found by walking the marker segments from
/// the start of the picture; 0 when there is none before the scan data or the data ends.
int findFrameMarker(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return 0;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF)
            return 0;
        const int code = bytes[at + 1];
        if (code == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        const bool isFrame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (isFrame)
            return code;
        if (code == 0xDA || code == 0xD9) // start of scan or end of picture: no frame
            return 0;
        if (at + 3 >= bytes.size())
            return 0;
        const std::size_t length = (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (length < 2)
            return 0;
        at += 2 + length;
    }
    return 0;
}

/// Everything that libjpeg touches. It lives in decodeJpeg's frame and is reached here only
/// through a pointer, so nothing that the jump back skips needs destroying and nothing
/// changed after setjmp is read from a register afterwards.
struct Decoding {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    JpegHeader header;
    std::vector<std::uint8_t>* rgb;
    bool tooLarge;
};

/// Runs libjpeg; true when the picture was decoded without error or warning.
bool decodeInto(Decoding* d, const std::uint8_t* data, std::size_t size) {
    if (setjmp(d->errors.returnPoint) != 0)
        return false;

    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d->cinfo, TRUE);

    JpegHeader& h = d->header;
    h.width = static_cast<int>(d->cinfo.image_width);
    h.height = static_cast<int>(d->cinfo.image_height);
    h.components = d->cinfo.num_components;
    h.bitsPerSample = d->cinfo.data_precision;
    h.progressive = d->cinfo.progressive_mode != 0;
    h.jfif = d->cinfo.saw_JFIF_marker != 0;
    h.densityUnit = d->cinfo.density_unit;
    h.densityX = d->cinfo.X_density;
    h.densityY = d->cinfo.Y_density;
    for (int i = 0; i < d->cinfo.num_components; ++i)
        h.sampling.push_back(
            {d->cinfo.comp_info[i].h_samp_factor, d->cinfo.comp_info[i].v_samp_factor});
    if (std::int64_t{h.width} * h.height > kMaxJpegPixels) {
        d->tooLarge = true;
        return false;
    }

    d->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d->cinfo);
    const std::size_t rowBytes = std::size_t{d->cinfo.output_width} * 3;
    d->rgb->resize(rowBytes * d->cinfo.output_height);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        JSAMPROW row = d->rgb->data() + rowBytes * d->cinfo.output_scanline;
        jpeg_read_scanlines(&d->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&d->cinfo);
    return !d->errors.damaged;
}

} // namespace

JpegDecodeResult decodeJpeg(std::span<const std::uint8_t> bytes) {
    JpegDecodeResult result;
    std::vector<std::uint8_t> rgb;
    Decoding d{};
    d.rgb = &rgb;
    d.cinfo.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = onError;
    d.errors.base.emit_message = onMessage;

    const bool decoded = decodeInto(&d, bytes.data(), bytes.size());
    // Also safe when creation itself failed: libjpeg then holds no memory to free.
    jpeg_destroy_decompress(&d.cinfo);

    if (!decoded) {
        result.error = d.tooLarge ? "picture too large: " + std::to_string(d.header.width) + " x " +
                                        std::to_string(d.header.height) + " pixels"
                                  : std::string(d.errors.message);
        return result;
    }
    d.header.frameMarker = findFrameMarker(bytes);
    d.header.baseline = d.header.frameMarker == 0xC0 && d.header.bitsPerSample == 8;
    result.picture = JpegPicture{std::move(d.header), std::move(rgb)};
    return result;
}

} // namespace ms
