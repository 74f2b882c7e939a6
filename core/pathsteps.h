#pragma once

#include "extendedreal.h"
#include "pathstate.h"
#include "physics.h"
#include "picture16.h"
#include "spectrographgeometry.h"

#include <cstdint>

/// The step loop of the main window's two paths, generic over the extended type in which every
/// assignment is evaluated: pathintegrator.cpp runs it with ExtendedReal; the benchmark runs
/// the x87 and the software type side by side on one machine.
namespace ms::spectrograph::steps {

/// The arithmetic of a path in the extended type `Real`.
template <typename Real> struct Arithmetic {
    /// Step length along the path. Metres.
    static constexpr Real kStepLength = extendedFromBits<Real>(physics::kStepLengthBits);
    static constexpr Real kAtomicMass = extendedFromBits<Real>(physics::kAtomicMassUnitBits);
    static constexpr Real kCharge = extendedFromBits<Real>(physics::kIonChargeBits);
    static constexpr Real kMillitesla = extendedFromBits<Real>(physics::kTeslaPerMilliteslaBits);
    static constexpr Real kPixelsPerMetre = 400.0;
    /// Offsets are kept within ±2^30 pixels, so that adding the origin cannot overflow. Only a
    /// path gone astray (an overflowing step of an absurd ion) ever reaches this.
    static constexpr Real kPixelLimit = 1073741824.0;

    /// A position in metres as a pixel offset: pos × 400 formed in extended precision, rounded
    /// to the nearest integer with halves to the even neighbour (the default rounding mode,
    /// which the program never changes; roundToInteger rounds in it). A position that is not a
    /// number counts as far below and to the left, so that every stop rule ends the path.
    static std::int32_t toPixel(double position) {
        Real p = Real{position} * kPixelsPerMetre;
        if (!(p >= -kPixelLimit))
            p = -kPixelLimit;
        else if (p > kPixelLimit)
            p = kPixelLimit;
        return static_cast<std::int32_t>(roundToInteger(p));
    }

    /// Stores an extended-precision result as a 64-bit real.
    static double store(Real value) { return static_cast<double>(value); }
};

/// Draws onto a canvas. A step of 0.1 pixel mostly ends on the pixel the previous step drew;
/// such a segment would set that one pixel to the colour it already has, so it is skipped
/// without a call (the picture and the pen end up the same). Saying that this is the likely
/// case keeps the step's arithmetic in one straight run of code: without the hint g++ lays the
/// drawing into it, and a drawn path costs about 15 % more than the bare arithmetic.
struct CanvasPen {
    Canvas& canvas;
    bool drawn = false; ///< whether the pen's pixel has been drawn since the last move
    void begin(int x, int y) {
        canvas.setPenColour(Colour::Blue);
        canvas.moveTo(x, y);
        drawn = false;
    }
    void lineTo(int x, int y) {
        if (drawn && x == canvas.penX() && y == canvas.penY()) [[likely]]
            return;
        canvas.lineTo(x, y);
        drawn = true;
    }
};

/// Draws nothing: the same integration for measuring the arithmetic alone.
struct NoPen {
    void begin(int, int) {}
    void lineTo(int, int) {}
};

enum class Region { Filter, Circle };

/// Sets up a path in `state` and runs its steps until the region's stop rule holds.
template <Region region, typename Real, typename Pen>
std::int64_t integrate(PathState& state, Pen&& pen, double speed, double massNumber,
                       double fieldB) {
    using A = Arithmetic<Real>;
    const auto store = [](Real value) {
        return A::store(value);
    };
    PathState s = state;
    s.PosX = 0;
    s.PosY = 0;
    s.VelX = 0;
    if constexpr (region == Region::Filter)
        s.FieldE = kFilterFieldE;
    s.FieldB = fieldB;
    s.TimeStep = store(A::kStepLength / speed);
    const int originY = region == Region::Filter ? kFilterOriginY : kCircleOriginY;
    if constexpr (region == Region::Filter) {
        pen.begin(kOriginX, kSourceY);
        pen.lineTo(kOriginX, kFilterOriginY);
    } else {
        pen.begin(kOriginX, kCircleOriginY);
    }
    s.IonMass = store(massNumber * A::kAtomicMass);
    s.Charge = store(A::kCharge);
    double velY = speed;

    std::int64_t steps = 0;
    for (;;) {
        ++steps;
        // Velocities advance with the accelerations of the previous step ...
        s.VelX = store(Real{s.VelX} + Real{s.AccX} * s.TimeStep);
        velY = store(Real{velY} + Real{s.AccY} * s.TimeStep);
        // ... the accelerations follow from the new velocities, each product left to right ...
        if constexpr (region == Region::Filter)
            s.AccX = store(Real{velY} * s.FieldB * s.Charge / s.IonMass -
                           Real{s.FieldE} * s.Charge / s.IonMass);
        else
            s.AccX = store(Real{velY} * s.FieldB * s.Charge / s.IonMass);
        s.AccY = store(-Real{s.VelX} * s.FieldB * s.Charge / s.IonMass);
        // ... and the positions advance with the new velocities.
        s.PosX = store(Real{s.PosX} + Real{s.VelX} * s.TimeStep);
        s.PosY = store(Real{s.PosY} + Real{velY} * s.TimeStep);
        s.PixelX = A::toPixel(s.PosX);
        s.PixelY = A::toPixel(s.PosY);
        pen.lineTo(kOriginX + s.PixelX, originY - s.PixelY);
        if constexpr (region == Region::Filter) {
            if (s.PixelY > kFilterTopLimit || s.PixelX > kFilterSideLimit ||
                s.PixelX < -kFilterSideLimit)
                break;
        } else {
            if (s.PixelY < 0)
                break;
        }
    }
    state = s;
    return steps;
}

} // namespace ms::spectrograph::steps
