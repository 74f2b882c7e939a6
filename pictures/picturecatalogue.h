#pragma once

#include "jpegdecoder.h"
#include "picture16.h"
#include "rgbpicture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ms::pictures {

/// What a built-in picture is to the program.
enum class PictureRole : std::uint8_t {
    Named, ///< one of the six named 16-colour pictures, loaded into an image control by name
    Glyph, ///< a button glyph, by name
    Image, ///< a picture of a window description or the icon, by file name
};

/// How a built-in picture file is stored.
enum class PictureFormat : std::uint8_t {
    Bitmap4,  ///< 4-bit bitmap with the 16-colour palette
    Icon4,    ///< 16-colour icon
    Bitmap24, ///< 24-bit bitmap
    Jpeg,     ///< JPEG
};

/// One built-in picture: the name it is asked for by, its file among the built-in files, its
/// role and its format.
struct CatalogueEntry {
    std::string_view name;
    std::string_view fileName;
    PictureRole role;
    PictureFormat format;
};

/// Every built-in picture, once: the six named pictures, the three glyphs, then the portrait,
/// the laboratory photograph, the icon and the screenshot.
std::span<const CatalogueEntry> catalogue();

/// Whether two names of built-in pictures or files are the same: they compare ignoring case.
bool sameName(std::string_view a, std::string_view b);

/// The entry of a role whose name is `name`, ignoring case, or nullptr.
const CatalogueEntry* findInCatalogue(PictureRole role, std::string_view name);

/// A decoded picture in the form its decoder gives: a 16-colour picture (the 4-bit bitmaps and
/// the icon), true-colour pixels (the 24-bit bitmaps) or RGB rows (the JPEG screenshot).
using DecodedPicture = std::variant<Picture16, RgbPicture, JpegPicture>;

/// Decodes the bytes of a file in the given format; nothing when they do not decode, with the
/// decoder's reason in `detail` where it gives one.
std::optional<DecodedPicture>
decodePicture(PictureFormat format, std::span<const std::uint8_t> bytes, std::string& detail);

/// Where the bytes of a built-in file come from: its file name gives its bytes, empty when
/// there is no such file.
using FileLookup = std::function<std::span<const std::uint8_t>(std::string_view fileName)>;

/// Every picture of the catalogue decoded, by file name; or, when one is missing or does not
/// decode, the message naming the first such (and the pictures before it).
struct DecodedCatalogue {
    /// Empty when every picture decodes.
    std::string fault;
    std::map<std::string, DecodedPicture, std::less<>> pictures;
};

/// Decodes every picture of the catalogue with the bytes `lookup` gives.
DecodedCatalogue decodeCatalogue(const FileLookup& lookup);

/// The message that stops the program for a built-in picture that is missing or damaged: a
/// fault of the program's build, never of its use.
std::string buildFaultMessage(std::string_view fileName, std::string_view reason);

} // namespace ms::pictures
