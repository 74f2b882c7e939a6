/*
 * Holds the table of built-in pictures and turns their bytes into decoded pictures.
 * findInCatalogue matches an entry by role and by name ignoring case, through sameName.
 * decodePicture picks a decoder by the entry's format and wraps its result in the DecodedPicture
 * variant. decodeCatalogue walks the table in order, asks the lookup for each file's bytes, and
 * stops at the first file that is empty or does not decode, leaving the message in fault and the
 * pictures decoded so far in the map.
 */
#include "picturecatalogue.h"

#include "bmpcodec.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ms::pictures {

namespace {

using enum PictureRole;
using enum PictureFormat;

// The order of this table is the order decodeCatalogue decodes in. For Image entries the name
// equals the file name, so asking by name and asking by file find the same entry.
constexpr CatalogueEntry kCatalogue[] = {
    {"aufbau1", "aufbau1.bmp", Named, Bitmap4},
    {"photoplatte", "photoplatte.bmp", Named, Bitmap4},
    {"filter", "filter.bmp", Named, Bitmap4},
    {"filterohnebfeld", "filterohnebfeld.bmp", Named, Bitmap4},
    {"filterohneelfeld", "filterohneelfeld.bmp", Named, Bitmap4},
    {"filterohnefeld", "filterohnefeld.bmp", Named, Bitmap4},
    {"start", "startglyph.bmp", Glyph, Bitmap4},
    {"cancel", "cancelglyph.bmp", Glyph, Bitmap4},
    {"new", "newglyph.bmp", Glyph, Bitmap4},
    {"portrait.bmp", "portrait.bmp", Image, Bitmap24},
    {"laboratory.bmp", "laboratory.bmp", Image, Bitmap24},
    {"mainicon.ico", "mainicon.ico", Image, Icon4},
    {"screenshot.jpg", "screenshot.jpg", Image, Jpeg},
};

// Keeps an empty optional empty; otherwise the variant holds the alternative of type T.
template <typename T> std::optional<DecodedPicture> wrap(std::optional<T> decoded) {
    if (!decoded)
        return std::nullopt;
    return DecodedPicture(std::move(*decoded));
}

} // namespace

bool sameName(std::string_view a, std::string_view b) {
    // Comparing sizes first keeps std::equal from reading past the end of b. Each char is cast to
    // unsigned char before tolower, because a negative char value, such as a byte of UTF-8 text,
    // is undefined there.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::span<const CatalogueEntry> catalogue() {
    return kCatalogue;
}

const CatalogueEntry* findInCatalogue(PictureRole role, std::string_view name) {
    // A match on name alone is not enough: asking for "start" with role Named finds nothing, since
    // "start" is a Glyph.
    for (const CatalogueEntry& entry : kCatalogue)
        if (entry.role == role && sameName(entry.name, name))
            return &entry;
    return nullptr;
}

std::optional<DecodedPicture>
decodePicture(PictureFormat format, std::span<const std::uint8_t> bytes, std::string& detail) {
    switch (format) {
    case Bitmap4:
        return wrap(decodeBmp4(bytes));
    case Icon4:
        return wrap(decodeIcon4(bytes));
    case Bitmap24:
        return wrap(decodeBmp24(bytes));
    case Jpeg: {
        JpegDecodeResult decoded = decodeJpeg(bytes);
        // Only the JPEG decoder gives a reason; for the other formats detail keeps whatever the
        // caller passed in.
        detail = std::move(decoded.error);
        return wrap(std::move(decoded.picture));
    }
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return std::nullopt;
}

std::string buildFaultMessage(std::string_view fileName, std::string_view reason) {
    return "Massenspektrograph: the built-in picture " + std::string(fileName) + " " +
           std::string(reason) + ". The program is incomplete; this is a fault of its build.";
}

DecodedCatalogue decodeCatalogue(const FileLookup& lookup) {
    DecodedCatalogue result;
    for (const CatalogueEntry& entry : kCatalogue) {
        const std::span<const std::uint8_t> bytes = lookup(entry.fileName);
        // The lookup reports an absent file as an empty span, so an empty file is also reported as
        // missing.
        if (bytes.empty()) {
            result.fault = buildFaultMessage(entry.fileName, "is missing");
            return result;
        }
        std::string detail;
        std::optional<DecodedPicture> picture = decodePicture(entry.format, bytes, detail);
        if (!picture) {
            // With a reason R from the decoder, the message reads "cannot be decoded (R)"; without
            // one, it reads plain "cannot be decoded".
            result.fault = buildFaultMessage(entry.fileName,
                                             detail.empty() ? std::string("cannot be decoded")
                                                            : "cannot be decoded (" + detail + ")");
            return result;
        }
        // Pictures are keyed by file name, not by the name they are asked for by.
        result.pictures.insert_or_assign(std::string(entry.fileName), std::move(*picture));
    }
    return result;
}

} // namespace ms::pictures
