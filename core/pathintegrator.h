#pragma once

#include "pathstate.h"
#include "picture16.h"
#include "spectrographgeometry.h"

#include <cstdint>

namespace ms::spectrograph {

// The main window's two ion paths: `filter` through the velocity filter and `kreis`, the half
// circle in the deflection field B2. The filter window has an integrator of its own.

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

} // namespace ms::spectrograph
