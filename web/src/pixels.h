#pragma once

#include "picture16.h"
#include "pixelrect.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ms::web {

/// Pixels as a browser canvas takes them: rows top-down, four bytes (red, green, blue, alpha)
/// per pixel, no padding.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The rectangle `r` (both corners included, inside the picture) of a 16-colour picture, in the
/// standard palette's colours, opaque.
RgbaPicture rgbaOf(const Picture16& picture, PixelRect r);

/// A built-in picture by name, as an image control or a button shows it: a named 16-colour
/// picture ("aufbau1"), a glyph ("start", "cancel", "new": its bottom-left pixel's colour
/// transparent) or a picture file of a window ("portrait.bmp"). Empty (width 0) for any other
/// name.
RgbaPicture builtinPictureRgba(std::string_view name);

} // namespace ms::web
