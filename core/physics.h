#pragma once

#include "extendedreal.h"

#include <cfloat>

/// The physical constants and the drawing scale of both windows, each defined once.
///
/// Each is a variable template over the real type; the filter window's integrator and the plate
/// measurement take the `double` form. The static_asserts prove that the `double` form is the
/// nearest double to the written figure, so that reading it through `long double` first changes
/// nothing.
///
/// The main window's integrator evaluates in x87 extended precision and takes its constants
/// from the `...Bits` below: the x87 reading of each literal (`1.66e-27L` and so on), given by
/// its bits, so that a processor without the x87 format (where `1.66e-27L` is read at 113 bits)
/// uses the very same values (pathsteps.h).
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

/// 2.5e-4 (the step length in metres), 1.66e-27, 1.602e-19 and 0.001 rounded to 64 significant
/// bits, halves to even, as the x87 reads `2.5e-4L` and the others.
inline constexpr ExtendedBits kStepLengthBits{false, -12, 0x83126E978D4FDF3Bu};
inline constexpr ExtendedBits kAtomicMassUnitBits{false, -89, 0x8384CCC900C2026Au};
inline constexpr ExtendedBits kIonChargeBits{false, -63, 0xBD217AA4B23FD8B6u};
inline constexpr ExtendedBits kTeslaPerMilliteslaBits{false, -10, 0x83126E978D4FDF3Bu};

#if LDBL_MANT_DIG == 64
static_assert(hardwareExtended(kStepLengthBits) == 2.5e-4L &&
                  hardwareExtended(kAtomicMassUnitBits) == 1.66e-27L &&
                  hardwareExtended(kIonChargeBits) == 1.602e-19L &&
                  hardwareExtended(kTeslaPerMilliteslaBits) == 0.001L,
              "the bits are the x87 readings of the literals");
#endif

} // namespace ms::physics
