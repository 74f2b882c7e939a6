#pragma once

#include "plategeometry.h"

namespace ms::plate {

/// Drawing scale of the apparatus: 400 pixels per metre, so one pixel is 0.25 cm.
inline constexpr double centimetresPerPixel = 0.25;
/// Charge of the singly charged ions, the same with which their paths are bent. Coulombs.
inline constexpr double ionCharge = 1.602e-19;
/// Twice the pass speed of the velocity filter (80000 m/s) per metre in centimetres:
/// 200 × 80000. The radius in metres is d / 200 for a diameter d in cm. cm/s.
inline constexpr double massDivisor = 16000000;
/// Atomic mass unit. Kilograms.
inline constexpr double atomicMassUnit = 1.66e-27;

/// The deflection field B2 for a position of its scroll bar (millitesla): position × 0.001. T.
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
