#pragma once

#include <array>
#include <cstdint>

namespace ms {

/// An index into the standard 16-colour palette, in VGA order. Every 4-bit picture,
/// glyph and the icon use this palette unchanged.
enum class Colour : std::uint8_t {
    Black = 0,
    Maroon = 1,
    Green = 2, ///< dark green, 008000
    Olive = 3,
    Navy = 4,
    Purple = 5,
    Teal = 6,
    Silver = 7,
    Gray = 8,
    Red = 9,
    Lime = 10,
    Yellow = 11,
    Blue = 12,
    Fuchsia = 13,
    Aqua = 14,
    White = 15,
};

/// One palette entry as 0xRRGGBB.
using Rgb = std::uint32_t;

/// The 16 colours in VGA order, as 0xRRGGBB.
inline constexpr std::array<Rgb, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr Rgb rgbOf(Colour c) {
    return kPalette[static_cast<std::size_t>(c)];
}

} // namespace ms
