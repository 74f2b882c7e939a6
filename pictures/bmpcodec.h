#pragma once

#include "rgbpicture.h"

#include "picture16.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ms::pictures {

/// The file formats of the built-in pictures.
///
/// 4-bit bitmap: a 14-byte file header, a 40-byte information header (4 bits per pixel,
/// uncompressed), the 16 colours of the standard palette in VGA order and the rows
/// bottom-up, each row padded to a multiple of 4 bytes, the left pixel in the high nibble.
/// 24-bit bitmap: the same headers without a palette, three bytes (blue, green, red) per
/// pixel. Icon: one 32 × 32 image of 16 colours, a 4-bit bitmap of double height followed
/// by an all-zero transparency mask (1 bit per pixel, rows padded to 4 bytes), so every
/// pixel is opaque.

std::vector<std::uint8_t> encodeBmp4(const Picture16& picture);
std::vector<std::uint8_t> encodeBmp24(const RgbPicture& picture);
std::vector<std::uint8_t> encodeIcon4(const Picture16& picture);

/// Reads a 4-bit bitmap whose palette consists of colours of the standard palette;
/// nothing when the bytes are not such a bitmap or are cut short.
std::optional<Picture16> decodeBmp4(std::span<const std::uint8_t> bytes);
/// Reads an uncompressed 24-bit bitmap; nothing when the bytes are not one.
std::optional<RgbPicture> decodeBmp24(std::span<const std::uint8_t> bytes);
/// Reads the colour image of a one-image 16-colour icon (the transparency mask must be
/// present but is not read); nothing for anything else.
std::optional<Picture16> decodeIcon4(std::span<const std::uint8_t> bytes);

} // namespace ms::pictures
