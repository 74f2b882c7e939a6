#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// The windows as data: one row per control, with everything a front end needs to build the
/// control (kind, name, parent, place, colours, font, text, tab index, spoken name). No toolkit
/// is involved; the Qt windows and the browser build from the same rows.
namespace ms::presentation {

/// What a control is. The windowed kinds (everything but images, labels and bevels) always lie
/// above the others of their parent.
enum class ControlKind : std::uint8_t {
    Image,      ///< a picture drawn unscaled from its top-left corner, clipped to the control
    Bevel,      ///< a lowered frame drawn over its rectangle; takes no mouse input
    Label,      ///< text on the parent's background
    Edit,       ///< single-line text field, editable
    Memo,       ///< multi-line text, editable, word-wrapped, without scroll bars
    Button,     ///< push button with a caption and an optional glyph left of it
    ScrollBar,  ///< horizontal scroll bar; arrows and trough move by 1
    GroupBox,   ///< a captioned frame holding other controls
    RadioGroup, ///< a captioned box of radio items in one column, one item selected
};

/// Whether a control of this kind is a windowed control (it can take the focus or holds others).
constexpr bool isWindowed(ControlKind kind) {
    return kind != ControlKind::Image && kind != ControlKind::Bevel && kind != ControlKind::Label;
}

/// The named colours of the windows; Inherit takes the parent's colour (or, for a text colour,
/// the control's default).
enum class Colour : std::uint8_t {
    Inherit,
    Black,
    Green,
    Gray,
    Red,
    Lime,
    Yellow,
    Blue,
    MoneyGreen,
    WindowText, ///< the system's colour for window text, black here
};

/// A colour as 0xRRGGBB; Inherit has none and gives 0.
constexpr std::uint32_t rgbOf(Colour colour) {
    switch (colour) {
    case Colour::Inherit:
    case Colour::Black:
    case Colour::WindowText:
        return 0x000000;
    case Colour::Green:
        return 0x008000;
    case Colour::Gray:
        return 0x808080;
    case Colour::Red:
        return 0xFF0000;
    case Colour::Lime:
        return 0x00FF00;
    case Colour::Yellow:
        return 0xFFFF00;
    case Colour::Blue:
        return 0x0000FF;
    case Colour::MoneyGreen:
        return 0xC0DCC0;
    }
    return 0x000000;
}

/// A font by its classic family name and character height. An empty family inherits the
/// parent's font.
struct Font {
    std::string_view family;
    /// Character height in pixels at 96 dpi (11 px is 8 pt).
    int pixelHeight = 0;
    bool bold = false;

    constexpr bool inherits() const { return family.empty(); }
};

/// A place and size in the parent's client area (for a window: its screen position and outer
/// size, frame and title bar included). Pixels at 96 dpi.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The range of a scroll bar and the position its description sets.
struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};

/// The frame a window's outer size includes: a 4-px border on every side and a 19-px title
/// bar. Pixels at 96 dpi.
inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBar = 19;

/// One control of a window.
struct ControlRow {
    ControlKind kind = ControlKind::Label;
    /// The control's name, unique within its window ("Edit15").
    std::string_view name;
    /// The window's name for a control on the window itself, else its group box's name.
    std::string_view parent;
    Rect place;
    /// Background of text fields and memos; Inherit for the others.
    Colour background = Colour::Inherit;
    /// Colour of the text; Inherit keeps the control's default (window text).
    Colour text = Colour::Inherit;
    /// Whether a text field or memo has the sunken border.
    bool border = false;
    /// The control's own font; empty family: the window's.
    Font font;
    /// Text of a field or label, caption of a button or box (UTF-8, blanks included).
    std::string_view caption;
    /// The lines of a memo, or the items of a radio group.
    std::span<const std::string_view> lines;
    /// The radio item the description selects; -1 for other kinds.
    int selected = -1;
    /// A scroll bar's range and position.
    ScrollRange range;
    /// An image's built-in picture (a named 16-colour picture such as "photoplatte", or a file
    /// such as "portrait.bmp"), or a button's glyph ("start", "cancel", "new"); empty: none.
    std::string_view picture;
    /// Place in the tab order among the controls of the same parent, from 0; -1: no tab stop.
    /// A group box's controls follow it in the order of their own indices.
    int tabIndex = -1;
    /// What a screen reader says; empty: the control's caption.
    std::string_view accessibleName;
    /// A screen reader's longer description; empty: none.
    std::string_view accessibleDescription;
};

/// A window: its frame and its controls. The rows are listed bottom to top: a control lies
/// above those listed before it in the same parent.
struct WindowRows {
    /// The window's name ("Form1"), the parent of its controls.
    std::string_view name;
    std::string_view caption;
    /// Screen position and outer size, frame and title bar included.
    Rect outer;
    Colour background = Colour::Inherit;
    /// The window font, inherited by every control without a font of its own.
    Font font;
    /// Whether the window fits its client area to its controls.
    bool autoSize = false;
    std::span<const ControlRow> controls;

    /// The size of the client area inside the frame, before a window that fits itself to its
    /// controls does so (left and top 0).
    constexpr Rect clientArea() const {
        return {0, 0, outer.width - 2 * kFrameBorder, outer.height - 2 * kFrameBorder - kTitleBar};
    }

    /// The row of a control by its name, or nullptr.
    constexpr const ControlRow* find(std::string_view control) const {
        for (const ControlRow& row : controls)
            if (row.name == control)
                return &row;
        return nullptr;
    }
};

/// The tab stops of a window in the order Tab visits them: the window's own controls by their
/// tab index, each group box followed by its controls by theirs. Controls without a tab index
/// are left out; a group box is listed, although it takes no focus itself, so that a front
/// end sees where its controls stand.
std::vector<const ControlRow*> tabSequence(const WindowRows& window);

} // namespace ms::presentation
