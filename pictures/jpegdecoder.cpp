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
    result.picture = JpegPicture{std::move(d.header), std::move(rgb)};
    return result;
}

} // namespace ms
