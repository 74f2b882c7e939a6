#pragma once

#include <cstdint>

namespace ms::filterwindow {

/// State of the filter window's own path integrator. All fields are zero at program start.
/// Each path starts afresh: position and horizontal velocity are set to zero, the time step,
/// mass and charge are set at its start, and both accelerations are computed anew before a
/// step uses them, so nothing carries over from one path to the next.
///
/// The vertical velocity is not kept here: it is the speed argument of the path, updated in
/// place while IonSpeed goes on holding the speed that the scroll bar set.
struct FilterState {
    /// Horizontal position from the path origin, positive to the right. Metres.
    double PosX = 0;
    /// Vertical position from the path origin, positive upward. Metres.
    double PosY = 0;
    /// Horizontal velocity. Metres per second.
    double VelX = 0;
    /// Ion speed set with the speed scroll bar. Metres per second.
    double IonSpeed = 0;
    /// Horizontal acceleration of the current step. m/s².
    double AccX = 0;
    /// Vertical acceleration of the current step. m/s².
    double AccY = 0;
    /// Electric field strength, from the E scroll bar. Volts per metre.
    double FieldE = 0;
    /// Magnetic flux density, from the B scroll bar. Tesla.
    double FieldB = 0;
    /// Ion mass, A × 1.66e-27. Kilograms.
    double IonMass = 0;
    /// Integration time step, 0.0005 m divided by the speed. Seconds.
    double TimeStep = 0;
    /// Ion charge, 1.602e-19. Coulombs.
    double Charge = 0;
    /// Horizontal offset of the last drawn point from the origin. Pixels, right positive.
    std::int32_t PixelX = 0;
    /// Vertical offset of the last drawn point from the origin. Pixels, upward positive.
    std::int32_t PixelY = 0;
    /// Mass number A, from the mass scroll bar. Nucleons.
    std::int32_t MassNumber = 0;

    /// Field by field; two states are equal when every field holds the same value.
    friend bool operator==(const FilterState&, const FilterState&) = default;
};

} // namespace ms::filterwindow
