#pragma once

/// The physical constants and the drawing scale of both windows, each defined once.
///
/// Each is a variable template over the real type: the main window's integrator evaluates in
/// x87 extended precision and takes the constants as `long double` (the literal read at that
/// precision, as `1.66e-27L`); the filter window's integrator and the plate measurement work in
/// `double`. The static_asserts prove that the `double` form is the nearest double to the
/// written figure, so that reading it through `long double` first changes nothing.
namespace ms::physics {

/// Atomic mass unit. Kilograms.
template <typename Real> inline constexpr Real kAtomicMassUnit = static_cast<Real>(1.66e-27L);
/// Charge of a singly charged ion, with which both windows bend the paths and the plate
/// measures. Coulombs.
template <typename Real> inline constexpr Real kIonCharge = static_cast<Real>(1.602e-19L);
/// Drawing scale of every picture: 1 pixel = 2.5 mm. Pixels per metre.
template <typename Real> inline constexpr Real kPixelsPerMetre = static_cast<Real>(400);
/// One millitesla, the unit of the B2 scroll bar. Tesla.
template <typename Real> inline constexpr Real kTeslaPerMillitesla = static_cast<Real>(0.001L);
/// Centimetres per metre, the unit of the plate's distance field.
template <typename Real> inline constexpr Real kCentimetresPerMetre = static_cast<Real>(100);

static_assert(kAtomicMassUnit<double> == 1.66e-27 && kIonCharge<double> == 1.602e-19 &&
                  kTeslaPerMillitesla<double> == 0.001,
              "the double forms are the nearest doubles to the written figures");

} // namespace ms::physics
