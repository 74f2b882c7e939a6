/*
 * Converts 16-colour pictures, glyphs and decoded picture files into top-down RGBA bytes for a
 * browser canvas. builtinPictureRgba() tries named pictures, then glyphs, then the image
 * catalogue, and every path writes its bytes through rgbaOf() or putPixel(); a name found nowhere
 * or a file that fails to decode yields an empty RgbaPicture of width 0.
 */
#include "pixels.h"

#include "picturecatalogue.h"
#include "picturelibrary.h"

#include "palette.h"

#include <string>
#include <variant>

namespace ms::web {

namespace {

// Rgb holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; 0x123456 writes 0x12, 0x34,
// 0x56 and then the alpha.
void putPixel(RgbaPicture& out, std::size_t at, Rgb rgb, std::uint8_t alpha = 255) {
    out.rgba[at] = static_cast<std::uint8_t>(rgb >> 16);
    out.rgba[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
    out.rgba[at + 2] = static_cast<std::uint8_t>(rgb);
    out.rgba[at + 3] = alpha;
}

RgbaPicture sized(int width, int height) {
    RgbaPicture out;
    out.width = width;
    out.height = height;
    // The product is taken in size_t so large pictures do not overflow int; a 3 by 2 picture gets
    // 24 bytes.
    out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return out;
}

RgbaPicture glyphRgba(const Picture16& glyph) {
    RgbaPicture out = rgbaOf(glyph, {0, 0, glyph.width() - 1, glyph.height() - 1});
    // The glyph's bottom-left pixel colour is transparent wherever it appears.
    const Colour transparent = glyph.pixel(0, glyph.height() - 1);
    // Byte 3 of pixel (x, y) is its alpha, at offset (y times width plus x) times 4 plus 3.
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) == transparent)
                out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width()) +
                          static_cast<std::size_t>(x)) *
                             4 +
                         3] = 0;
    return out;
}

RgbaPicture fileRgba(const pictures::CatalogueEntry& entry) {
    std::string detail;
    const auto decoded =
        pictures::decodePicture(entry.format, pictures::resource(entry.fileName), detail);
    // A picture that fails to decode, or decodes to a kind not handled below, gives an empty
    // picture.
    if (!decoded)
        return {};
    if (const auto* p16 = std::get_if<Picture16>(&*decoded))
        return rgbaOf(*p16, {0, 0, p16->width() - 1, p16->height() - 1});
    if (const auto* rgb = std::get_if<pictures::RgbPicture>(&*decoded)) {
        RgbaPicture out = sized(rgb->width, rgb->height);
        for (std::size_t i = 0; i < rgb->pixels.size(); ++i)
            putPixel(out, i * 4, rgb->pixels[i]);
        return out;
    }
    if (const auto* jpeg = std::get_if<JpegPicture>(&*decoded)) {
        RgbaPicture out = sized(jpeg->width(), jpeg->height());
        // JPEG pixels come as three bytes each, packed here into one Rgb value before being
        // written.
        for (std::size_t i = 0; i * 3 < jpeg->rgb.size(); ++i)
            putPixel(out, i * 4,
                     Rgb{jpeg->rgb[i * 3]} << 16 | Rgb{jpeg->rgb[i * 3 + 1]} << 8 |
                         Rgb{jpeg->rgb[i * 3 + 2]});
        return out;
    }
    return {};
}

} // namespace

RgbaPicture rgbaOf(const Picture16& picture, PixelRect r) {
    // Both corners are inclusive: the rectangle {2, 3, 5, 4} gives a 4 by 2 picture, read row by
    // row.
    RgbaPicture out = sized(r.x1 - r.x0 + 1, r.y1 - r.y0 + 1);
    std::size_t at = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x, at += 4)
            putPixel(out, at, rgbOf(picture.pixel(x, y)));
    return out;
}

RgbaPicture builtinPictureRgba(std::string_view name) {
    if (auto named = pictures::load(name))
        return rgbaOf(*named, {0, 0, named->width() - 1, named->height() - 1});
    if (auto glyph = pictures::loadGlyph(name))
        return glyphRgba(*glyph);
    if (const auto* entry = pictures::findInCatalogue(pictures::PictureRole::Image, name))
        return fileRgba(*entry);
    return {};
}

} // namespace ms::web
