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

/// A kind of file the program writes: its extension (without the dot, ASCII) and how a
/// message says what is written ("Das Bild wird als PNG-Datei gespeichert").
struct SavedFileKind {
    std::string_view extension;
    std::string_view savedAs;
};

inline constexpr SavedFileKind kPngFile{"png", "Das Bild wird als PNG-Datei gespeichert"};
inline constexpr SavedFileKind kTaskFile{"msaufgabe", "Die Aufgabe wird als Aufgabendatei "
                                                      "(.msaufgabe) gespeichert"};
inline constexpr SavedFileKind kPdfFile{"pdf", "Das Protokoll wird als PDF-Datei gespeichert"};
inline constexpr SavedFileKind kCsvFile{"csv", "Die Ergebnisse werden als CSV-Datei gespeichert"};

/// The same rules for a file of `kind`: its extension in any case is kept (however long it
/// is), a name without an extension gets it, another extension is a problem.
PictureFileName savedFileName(std::string_view chosen, const SavedFileKind& kind);

/// The kind whose extension the name `suggested` ends in (PNG, CSV, task file or PDF); PNG for
/// any other.
const SavedFileKind& savedFileKindOf(std::string_view suggested);

} // namespace ms
