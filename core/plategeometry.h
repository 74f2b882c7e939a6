#pragma once

#include "spectrographgeometry.h"

/// Geometry of the photographic plate: 500 × 80 pixels, its left edge 50 pixels right of the
/// filter exit, so that a landing offset PixelX from the exit lies at plate column PixelX − 50.
namespace ms::plate {
/// Width of the plate. Pixels.
inline constexpr int kWidth = 500;
/// Height of the plate. Pixels.
inline constexpr int kHeight = 80;
/// Gap from the filter exit (column 75 of the apparatus) to the plate's left edge. Pixels.
inline constexpr int kGapFromExit = 50;
/// Column of the plate's left edge in the apparatus picture. Pixels.
inline constexpr int kLeftColumn = spectrograph::kOriginX + kGapFromExit;
} // namespace ms::plate
