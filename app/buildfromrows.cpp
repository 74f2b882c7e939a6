/*
 * Turns a window's presentation rows into Qt controls. buildFromRows() describes the frame first,
 * then create() makes each row's control with the toolkit constructor for its kind. The control's
 * parent is looked up by name among the controls built so far, so a parent must come before its
 * children in the rows. Small helpers convert colours, fonts and places. The tab order follows
 * tabSequence(), and a window that fits itself to its controls is resized last, once every child
 * stands where it will stay.
 */
#include "buildfromrows.h"

#include "builtinpictures.h"

#include "controls.h"

#include <QColor>
#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace ms::toolkit;
namespace p = ms::presentation;

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QStringList lines(std::span<const std::string_view> lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (std::string_view line : lines)
        list.append(text(line));
    return list;
}

/// A named colour; Inherit gives the invalid colour, which leaves the control's own.
QColor colour(p::Colour c) {
    if (c == p::Colour::Inherit)
        return {};
    // rgbOf() packs the colour as 0xRRGGBB; for example 0x8000FF gives red 128, green 0 and blue
    // 255.
    const std::uint32_t rgb = p::rgbOf(c);
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

QFont font(const p::Font& f) {
    return classicFont(text(f.family), f.pixelHeight, f.bold);
}

Placement placement(const p::Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

/// A picture's name with a file extension names a true-colour picture file; without, one of
/// the named 16-colour pictures.
void showPicture(ImageControl* image, std::string_view picture) {
    // Any dot counts as an extension: "screenshot.jpg" goes to builtin::image() and "filter" to
    // builtin::picture().
    if (picture.find('.') != std::string_view::npos)
        image->setImage(builtin::image(picture));
    else
        image->setPicture(builtin::picture(picture));
}

QWidget* create(QWidget* parent, const p::ControlRow& row) {
    const std::string name(row.name);
    const Placement r = placement(row.place);
    const FieldStyle style{row.border, colour(row.background), colour(row.text)};
    switch (row.kind) {
    case p::ControlKind::Image: {
        ImageControl* image = addImage(parent, name.c_str(), r);
        if (!row.picture.empty())
            showPicture(image, row.picture);
        // An image that is a tab stop lets the keyboard point at its columns.
        if (row.tabIndex >= 0)
            image->setKeyboardCursor(true);
        return image;
    }
    case p::ControlKind::Bevel:
        return addBevel(parent, name.c_str(), r);
    case p::ControlKind::Label:
        return addLabel(parent, name.c_str(), r, colour(row.text), text(row.caption));
    case p::ControlKind::Edit:
        return addEdit(parent, name.c_str(), r, style, text(row.caption));
    case p::ControlKind::Memo:
        return addMemo(parent, name.c_str(), r, style, lines(row.lines));
    case p::ControlKind::Button: {
        // Inherit leaves the optional empty so the button keeps its own text colour; colour()
        // would instead hand over an invalid QColor.
        const std::optional<QColor> textColour =
            row.text == p::Colour::Inherit ? std::nullopt : std::optional(colour(row.text));
        if (row.picture.empty())
            return addButton(parent, name.c_str(), r, text(row.caption), textColour);
        // A glyph name that is not built in stops the program inside builtin::glyph().
        const ms::Picture16 glyph = builtin::glyph(row.picture);
        return addButton(parent, name.c_str(), r, text(row.caption), textColour, &glyph);
    }
    case p::ControlKind::ScrollBar:
        return addScrollBar(parent, name.c_str(), r, row.range.minimum, row.range.maximum,
                            row.range.position);
    case p::ControlKind::GroupBox:
        return addGroupBox(parent, name.c_str(), r, text(row.caption));
    case p::ControlKind::RadioGroup:
        return addRadioGroup(parent, name.c_str(), r, text(row.caption), lines(row.lines),
                             row.selected);
    }
    return nullptr;
}

} // namespace

QWidget* BuiltControls::widget(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

// The name is printed with a length, because a string_view need not end in a null character.
void BuiltControls::missing(std::string_view name) {
    std::fprintf(stderr, "massenspektrograph: no control %.*s of the expected kind\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

BuiltControls buildFromRows(QWidget* window, const p::WindowRows& rows) {
    describeWindow(window, std::string(rows.name).c_str(), text(rows.caption),
                   placement(rows.outer), colour(rows.background), font(rows.font));
    BuiltControls built;
    // The window is stored under its own name, so rows whose parent is the window find it.
    built.add(rows.name, window);
    for (const p::ControlRow& row : rows.controls) {
        // A parent name not yet added gives a null parent.
        QWidget* control = create(built.widget(row.parent), row);
        // A row's own font replaces the one it would inherit from the window or its parent.
        if (!row.font.inherits())
            control->setFont(font(row.font));
        // A repeated name replaces the earlier control for every later lookup.
        built.add(row.name, control);
    }

    std::vector<QWidget*> order;
    for (const p::ControlRow* row : p::tabSequence(rows))
        order.push_back(built.widget(row->name));
    setTabSequence(order);

    if (rows.autoSize) {
        const QRect used = window->childrenRect();
        // childrenRect().right() is the last pixel column, so adding 1 gives a width; a child
        // reaching column 299 makes the window 300 wide, and the margin at the left and top is
        // kept.
        window->resize(used.right() + 1, used.bottom() + 1);
    }
    return built;
}
