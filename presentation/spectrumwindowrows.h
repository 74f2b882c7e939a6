#pragma once

#include "controlrows.h"

namespace ms::presentation {

/// The window "Massenspektrum": a frame only; everything in it is drawn (the chart, its legend
/// and table), so it has no controls.
extern const WindowRows kSpectrumWindowRows;

/// The smallest client area the spectrum window can be resized to, in pixels at 96 dpi.
inline constexpr Rect kSpectrumWindowMinimum{0, 0, 480, 460};

} // namespace ms::presentation
