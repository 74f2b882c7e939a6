#include "picturelibrary.h"

#include "bmpcodec.h"
#include "embeddedfiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace ms::pictures {

namespace {

constexpr std::array<std::string_view, 6> kNamedPictures = {
    "aufbau1", "photoplatte", "filter", "filterohnebfeld", "filterohneelfeld", "filterohnefeld",
};

constexpr std::array<std::string_view, 3> kGlyphs = {"start", "cancel", "new"};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// The 4-bit bitmap `<known name><suffix>` when `name` is one of `known`, decoded afresh.
template <std::size_t N>
std::optional<Picture16> decodeKnown(const std::array<std::string_view, N>& known,
                                     std::string_view name, std::string_view suffix) {
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&](std::string_view k) { return equalIgnoringCase(k, name); });
    if (found == known.end())
        return std::nullopt;
    return decodeBmp4(resource(std::string(*found) + std::string(suffix)));
}

} // namespace

std::optional<Picture16> load(std::string_view name) {
    return decodeKnown(kNamedPictures, name, ".bmp");
}

std::optional<Picture16> loadGlyph(std::string_view name) {
    return decodeKnown(kGlyphs, name, "glyph.bmp");
}

std::span<const std::uint8_t> resource(std::string_view fileName) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (equalIgnoringCase(file.name, fileName))
            return file.bytes;
    return {};
}

} // namespace ms::pictures
