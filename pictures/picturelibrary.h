#pragma once

#include "picture16.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ms::pictures {

/// A fresh copy of one of the six named pictures ("aufbau1", "photoplatte", "filter",
/// "filterohnebfeld", "filterohneelfeld", "filterohnefeld"), found by name ignoring case;
/// nothing for any other name. Drawing on the copy never changes the next load.
std::optional<Picture16> load(std::string_view name);

/// A fresh copy of one of the button glyphs: "start", "cancel" or "new" (ignoring case);
/// nothing for any other name.
std::optional<Picture16> loadGlyph(std::string_view name);

/// The bytes of a file built into the program from resources/, found by its file name
/// ignoring case, or an empty span when there is no such file. The files: the six named
/// pictures as "<name>.bmp", the glyphs "startglyph.bmp", "cancelglyph.bmp" and
/// "newglyph.bmp", the program icon "mainicon.ico", the portrait "portrait.bmp" and the
/// laboratory photograph "laboratory.bmp" (24-bit bitmaps).
std::span<const std::uint8_t> resource(std::string_view fileName);

} // namespace ms::pictures
