#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ms::web {

/// What a handler changed in a window, by control name, for the browser's view to show: as a
/// JSON object {"texts": {name: text}, "visible": {name: bool}, "enabled": {name: bool},
/// "positions": {name: int}, "lefts": {name: int}, "selected": {name: item}, "marks": {name:
/// column}, "pictures": [name], "running": bool, "error": text}. Members with nothing in them are
/// left out.
class Changes {
public:
    void text(std::string_view control, std::string_view value);
    void visible(std::string_view control, bool on);
    void enabled(std::string_view control, bool on);
    void position(std::string_view control, int value);
    /// The control moved to `left` in its parent. Pixels.
    void left(std::string_view control, int left);
    void selected(std::string_view control, int item);
    /// The prediction's mark over an image control stands at picture column `column`; -1: none.
    void mark(std::string_view control, int column);
    /// The picture of an image control changed (loaded afresh or drawn on).
    void picture(std::string_view control);
    void running(bool on) { running_ = on ? 1 : 0; }
    /// The text of the standard error box: the error's message and a full stop.
    void error(std::string_view boxText) { error_ = boxText; }

    std::string json() const;

private:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    /// Entries keep the order of the calls; a later value for the same control replaces the
    /// earlier one, as the later write does in a window.
    static void put(Entries& entries, std::string_view control, std::string value);

    Entries texts_;
    Entries visible_;
    Entries enabled_;
    Entries positions_;
    Entries lefts_;
    Entries selected_;
    Entries marks_;
    std::vector<std::string> pictures_;
    int running_ = -1;
    std::string error_;
};

} // namespace ms::web
