#pragma once

#include "pathstate.h"
#include "picture16.h"

#include <cstdint>

namespace ms {

/// Geometry and constants of the main window's two ion paths.
///
/// The physics runs x to the right and y upward from a path's origin; the apparatus picture
/// runs y downward. A point with offsets (PixelX, PixelY) is drawn at picture coordinates
/// (kOriginX + PixelX, originY − PixelY), at 400 pixels per metre (1 pixel = 2.5 mm).
namespace path {
/// Column of the filter axis and of the filter exit in the apparatus picture. Pixels.
inline constexpr int kOriginX = 75;
/// Row of the filter entrance, the origin of the filter path. Pixels.
inline constexpr int kFilterOriginY = 475;
/// Row of the ion source: the stub from the source to the filter entrance starts here. Pixels.
inline constexpr int kSourceY = 490;
/// Row of the filter exit, 200 pixels (0.5 m) above the entrance: origin of the half circle.
inline constexpr int kCircleOriginY = 275;
/// The filter path stops once |PixelX| exceeds this: the ion has hit a capacitor plate.
inline constexpr int kFilterSideLimit = 25;
/// The filter path stops once PixelY exceeds this: the ion has left the filter at the top.
inline constexpr int kFilterTopLimit = 200;
/// Electric field of the velocity filter. Volts per metre.
inline constexpr double kFilterFieldE = 100;
/// Magnetic field of the velocity filter. Tesla.
inline constexpr double kFilterFieldB = 0.00125;
/// The speed at which electric and magnetic force balance in the filter, E / B. m/s.
inline constexpr double kPassSpeed = 80000;
} // namespace path

/// Integrates one ion's path through the velocity filter and draws it in blue.
///
/// The ion starts at the filter entrance moving straight up at `speed` (m/s); its mass is
/// `massNumber` × 1.66e-27 kg, its charge 1.602e-19 C. The electric field E = 100 V/m pushes
/// it towards −x, the magnetic field B = 1.25 mT pushes a rising ion towards +x:
///
///     aₓ = v_y·B·q/m − E·q/m,   a_y = −vₓ·B·q/m.
///
/// One semi-implicit step of Δt = 2.5e-4 m / speed (about 0.1 pixel of path) advances the
/// velocities with the previous step's accelerations, then computes the accelerations from the
/// new velocities, then advances the positions. Every assignment is evaluated in x87 extended
/// precision and rounded to double when stored; pixel offsets round half to even. The
/// accelerations are taken over from whatever path `state` last integrated.
///
/// Draws the stub from the source (75, 490) to the entrance (75, 475), then one segment per
/// step; stops after drawing the first point with PixelY > 200 or |PixelX| > 25. Returns the
/// number of steps. A speed or mass number that is not a positive finite number describes no
/// ion: then nothing is drawn, `state` is left as it was, and the result is 0.
std::int64_t integrateFilterPath(PathState& state, Canvas& canvas, double speed, double massNumber);
/// The same path with the same arithmetic, drawing nothing.
std::int64_t integrateFilterPath(PathState& state, double speed, double massNumber);

/// Integrates the half circle in the deflection field B2 = b2Position × 0.001 T above the filter
/// exit and draws it in blue.
///
/// Only the magnetic force acts: aₓ = v_y·B·q/m, a_y = −vₓ·B·q/m, bending a rising ion to the
/// right on a circle of radius r = m·v/(q·B); it comes back to the exit's height about 2r to the
/// right. The step scheme and arithmetic are those of the filter path. Drawing starts at the exit
/// (75, 275) with no segment before the first step; the loop stops after drawing the first point
/// below the exit's height (PixelY < 0), so PixelX then holds the landing offset. A half circle
/// takes about π·r / 2.5e-4 m steps (about 2.1 million for mercury-204 at 1 mT). Returns the
/// number of steps; as for the filter path, an impossible ion (or a field position below 1)
/// leaves `state` alone and returns 0.
std::int64_t integrateCirclePath(PathState& state, Canvas& canvas, double speed, double massNumber,
                                 int b2Position);
/// The same half circle with the same arithmetic, drawing nothing.
std::int64_t integrateCirclePath(PathState& state, double speed, double massNumber, int b2Position);

} // namespace ms
