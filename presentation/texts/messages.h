#pragma once

#include <string_view>

/// The program's messages about files. UTF-8; line breaks are part of the texts. %1 and %2 stand
/// for what is put in when the message is shown.
namespace ms::texts::messages {

/// The picture was not saved: %1 the file's name, %2 the reason.
inline constexpr std::string_view kPictureNotSaved = "Das Bild wurde nicht gespeichert:\n%1\n\n%2";
/// The reason when the picture cannot be encoded; the encoder's own words follow in brackets.
inline constexpr std::string_view kNoPng = "Das Bild lässt sich nicht als PNG schreiben.\n(";
inline constexpr std::string_view kNoPngEnd = ")";

} // namespace ms::texts::messages
