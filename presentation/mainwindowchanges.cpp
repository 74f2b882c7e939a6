/*
 * Collects the main window's control changes as an ordered list. Each helper appends one
 * ControlChange of its kind, filling the text or the integer value as that kind needs. find() and
 * textOf() search the list from its end, so the latest change to a control wins.
 */
#include "mainwindowchanges.h"

#include <algorithm>

namespace ms::presentation {

namespace {

using Kind = ControlChange::Kind;

ControlChange change(Kind kind, std::string_view control, std::string text = {}, int value = 0) {
    // unlessShown always starts false; only text() can set it afterwards.
    return {kind, std::string(control), std::move(text), value, false};
}

} // namespace

void MainWindowChanges::text(std::string_view control, std::string_view value, bool unlessShown) {
    ControlChange c = change(Kind::Text, control, std::string(value));
    c.unlessShown = unlessShown;
    changes.push_back(std::move(c));
}

void MainWindowChanges::visible(std::string_view control, bool on) {
    // Visible and Enabled carry their boolean in the shared integer field, 1 for on and 0 for off.
    changes.push_back(change(Kind::Visible, control, {}, on ? 1 : 0));
}

void MainWindowChanges::enabled(std::string_view control, bool on) {
    changes.push_back(change(Kind::Enabled, control, {}, on ? 1 : 0));
}

void MainWindowChanges::position(std::string_view control, int value) {
    changes.push_back(change(Kind::Position, control, {}, value));
}

void MainWindowChanges::left(std::string_view control, int left) {
    changes.push_back(change(Kind::Left, control, {}, left));
}

void MainWindowChanges::selected(std::string_view control, int item) {
    changes.push_back(change(Kind::Selected, control, {}, item));
}

void MainWindowChanges::picture(std::string_view control, std::string_view name) {
    changes.push_back(change(Kind::Picture, control, std::string(name)));
}

void MainWindowChanges::drawn(std::string_view control) {
    // An empty text marks a picture that was drawn on. picture(), by contrast, names a built-in
    // picture to load afresh.
    changes.push_back(change(Kind::Picture, control));
}

void MainWindowChanges::mark(std::string_view control, int column) {
    changes.push_back(change(Kind::Mark, control, {}, column));
}

const ControlChange* MainWindowChanges::find(Kind kind, std::string_view control) const {
    // The reverse search finds the newest match. For example, after text("Edit1", "1") and then
    // text("Edit1", "2"), textOf("Edit1") gives "2".
    const auto it = std::find_if(changes.rbegin(), changes.rend(), [&](const ControlChange& c) {
        return c.kind == kind && c.control == control;
    });
    return it == changes.rend() ? nullptr : &*it;
}

std::optional<std::string> MainWindowChanges::textOf(std::string_view control) const {
    if (const ControlChange* c = find(Kind::Text, control))
        return c->text;
    return std::nullopt;
}

} // namespace ms::presentation
