#include "pathintegrator.h"

#include "extendedreal.h"
#include "physics.h"

#include <cmath>

namespace ms::spectrograph {

namespace {

/// Every assignment of a step is evaluated in x87 extended precision (64-bit mantissa), by the
/// processor or in software (extendedreal.h).
using Real = ExtendedReal;

/// Step length along the path. Metres.
constexpr Real kStepLength = physics::kStepLengthExtended;
constexpr Real kAtomicMass = physics::kAtomicMassUnitExtended;
constexpr Real kCharge = physics::kIonChargeExtended;
constexpr Real kMillitesla = physics::kTeslaPerMilliteslaExtended;
constexpr Real kPixelsPerMetre = 400.0;
/// Offsets are kept within ±2^30 pixels, so that adding the origin cannot overflow. Only a
/// path gone astray (an overflowing step of an absurd ion) ever reaches this.
constexpr Real kPixelLimit = 1073741824.0;

/// A position in metres as a pixel offset: pos × 400 formed in extended precision, rounded to
/// the nearest integer with halves to the even neighbour (the default rounding mode, which the
/// program never changes; roundToInteger rounds in it). A position that
/// is not a number counts as far below and to the left, so that every stop rule ends the path.
std::int32_t toPixel(double position) {
    Real p = Real{position} * kPixelsPerMetre;
    if (!(p >= -kPixelLimit))
        p = -kPixelLimit;
    else if (p > kPixelLimit)
        p = kPixelLimit;
    return static_cast<std::int32_t>(roundToInteger(p));
}

/// Stores an extended-precision result as a 64-bit real.
double store(Real value) {
    return static_cast<double>(value);
}

/// Whether a speed and a mass number describe an ion that a path can be integrated for.
bool isIon(double speed, double massNumber) {
    return std::isfinite(speed) && speed > 0 && std::isfinite(massNumber) && massNumber > 0 &&
           store(kStepLength / speed) > 0 && store(massNumber * kAtomicMass) > 0;
}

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
template <Region region, typename Pen>
std::int64_t integrate(PathState& state, Pen&& pen, double speed, double massNumber,
                       double fieldB) {
    PathState s = state;
    s.PosX = 0;
    s.PosY = 0;
    s.VelX = 0;
    if constexpr (region == Region::Filter)
        s.FieldE = kFilterFieldE;
    s.FieldB = fieldB;
    s.TimeStep = store(kStepLength / speed);
    const int originY = region == Region::Filter ? kFilterOriginY : kCircleOriginY;
    if constexpr (region == Region::Filter) {
        pen.begin(kOriginX, kSourceY);
        pen.lineTo(kOriginX, kFilterOriginY);
    } else {
        pen.begin(kOriginX, kCircleOriginY);
    }
    s.IonMass = store(massNumber * kAtomicMass);
    s.Charge = store(kCharge);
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
        s.PixelX = toPixel(s.PosX);
        s.PixelY = toPixel(s.PosY);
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

/// B2 as the half circle uses it: position × 0.001 formed in extended precision and stored.
/// The plate measurement forms the same product in double (plate::fieldFromPosition); the two
/// roundings differ by one unit in the last place at 51 of the 400 positions (9, 13, 18, …).
/// Neither value reaches the other's computation: the paths use this one, the measurement its
/// own. Tests pin the difference.
double circleField(int b2Position) {
    return store(b2Position * kMillitesla);
}

} // namespace

std::int64_t integrateFilterPath(PathState& state, Canvas& canvas, double speed,
                                 double massNumber) {
    if (!isIon(speed, massNumber))
        return 0;
    return integrate<Region::Filter>(state, CanvasPen{canvas}, speed, massNumber, kFilterFieldB);
}

std::int64_t integrateFilterPath(PathState& state, double speed, double massNumber) {
    if (!isIon(speed, massNumber))
        return 0;
    return integrate<Region::Filter>(state, NoPen{}, speed, massNumber, kFilterFieldB);
}

std::int64_t integrateCirclePath(PathState& state, Canvas& canvas, double speed, double massNumber,
                                 int b2Position) {
    if (!isIon(speed, massNumber) || b2Position < 1)
        return 0;
    return integrate<Region::Circle>(state, CanvasPen{canvas}, speed, massNumber,
                                     circleField(b2Position));
}

std::int64_t integrateCirclePath(PathState& state, double speed, double massNumber,
                                 int b2Position) {
    if (!isIon(speed, massNumber) || b2Position < 1)
        return 0;
    return integrate<Region::Circle>(state, NoPen{}, speed, massNumber, circleField(b2Position));
}

} // namespace ms::spectrograph
