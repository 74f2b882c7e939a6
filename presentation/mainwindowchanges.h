#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms::presentation {

/// One thing a handler of the main window changed in a control, named by the control's name.
struct ControlChange {
    enum class Kind {
        /// A text field shows `text`.
        Text,
        /// The control is shown (`value` 1) or hidden (0).
        Visible,
        /// The control takes input (`value` 1) or is greyed (0).
        Enabled,
        /// A scroll bar stands at `value`.
        Position,
        /// The control lies `value` pixels right of its parent's left edge.
        Left,
        /// A radio group's item `value` is selected.
        Selected,
        /// An image control shows its built-in picture `text` afresh; an empty `text`: the
        /// picture was drawn on, and the front end repaints what changed in it.
        Picture,
        /// The prediction's mark on the plate stands at plate column `value`; -1: no mark.
        Mark,
    };

    Kind kind = Kind::Text;
    std::string control;
    std::string text;
    int value = 0;
    /// A text the front end writes only where the field does not show it already: the run's
    /// counters, where a field given its own text again would still tell a screen reader of a
    /// change, and 200 ions of such news would drown the run's end.
    bool unlessShown = false;

    bool operator==(const ControlChange&) const = default;
};

/// What a handler of the main window changed, in the order the window makes the changes (a
/// front end that shows them in this order writes its controls as the window does), and
/// whether a run goes on.
struct MainWindowChanges {
    std::vector<ControlChange> changes;
    /// Set by a step of the run: true while the run goes on, so that the front end handles
    /// every pending event and then asks for the next ion; false once it has ended.
    std::optional<bool> running;
    /// The message of an error the handler met (without the full stop that the standard error
    /// box adds); the changes before it stand, nothing after it was done.
    std::optional<std::string> error;

    void text(std::string_view control, std::string_view value, bool unlessShown = false);
    void visible(std::string_view control, bool on);
    void enabled(std::string_view control, bool on);
    void position(std::string_view control, int value);
    void left(std::string_view control, int left);
    void selected(std::string_view control, int item);
    /// `name` shown afresh in `control`.
    void picture(std::string_view control, std::string_view name);
    /// `control`'s picture was drawn on.
    void drawn(std::string_view control);
    void mark(std::string_view control, int column);

    /// The text of the standard error box for `error`: the message and a full stop.
    std::string errorBoxText() const { return error ? *error + "." : std::string(); }

    /// The latest change of `kind` to `control`, or nullptr.
    const ControlChange* find(ControlChange::Kind kind, std::string_view control) const;
    /// The text the latest text change gave `control`, or nothing.
    std::optional<std::string> textOf(std::string_view control) const;
    bool empty() const { return changes.empty() && !running && !error; }
};

} // namespace ms::presentation
