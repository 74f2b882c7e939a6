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

} // namespace ms
