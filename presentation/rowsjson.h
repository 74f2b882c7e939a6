#pragma once

#include "controlrows.h"

#include <span>
#include <string>

namespace ms::presentation {

/// The windows' rows as one JSON document, for front ends and test harnesses that are not
/// written in C++:
///
///     {"windows": [{"name", "caption", "outer": [left, top, width, height],
///                   "client": [width, height], "background", "font", "autoSize",
///                   "controls": [{"kind", "name", "parent", "place": [...], "background",
///                                 "text", "border", "font", "caption", "lines", "selected",
///                                 "range": [minimum, maximum, position], "picture",
///                                 "tabIndex", "accessibleName", "accessibleDescription"}],
///                   "tabSequence": [names]}]}
///
/// Colours are "#rrggbb" or null (the parent's); a font is {"family", "pixelHeight", "bold"} or
/// null (the window's). Texts are UTF-8 with JSON's escapes.
std::string rowsAsJson(std::span<const WindowRows* const> windows);

/// A text as a JSON string, quotes included.
std::string jsonString(std::string_view text);

} // namespace ms::presentation
