#include "displaytext.h"

#include <cstdint>
#include <cstdio>

namespace ms {

namespace {

/// One character decoded from UTF-8: its code point and its length in bytes; a byte that
/// starts no valid sequence decodes as itself with `valid` false.
struct Decoded {
    std::uint32_t codePoint;
    std::size_t length;
    bool valid;
};

Decoded decode(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(s[at + i]);
    };
    const unsigned char first = byte(0);
    const Decoded invalid{first, 1, false};
    if (first < 0x80)
        return {first, 1, true};
    std::size_t length = 0;
    std::uint32_t cp = 0;
    std::uint32_t least = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        cp = first & 0x1F;
        least = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        cp = first & 0x0F;
        least = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        cp = first & 0x07;
        least = 0x10000;
    } else {
        return invalid;
    }
    if (at + length > s.size())
        return invalid;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return invalid;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return invalid;
    return {cp, length, true};
}

/// Whether a character is shown as an escape: the C0 and C1 controls, DEL, and the
/// characters that turn the direction of text or break lines.
bool shownAsEscape(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

std::string escape(const Decoded& d) {
    char text[16];
    if (!d.valid || d.codePoint < 0x80)
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(d.codePoint));
    else
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(d.codePoint));
    return text;
}

} // namespace

std::string echoedForDisplay(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (characters == maxCharacters)
            return shown + "…";
        const Decoded d = decode(text, at);
        if (!d.valid || shownAsEscape(d.codePoint))
            shown += escape(d);
        else
            shown.append(text.substr(at, d.length));
        at += d.length;
        ++characters;
    }
    return shown;
}

} // namespace ms
