#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ms {

/// The most characters of a person's text that a message echoes.
inline constexpr std::size_t kEchoedCharacters = 60;

/// A person's text (UTF-8) as a message box echoes it, so that the box fits the screen and
/// shows what the text holds: at most `maxCharacters` characters (code points), followed by
/// "…" where the text is longer; every control character shown visibly as an escape, "\x00"
/// for NUL, "\x09" for a tab, "\x0A" for a line break, "\x7F" for DEL, "\u0085" for the C1
/// controls and "\u202E" for the characters that turn the direction of text or break lines
/// (U+200E, U+200F, U+2028 to U+202E, U+2066 to U+2069); a byte that is no valid UTF-8 shows
/// as "\xFF". An escape counts as one character. A text of at most `maxCharacters`
/// characters with none of these is returned unchanged.
std::string echoedForDisplay(std::string_view text, std::size_t maxCharacters = kEchoedCharacters);

} // namespace ms
