#include "picturelibrary.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ms::pictures {

namespace {

struct NamedPicture {
    std::string_view name;
    int width;
    int height;
};

// Until the drawings are built in, every named picture is plain gray of its size.
constexpr std::array<NamedPicture, 6> kNamed = {{
    {"aufbau1", 625, 550},
    {"photoplatte", 500, 80},
    {"filter", 200, 300},
    {"filterohnebfeld", 200, 300},
    {"filterohneelfeld", 200, 300},
    {"filterohnefeld", 200, 300},
}};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Picture16> load(std::string_view name) {
    for (const auto& p : kNamed)
        if (equalIgnoringCase(p.name, name))
            return Picture16(p.width, p.height, Colour::Gray);
    return std::nullopt;
}

std::optional<Picture16> loadGlyph(std::string_view) {
    return std::nullopt;
}

std::span<const std::uint8_t> resource(std::string_view) {
    return {};
}

} // namespace ms::pictures
