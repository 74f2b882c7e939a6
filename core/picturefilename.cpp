/*
 * Turns a path chosen in a save dialog into the path to write, or into a German message saying why
 * the name cannot be used. savedFileName splits the path at its last slash into folder and name.
 * It keeps the kind's own extension, which hasExtension matches in any case, and rejects a foreign
 * one, which extensionOf recognises. Otherwise it appends the kind's extension, then checks the
 * name's length against the limit the folder's file system reports. savedFileKindOf picks the kind
 * from a suggested name's ending.
 */
#include "picturefilename.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include <unistd.h>

namespace ms {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The extension of a file name, without its dot: one to four ASCII letters and digits with
/// at least one letter after the last dot that is not the name's first character. Empty
/// where the name has none.
std::string_view extensionOf(std::string_view name) {
    // Only the last dot counts, and a dot at position 0 is not an extension, so ".png" alone has
    // none.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    const std::string_view ext = name.substr(dot + 1);
    if (ext.empty() || ext.size() > 4)
        return {};
    if (!std::all_of(ext.begin(), ext.end(),
                     [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); }))
        return {};
    // Digits alone do not form an extension: "Lauf 3.5" gives "5" and is rejected here, while "B2
    // = 0.04 T" gives "04 T" and already fails the check above because of its blank.
    if (!std::any_of(ext.begin(), ext.end(), isAsciiLetter))
        return {};
    return ext;
}

/// Whether `name` ends with a dot and `extension`, in any case of its letters.
bool hasExtension(std::string_view name, std::string_view extension) {
    // The size test needs at least one character before the dot and keeps the index below from
    // going negative: ".png" with extension "png" does not match, so it becomes ".png.png".
    if (name.size() <= extension.size() + 1 || name[name.size() - extension.size() - 1] != '.')
        return false;
    const std::string_view ext = name.substr(name.size() - extension.size());
    return std::equal(ext.begin(), ext.end(), extension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

/// The longest file name, in bytes, that the folder's file system takes.
std::size_t longestName(const std::string& folder) {
    // pathconf returns −1 on error or when there is no limit, and NAME_MAX is used then.
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : NAME_MAX;
}

} // namespace

PictureFileName pictureFileName(std::string_view chosen) {
    return savedFileName(chosen, kPngFile);
}

PictureFileName savedFileName(std::string_view chosen, const SavedFileKind& kind) {
    // "bild" gives folder "."; "/bild" gives "/"; "a/b/bild" gives "a/b". A path ending in a slash
    // leaves an empty name.
    const auto slash = chosen.rfind('/');
    const std::string folder = slash == std::string_view::npos ? "."
                               : slash == 0                    ? "/"
                                            : std::string(chosen.substr(0, slash));
    std::string name(slash == std::string_view::npos ? chosen : chosen.substr(slash + 1));

    if (name.empty())
        return {{}, "Bitte einen Dateinamen angeben."};
    // The kind's extension is tested first because extensionOf accepts at most four characters, so
    // "x.msaufgabe" would otherwise count as having no extension.
    const bool ownExtension = hasExtension(name, kind.extension);
    const std::string_view ext = ownExtension ? kind.extension : extensionOf(name);
    if (!ownExtension && !ext.empty())
        return {{},
                std::string(kind.savedAs) + "; der Name „" + name + "“ endet aber auf „." +
                    std::string(ext) + "“.\nBitte einen Namen ohne Endung oder mit der Endung „." +
                    std::string(kind.extension) + "“ wählen."};
    if (!ownExtension) {
        // "bild." loses its trailing dot, so the result is "bild.png" and not "bild..png".
        if (!name.empty() && name.back() == '.')
            name.pop_back();
        name += '.';
        name += kind.extension;
    }
    // The byte length includes the appended extension. Only the file name is checked, not the
    // folder part.
    if (name.size() > longestName(folder))
        return {{},
                "Der Name ist zu lang für den Datenträger (höchstens " +
                    std::to_string(longestName(folder)) + " Bytes, der Name hat " +
                    std::to_string(name.size()) + ").\nBitte einen kürzeren Namen wählen."};
    // The folder prefix is taken from the chosen text including its slash. A name without a slash
    // stays relative.
    return {(slash == std::string_view::npos ? std::string()
                                             : std::string(chosen.substr(0, slash + 1))) +
                name,
            {}};
}

const SavedFileKind& savedFileKindOf(std::string_view suggested) {
    // Only CSV, task and PDF are tested; every other ending, ".png" included, falls through to
    // kPngFile.
    for (const SavedFileKind* kind : {&kCsvFile, &kTaskFile, &kPdfFile})
        if (hasExtension(suggested, kind->extension))
            return *kind;
    return kPngFile;
}

} // namespace ms
