#pragma once

#include "picture16.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

/// The built-in pictures as the windows use them. Every one of them is part of the program, so
/// one that is missing or cannot be decoded is a fault of the build, never of its use: the
/// program checks them all at start-up, before any window exists, and stops with a message
/// naming the picture if one fails.
namespace builtin {

/// Where the bytes of a built-in file come from: its file name gives its bytes, empty when
/// there is no such file.
using FileLookup = std::function<std::span<const std::uint8_t>(std::string_view fileName)>;

/// Decodes every built-in picture with the decoder that shows it (the named pictures and the
/// glyphs as 4-bit bitmaps, the icon and the photographs as Qt reads them, the screenshot with
/// libjpeg). Empty when all decode; otherwise a message naming the first that does not.
std::string brokenPicture(const FileLookup& lookup);

/// Checks the program's own pictures; on a fault writes the message to the error output and
/// ends the program with status 70 (an internal software fault).
void requireAll();

/// Stops the program as requireAll() does, for the picture `fileName` and the `reason`.
[[noreturn]] void stop(std::string_view fileName, std::string_view reason);

/// A fresh copy of a named picture ("aufbau1", "photoplatte", "filter", ...).
ms::Picture16 picture(std::string_view name);
/// A fresh copy of a button glyph ("start", "cancel", "new").
ms::Picture16 glyph(std::string_view name);

} // namespace builtin
