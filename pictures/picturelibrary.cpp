/*
 * Serves pictures straight from the embedded files. load and loadGlyph look the name up in the
 * catalogue under their role and decode the 4-bit bitmap on every call, so each caller gets its
 * own copy. resource finds an embedded file's bytes by name, ignoring case.
 */
#include "picturelibrary.h"

#include "bmpcodec.h"
#include "embeddedfiles.h"
#include "picturecatalogue.h"

namespace ms::pictures {

namespace {

/// The 4-bit bitmap of the catalogue entry of `role` named `name`, decoded afresh.
std::optional<Picture16> decodeEntry(PictureRole role, std::string_view name) {
    const CatalogueEntry* entry = findInCatalogue(role, name);
    // An entry of any other format gives nothing rather than being decoded as a 4-bit bitmap.
    if (!entry || entry->format != PictureFormat::Bitmap4)
        return std::nullopt;
    return decodeBmp4(resource(entry->fileName));
}

} // namespace

std::optional<Picture16> load(std::string_view name) {
    return decodeEntry(PictureRole::Named, name);
}

std::optional<Picture16> loadGlyph(std::string_view name) {
    return decodeEntry(PictureRole::Glyph, name);
}

std::span<const std::uint8_t> resource(std::string_view fileName) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (sameName(file.name, fileName))
            return file.bytes;
    return {};
}

} // namespace ms::pictures
