#pragma once

#include "picture16.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ms {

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
};

/// Where every path starts on the 200 × 300 filter picture: in the middle row of the
/// channel's bottom wall, straight below the one-pixel exit opening in column 75.
inline constexpr int kFilterOriginX = 75;
inline constexpr int kFilterOriginY = 225;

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
int integrateFilterPath(FilterState& state, double speed, double massNumber, double fieldB,
                        double fieldE, Canvas& canvas);

/// True when a point (pixel offsets from the origin, y upward) ends a path.
constexpr bool endsFilterPath(std::int32_t pixelX, std::int32_t pixelY) {
    return pixelY > 200 || pixelX > 25 || pixelX < -25 || pixelY < 0;
}

/// The range and the start position of one of the window's scroll bars.
struct FilterBarRange {
    int minimum;
    int maximum;
    int start;
};

/// Speed v, in 10³ m/s (ScrollBar1).
inline constexpr FilterBarRange kSpeedBar{10, 150, 80};
/// Mass number A, in nucleons (ScrollBar2).
inline constexpr FilterBarRange kMassNumberBar{1, 200, 1};
/// Flux density B, in 0.01 mT (ScrollBar3).
inline constexpr FilterBarRange kFluxDensityBar{0, 300, 125};
/// Field strength E, in V/m (ScrollBar4).
inline constexpr FilterBarRange kFieldStrengthBar{0, 400, 100};

/// The four scroll bar positions.
struct FilterPositions {
    int speed;
    int massNumber;
    int fluxDensity;
    int fieldStrength;
};

/// Sets the four quantities from the positions: IonSpeed = speed × 1000 m/s, MassNumber =
/// massNumber, FieldB = fluxDensity × 1e-5 T, FieldE = fieldStrength V/m.
void setFilterQuantities(FilterState& state, const FilterPositions& positions);

/// Display texts of the four value fields. Speed, mass number and field strength show the
/// position as a decimal integer ("80", "1", "100"); the flux density shows position / 100 in
/// millitesla with two decimals and the given separator ("1,25").
std::string speedText(int position);
std::string massNumberText(int position);
std::string fluxDensityText(int position, char separator);
std::string fieldStrengthText(int position);

/// The filter picture for the positions of the B and E scroll bars: "filter" with both
/// fields on, "filterohnebfeld" without B, "filterohneelfeld" without E, "filterohnefeld"
/// without either.
std::string_view filterPictureName(int fluxDensityPosition, int fieldStrengthPosition);

} // namespace ms
