/*
 * Writes a QImage as a baseline JPEG through libjpeg, with libjpeg's fatal errors routed back by
 * setjmp and longjmp. writeBaselineJpeg converts the picture to packed RGB, opens the file, puts
 * onError in place of libjpeg's default error exit and calls encode. Whether encode succeeds or
 * jumps back, the compressor is destroyed and the file closed afterwards. An encoding failure is
 * reported ahead of a failure to close.
 */
#include "jpegencoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace screenshot {

namespace {

// base must stay the first member, so the jpeg_error_mgr pointer libjpeg holds can be cast back to
// the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf returnPoint;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    manager->base.format_message(cinfo, manager->message);
    // Jumps back into encode with 1, so its setjmp returns nonzero and encode returns false; the
    // message is already formatted.
    std::longjmp(manager->returnPoint, 1);
}

struct Encoding {
    jpeg_compress_struct cinfo;
    ErrorManager errors;
};

/// Runs libjpeg; every object it touches is reached through `e`, so the jump back after an
/// error skips nothing that needs destroying.
bool encode(Encoding* e, std::FILE* file, const QImage* rgb, int quality) {
    if (setjmp(e->errors.returnPoint) != 0)
        return false;
    jpeg_create_compress(&e->cinfo);
    jpeg_stdio_dest(&e->cinfo, file);
    e->cinfo.image_width = static_cast<JDIMENSION>(rgb->width());
    e->cinfo.image_height = static_cast<JDIMENSION>(rgb->height());
    e->cinfo.input_components = 3;
    e->cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e->cinfo);
    // Limits the quantisation tables to 8 bits, as a baseline frame requires.
    jpeg_set_quality(&e->cinfo, quality, TRUE);
    // This comes after jpeg_set_defaults, which would otherwise set the sampling factors; 1 × 1 on
    // every component means no chroma subsampling.
    for (int i = 0; i < e->cinfo.num_components; ++i) {
        e->cinfo.comp_info[i].h_samp_factor = 1;
        e->cinfo.comp_info[i].v_samp_factor = 1;
    }
    e->cinfo.write_JFIF_header = TRUE;
    e->cinfo.density_unit = 1; // dots per inch
    e->cinfo.X_density = 75;
    e->cinfo.Y_density = 75;
    jpeg_start_compress(&e->cinfo, TRUE);
    while (e->cinfo.next_scanline < e->cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them.
        auto* row =
            const_cast<JSAMPLE*>(rgb->constScanLine(static_cast<int>(e->cinfo.next_scanline)));
        jpeg_write_scanlines(&e->cinfo, &row, 1);
    }
    jpeg_finish_compress(&e->cinfo);
    return true;
}

} // namespace

QString writeBaselineJpeg(const QImage& picture, const QString& path, int quality) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file)
        return QStringLiteral("cannot open %1 for writing").arg(path);
    // Zero-initialised, so message holds no stray bytes before any error writes it.
    Encoding e{};
    e.cinfo.err = jpeg_std_error(&e.errors.base);
    e.errors.base.error_exit = onError;
    const bool written = encode(&e, file, &rgb, quality);
    // Runs on both paths, so the compressor's memory is released after success or after a jump.
    jpeg_destroy_compress(&e.cinfo);
    const bool closed = std::fclose(file) == 0;
    if (!written)
        return QString::fromLocal8Bit(e.errors.message);
    if (!closed)
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

} // namespace screenshot
