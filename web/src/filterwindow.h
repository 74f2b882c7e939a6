#pragma once

#include "changes.h"

#include "filterwindowmodel.h"

#include "filterwindowstate.h"
#include "picture16.h"
#include "pixelrect.h"

#include <string_view>

namespace ms::web {

/// The window "Info Filter" for the browser: its four scroll bars and the path they draw, each
/// handler returning what changed by control name.
class FilterWindow {
public:
    FilterWindow() = default;
    FilterWindow(const FilterWindow&) = delete;
    FilterWindow& operator=(const FilterWindow&) = delete;

    /// The creation handler: the four fields, the picture with both fields on and its path.
    Changes create();
    /// ScrollBar1 .. ScrollBar4 (`bar` 1 .. 4) moved to `position`: its field, the picture for
    /// the fields that are on, loaded afresh, and the path of the new positions.
    Changes moveBar(int bar, int position);

    void setSeparator(char separator) { separator_ = separator; }

    /// The picture of Image1, or nullptr for another name.
    const Picture16* picture(std::string_view control) const;
    /// The part of Image1 changed since the last call; empty when nothing changed.
    PixelRect takeDirty(std::string_view control);

private:
    void load(std::string_view pictureName, const filterwindow::FilterPositions& positions,
              Changes& changes);

    ms::presentation::FilterWindowModel model_;
    filterwindow::FilterState state_{};
    Picture16 picture_;
    Canvas canvas_{picture_};
    bool loaded_ = false;
    char separator_ = ',';
};

} // namespace ms::web
