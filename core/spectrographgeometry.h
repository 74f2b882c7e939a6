#pragma once

/// Geometry and fields of the main window's apparatus, as its two ion paths use them.
///
/// The physics runs x to the right and y upward from a path's origin; the apparatus picture
/// runs y downward. A point with offsets (PixelX, PixelY) is drawn at picture coordinates
/// (kOriginX + PixelX, originY − PixelY), at 400 pixels per metre (1 pixel = 2.5 mm).
namespace ms::spectrograph {

/// Column of the filter axis and of the filter exit in the apparatus picture. Pixels.
inline constexpr int kOriginX = 75;
/// Row of the filter entrance, the origin of the filter path. Pixels.
inline constexpr int kFilterOriginY = 475;
/// Row of the ion source: the stub from the source to the filter entrance starts here. Pixels.
inline constexpr int kSourceY = 490;
/// Height of the filter from its entrance to its exit (0.5 m): the filter path stops once
/// PixelY exceeds this, the ion has left the filter at the top. Pixels.
inline constexpr int kFilterTopLimit = 200;
/// Half the free width of the filter: the filter path stops once |PixelX| exceeds this, the
/// ion has hit a capacitor plate. Pixels.
inline constexpr int kFilterSideLimit = 25;
/// Row of the filter exit, the origin of the half circle in B2. Pixels.
inline constexpr int kCircleOriginY = kFilterOriginY - kFilterTopLimit;
static_assert(kCircleOriginY == 275);

/// Electric field of the velocity filter. Volts per metre.
inline constexpr double kFilterFieldE = 100;
/// Magnetic field of the velocity filter. Tesla.
inline constexpr double kFilterFieldB = 0.00125;
/// The speed at which electric and magnetic force balance in the filter. m/s.
inline constexpr double kPassSpeed = 80000;
static_assert(kFilterFieldE / kFilterFieldB == kPassSpeed, "the pass speed is E / B");

} // namespace ms::spectrograph
