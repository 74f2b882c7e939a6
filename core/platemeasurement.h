#pragma once

#include "physics.h"
#include "plategeometry.h"
#include "spectrographgeometry.h"

namespace ms::plate {

/// Drawing scale of the apparatus: 400 pixels per metre, so one pixel is 0.25 cm.
inline constexpr double centimetresPerPixel =
    physics::kCentimetresPerMetre<double> / physics::kPixelsPerMetre<double>;
/// Charge of the singly charged ions, the same with which their paths are bent. Coulombs.
inline constexpr double ionCharge = physics::kIonCharge<double>;
/// The distance d of a line is the diameter of the half circle in centimetres, so its radius
/// in metres is d / 200, and the ion flew at the pass speed of the velocity filter:
/// m = e·B·r/v = d·e·B / (200 × 80000). This is that divisor. cm/s.
inline constexpr double massDivisor =
    2 * physics::kCentimetresPerMetre<double> * spectrograph::kPassSpeed;
/// Atomic mass unit. Kilograms.
inline constexpr double atomicMassUnit = physics::kAtomicMassUnit<double>;

static_assert(centimetresPerPixel == 0.25 && massDivisor == 16000000);

/// The deflection field B2 for a position of its scroll bar (millitesla): position × 0.001,
/// formed in double. (The half circle forms it in extended precision; at some positions the
/// two differ by one unit in the last place.) T.
double fieldFromPosition(int millitesla);

/// Horizontal distance of plate column X (0 at the plate's left edge, 499 at its right edge)
/// from the filter exit, in centimetres: (X + 50) × 0.25. Not clamped to the plate: columns
/// left of it give smaller and, left of the exit, negative distances.
double distanceFromExit(int column);

/// Mass of an ion that left the filter at the pass speed v = 80000 m/s and landed at the
/// distance d (cm) from the exit, the diameter of its half circle in the field B (T):
/// m = e·B·r/v with r = d / 200 m, computed as d × (e × B) / 16000000. Kilograms.
double ionMass(double distanceCm, double fieldB);

/// A mass in atomic mass units: m / 1.66e-27. u.
double massInUnits(double massKg);

} // namespace ms::plate
