#pragma once

namespace ms::presentation {

/// A rectangle of the screen in its logical pixels: left, top, width, height.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Gap between the main window's frame and the window "Massenspektrum" beside it. Pixels.
inline constexpr int kSpectrumWindowGap = 8;

/// Where the window "Massenspektrum" of outer size `width` × `height` first appears: 8 px right
/// of the main window's frame `mainFrame`, level with its top, then moved just as far as it
/// takes to lie wholly inside the screen's `available` area (without panels). A window larger
/// than the area keeps its top-left corner in the area, so that its caption stays reachable.
/// Returns the top-left corner of its frame.
ScreenRect firstPlaceOfSpectrumWindow(const ScreenRect& mainFrame, int width, int height,
                                      const ScreenRect& available);

} // namespace ms::presentation
