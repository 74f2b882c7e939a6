/*
 * Writes window descriptions as JSON by hand. Each helper returns a finished JSON fragment;
 * control and window join fragments into objects, and rowsAsJson puts the windows into one array.
 * Every text goes through jsonString, so names and captions may hold quotes, backslashes or
 * newlines.
 */
#include "rowsjson.h"

#include <cstdio>

namespace ms::presentation {

namespace {

// A kind not listed in the switch maps to the empty string, which jsonString writes as "".
std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Image:
        return "Image";
    case ControlKind::Bevel:
        return "Bevel";
    case ControlKind::Label:
        return "Label";
    case ControlKind::Edit:
        return "Edit";
    case ControlKind::Memo:
        return "Memo";
    case ControlKind::Button:
        return "Button";
    case ControlKind::ScrollBar:
        return "ScrollBar";
    case ControlKind::GroupBox:
        return "GroupBox";
    case ControlKind::RadioGroup:
        return "RadioGroup";
    }
    return "";
}

std::string colour(Colour c) {
    // Inherit is written as JSON null, meaning the parent's colour, not as a colour string.
    if (c == Colour::Inherit)
        return "null";
    char text[10];
    // The ten bytes hold the opening quote, '#', six hex digits, the closing quote and the
    // terminator. The value 0x00ff00 is written as "#00ff00", quotes included.
    std::snprintf(text, sizeof text, "\"#%06x\"", static_cast<unsigned>(rgbOf(c)));
    return text;
}

std::string font(const Font& f) {
    // A font that inherits is written as null, meaning the window's font.
    if (f.inherits())
        return "null";
    return "{\"family\": " + jsonString(f.family) +
           ", \"pixelHeight\": " + std::to_string(f.pixelHeight) +
           ", \"bold\": " + (f.bold ? "true" : "false") + "}";
}

std::string numbers(std::initializer_list<int> values) {
    std::string out = "[";
    // out.size() > 1 means a number already follows the '[', so every number but the first gets a
    // separator: {1, 2} gives [1, 2].
    for (int v : values)
        out += (out.size() > 1 ? ", " : "") + std::to_string(v);
    return out + "]";
}

std::string control(const ControlRow& row) {
    std::string lines = "[";
    for (std::string_view line : row.lines)
        lines += (lines.size() > 1 ? ", " : "") + jsonString(line);
    lines += "]";
    return "{\"kind\": " + jsonString(kindName(row.kind)) + ", \"name\": " + jsonString(row.name) +
           ", \"parent\": " + jsonString(row.parent) + ", \"place\": " +
           numbers({row.place.left, row.place.top, row.place.width, row.place.height}) +
           ", \"background\": " + colour(row.background) + ", \"text\": " + colour(row.text) +
           ", \"border\": " + (row.border ? "true" : "false") + ", \"font\": " + font(row.font) +
           ", \"caption\": " + jsonString(row.caption) + ", \"lines\": " + lines +
           ", \"selected\": " + std::to_string(row.selected) +
           ", \"range\": " + numbers({row.range.minimum, row.range.maximum, row.range.position}) +
           ", \"picture\": " + jsonString(row.picture) +
           ", \"tabIndex\": " + std::to_string(row.tabIndex) +
           ", \"accessibleName\": " + jsonString(row.accessibleName) +
           ", \"accessibleDescription\": " + jsonString(row.accessibleDescription) + "}";
}

std::string window(const WindowRows& w) {
    const Rect client = w.clientArea();
    // Each control object starts on its own indented line; only the first one comes without a
    // comma.
    std::string controls;
    for (const ControlRow& row : w.controls)
        controls += (controls.empty() ? "\n    " : ",\n    ") + control(row);
    std::string tabs;
    for (const ControlRow* row : tabSequence(w))
        tabs += (tabs.empty() ? "" : ", ") + jsonString(row->name);
    // "client" holds only width and height, taken from clientArea() rather than from outer.
    return "{\"name\": " + jsonString(w.name) + ", \"caption\": " + jsonString(w.caption) +
           ", \"outer\": " + numbers({w.outer.left, w.outer.top, w.outer.width, w.outer.height}) +
           ", \"client\": " + numbers({client.width, client.height}) +
           ", \"background\": " + colour(w.background) + ", \"font\": " + font(w.font) +
           ", \"autoSize\": " + (w.autoSize ? "true" : "false") + ", \"controls\": [" + controls +
           "],\n   \"tabSequence\": [" + tabs + "]}";
}

} // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string rowsAsJson(std::span<const WindowRows* const> windows) {
    std::string out = "{\"windows\": [";
    // The prefix {"windows": [ is 13 characters long. A longer out means a window is already
    // written, so the next one needs a comma. An empty span gives {"windows": [\n]}.
    for (const WindowRows* w : windows)
        out += (out.size() > 13 ? ",\n  " : "\n  ") + window(*w);
    return out + "\n]}\n";
}

} // namespace ms::presentation
