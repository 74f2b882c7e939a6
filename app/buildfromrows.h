#pragma once

#include "controlrows.h"

#include <QWidget>

#include <string_view>
#include <unordered_map>

/// The controls of a window built from its rows, by name.
class BuiltControls {
public:
    /// Stores the control of the given name in `member`; a name that the rows do not hold, or
    /// a control of another class, is a fault of the program and stops it.
    template <typename T> void take(T*& member, std::string_view name) const {
        member = qobject_cast<T*>(widget(name));
        if (!member)
            missing(name);
    }

    QWidget* widget(std::string_view name) const;
    void add(std::string_view name, QWidget* control) { controls_[name] = control; }

private:
    [[noreturn]] static void missing(std::string_view name);

    std::unordered_map<std::string_view, QWidget*> controls_;
};

/// Builds a window from its rows: the frame (caption, place, size, colour, font), then each
/// control in the order of the rows (so each lies above those before it), with its picture or
/// glyph and its font, and the tab order. A window that fits itself to its controls is sized
/// last. Runs no handler: none is connected yet. What a screen reader says about the controls
/// is given once all windows exist (describeForScreenReaders()).
BuiltControls buildFromRows(QWidget* window, const ms::presentation::WindowRows& rows);
