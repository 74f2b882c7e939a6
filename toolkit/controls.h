#pragma once

#include "imagecontrol.h"
#include "picture16.h"
#include "radiogroup.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>

namespace ms::toolkit {

/// A control's place and size in its parent's client area (left, top, width, height), in
/// pixels at 96 dpi.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// A font by classic name and character height in pixels (11 px is 8 pt at 96 dpi).
QFont classicFont(const QString& family, int pixelHeight, bool bold);

/// Background and text colour of a text control, and whether it has the sunken border.
struct FieldStyle {
    bool border = true;
    QColor background;
    QColor text;
};

/// A top-level window as its description gives it: caption, screen position and outer
/// size (frame and title bar included), background colour and font. The client area is
/// sized as a classic frame leaves it (4-px borders, a 19-px title bar).
void describeWindow(QWidget* window, const char* name, const QString& caption, Placement outer,
                    const QColor& colour, const QFont& font);
/// The client size that a classic frame leaves inside an outer size.
QSize clientSizeFor(QSize outer);

QLineEdit* addEdit(QWidget* parent, const char* name, Placement r, const FieldStyle& style,
                   const QString& text = {});
QPlainTextEdit* addMemo(QWidget* parent, const char* name, Placement r, const FieldStyle& style,
                        const QStringList& lines);
QLabel* addLabel(QWidget* parent, const char* name, Placement r, const QColor& textColour,
                 const QString& text);
/// A button with a caption and, optionally, a glyph whose bottom-left pixel colour is
/// drawn transparent; without a text colour the caption keeps the window-text colour.
QPushButton* addButton(QWidget* parent, const char* name, Placement r, const QString& caption,
                       std::optional<QColor> textColour = std::nullopt,
                       const Picture16* glyph = nullptr);
/// A horizontal scroll bar whose arrows and trough both move by 1. The description's
/// position is set here, before any handler is connected, so it runs none.
QScrollBar* addScrollBar(QWidget* parent, const char* name, Placement r, int minimum, int maximum,
                         int position);
QGroupBox* addGroupBox(QWidget* parent, const char* name, Placement r, const QString& caption);
RadioGroup* addRadioGroup(QWidget* parent, const char* name, Placement r, const QString& caption,
                          const QStringList& items, int selected);
ImageControl* addImage(QWidget* parent, const char* name, Placement r);
/// A lowered frame drawn over its rectangle; it takes no mouse input.
QFrame* addBevel(QWidget* parent, const char* name, Placement r);

/// Sets the tab order of the controls, in the order given; a radio group stands for its items.
void setTabSequence(std::span<QWidget* const> order);
void setTabSequence(std::initializer_list<QWidget*> order);

/// A glyph as a pixmap, with every pixel of its bottom-left colour transparent.
QPixmap glyphPixmap(const Picture16& glyph);

} // namespace ms::toolkit
