#pragma once

#include "filterwindowstate.h"
#include "picture16.h"
#include "spectrographgeometry.h"

#include <cstdint>

namespace ms::filterwindow {

// The filter window's own path through the velocity filter. (The main window's paths are
// those of ms::spectrograph.)

/// Where every path starts on the 200 × 300 filter picture: in the middle row of the
/// channel's bottom wall, straight below the one-pixel exit opening in column 75. The filter
/// pictures show the main window's filter 250 rows higher up. Pixels.
inline constexpr int kOriginX = spectrograph::kOriginX;
inline constexpr int kOriginY = 225;
/// A path ends once its point lies more than this above the origin: past the exit opening.
/// Pixels.
inline constexpr int kTopLimit = spectrograph::kFilterTopLimit;
/// A path ends once its point lies more than this to either side: inside a plate. Pixels.
inline constexpr int kSideLimit = spectrograph::kFilterSideLimit;

/// Integrates one path through the filter and draws it in blue, 1 px wide, onto the canvas,
/// over whatever the picture holds.
///
/// Arguments: speed v in m/s, mass number A, flux density B in T, field strength E in V/m.
/// The electric field points to the left and the magnetic field out of the picture, so a
/// positive ion of charge q and mass m feels
///     ax = (vy·B·q − E·q) / m,   ay = −vx·B·q / m,
/// which cancel for vy = E/B. Each step, with dt = 0.0005 m / v (a fifth of a pixel at the
/// start), computes both accelerations from the velocities before the step, advances the
/// velocities by a·dt and then the positions by the new velocities times dt; every
/// intermediate result is a 64-bit real. The position becomes a pixel offset at 400 px/m,
/// rounded to the nearest integer with halves to even, and a line is drawn to
/// (75 + PixelX, 225 − PixelY). The path ends after the step whose point lies more than
/// 200 px above the origin (past the exit opening), 26 px or more to either side (inside a
/// plate) or below the origin; at least one step is always made.
///
/// Every path of the scroll bars' ranges ends: the guiding centre drifts upward at E/B, the
/// ion circles around it with radius m·|v − E/B|/(q·B), and where the drift is slow the circle
/// is too wide for the channel or dips below the origin.
///
/// Returns the number of steps made. The final point is left in state.PixelX, PixelY.
int integratePath(FilterState& state, double speed, double massNumber, double fieldB, double fieldE,
                  Canvas& canvas);

/// True when a point (pixel offsets from the origin, y upward) ends a path.
constexpr bool endsPath(std::int32_t pixelX, std::int32_t pixelY) {
    return pixelY > kTopLimit || pixelX > kSideLimit || pixelX < -kSideLimit || pixelY < 0;
}

} // namespace ms::filterwindow
