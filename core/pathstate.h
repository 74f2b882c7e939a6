#pragma once

#include <cstdint>

namespace ms {

/// State of the main window's path integrator, shared by the filter path and the half
/// circle. All fields are zero at program start; the accelerations are never reset between
/// paths, so each path's first step uses the accelerations the previous path left.
/// The vertical velocity is not kept here: it is a local of the path routine.
struct PathState {
    /// Horizontal position relative to the current path's origin, positive to the right. Metres.
    double PosX = 0;
    /// Vertical position relative to the current path's origin, positive upward. Metres.
    double PosY = 0;
    /// Horizontal velocity. Metres per second.
    double VelX = 0;
    /// Horizontal acceleration of the latest step; not reset when a path starts. m/s².
    double AccX = 0;
    /// Vertical acceleration of the latest step; not reset when a path starts. m/s².
    double AccY = 0;
    /// Electric field of the velocity filter. Volts per metre.
    double FieldE = 0;
    /// Magnetic flux density of the path being integrated (filter field or B2). Tesla.
    double FieldB = 0;
    /// Mass of the ion. Kilograms.
    double IonMass = 0;
    /// Integration time step of the current path. Seconds.
    double TimeStep = 0;
    /// Charge of the ion. Coulombs.
    double Charge = 0;
    /// Horizontal offset of the last drawn point from the path's origin. Pixels, right positive.
    std::int32_t PixelX = 0;
    /// Vertical offset of the last drawn point from the path's origin. Pixels, upward positive.
    std::int32_t PixelY = 0;

    /// Field by field; two states are equal when every field holds the same value.
    friend bool operator==(const PathState&, const PathState&) = default;
};

} // namespace ms
