#pragma once

#include <string>
#include <string_view>

namespace ms {

/// The file a picture is saved to, from the name a person chose, or why that name cannot be
/// used (then `path` is empty).
struct PictureFileName {
    std::string path;
    /// German, for a message box: what is wrong with the name and what to do.
    std::string problem;
};

/// Applies the save dialog's rules to a chosen path (UTF-8):
/// - a name without an extension gets ".png" ("bild" → "bild.png", "bild." → "bild.png");
///   a dot followed by something that is no extension (digits only, blanks, more than four
///   characters: "Lauf 3.5", "B2 = 0.04 T") does not count as one;
/// - ".png" in any case is kept; another extension ("bild.jpg") is a problem, since the
///   picture is written as PNG only;
/// - a name (with ".png") longer than the folder's file system allows (`pathconf`
///   _PC_NAME_MAX, 255 bytes where the folder does not say) is a problem.
PictureFileName pictureFileName(std::string_view chosen);

/// A kind of file the save dialog writes: its one extension (lower case) and how a message
/// says what the file is written as.
struct SavedFileType {
    std::string_view extension;
    std::string_view writtenAs;
};
inline constexpr SavedFileType kPngFile{"png", "Das Bild wird als PNG-Datei gespeichert"};
inline constexpr SavedFileType kCsvFile{"csv", "Die Ergebnisse werden als CSV-Datei gespeichert"};

/// The same rules for a file of `type`: its extension added to a name without one, another
/// extension and a name too long refused ("Lauf 3" → "Lauf 3.csv").
PictureFileName savedFileName(std::string_view chosen, const SavedFileType& type);

/// The type whose extension the name `suggested` ends in; PNG for any other.
const SavedFileType& savedFileTypeOf(std::string_view suggested);

} // namespace ms
