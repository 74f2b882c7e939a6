#pragma once

#include "bitcast.h"
#include "extendedreal.h"
#include "pathstate.h"
#include "physics.h"
#include "picture16.h"
#include "spectrographgeometry.h"

#include <cstdint>
#include <optional>
#include <type_traits>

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
        if constexpr (std::is_same_v<Real, SoftExtended>) {
            const std::optional<std::int32_t> pixel = exactPixel(position);
            if (pixel) [[likely]]
                return *pixel;
        }
        return toPixelByOperations(position);
    }

    /// toPixel as its operations read: product, limits, rounding.
    static std::int32_t toPixelByOperations(double position) {
        Real p = Real{position} * kPixelsPerMetre;
        if (!(p >= -kPixelLimit))
            p = -kPixelLimit;
        else if (p > kPixelLimit)
            p = kPixelLimit;
        return static_cast<std::int32_t>(roundToInteger(p));
    }

    /// toPixel for 2⁻¹⁰²² ≤ |position| < 2²¹ from the double's bits alone, nothing otherwise. The
    /// product of the 53-bit significand and 400 (9 bits) has at most 62 bits, so the extended
    /// product is exact and lies within the limits (2²¹ × 400 < 2³⁰): the offset is that integer
    /// product, shifted right by 1075 − exponent and rounded, halves to even.
    static constexpr std::optional<std::int32_t> exactPixel(double position) {
        const auto bits = bitCast<std::uint64_t>(position);
        const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
        if (biased < 1 || biased > 1023 + 20)
            return std::nullopt;
        const std::uint64_t product =
            ((bits & 0x000FFFFFFFFFFFFFu) | (std::uint64_t{1} << 52)) * 400;
        const int shift = 1075 - biased; // from 32 (|position| ≥ 2²⁰) up
        std::uint64_t magnitude = 0;
        if (shift < 64) {
            magnitude = product >> shift;
            const std::uint64_t rest = product << (64 - shift);
            const std::uint64_t beyond = (rest << 1) != 0 ? 1 : 0;
            magnitude += (rest >> 63) & (beyond | (magnitude & 1));
        } // else the product is below 2⁶² × 2⁻⁶⁴: less than a half, offset 0
        const auto offset = static_cast<std::int32_t>(magnitude);
        return (bits >> 63) != 0 ? -offset : offset;
    }

    /// Stores an extended-precision result as a 64-bit real.
    static double store(Real value) { return static_cast<double>(value); }

    /// A variable of the step as it is kept between its store and its next reads: the stored
    /// double; for the software type also its value as an extended real, which the store's
    /// rounding yields at once (each read would otherwise take the double apart again).
    using Stored =
        std::conditional_t<std::is_same_v<Real, SoftExtended>, SoftExtended::Stored, double>;

    /// Stores an extended-precision result as a 64-bit real, kept as Stored.
    static Stored storeKept(Real value) {
        if constexpr (std::is_same_v<Real, SoftExtended>)
            return value.stored();
        else
            return static_cast<double>(value);
    }
    /// The stored double.
    static double valueOf(const Stored& stored) {
        if constexpr (std::is_same_v<Real, SoftExtended>)
            return stored.value;
        else
            return stored;
    }
    /// The stored double's value in the extended type (exact: every double is an extended
    /// real), as the next expression reads it.
    static Real read(const Stored& stored) {
        if constexpr (std::is_same_v<Real, SoftExtended>)
            return stored.exact;
        else
            return Real{stored};
    }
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

    // The step's constant operands, converted to the extended type once (exactly: every double
    // is an extended real), as each use would convert them.
    const Real timeStep{s.TimeStep};
    const Real magneticField{s.FieldB};
    const Real charge{s.Charge};
    const Real ionMass{s.IonMass};
    const Real electricField{s.FieldE};

    // A velocity is read twice more in the step that stores it: kept as Stored for those
    // reads. Between steps every variable is kept as its double alone (as Stored, the software
    // type's fields of six variables would outnumber the processor's registers).
    const auto read = [](const typename A::Stored& stored) {
        return A::read(stored);
    };
    double velY = speed;

    std::int64_t steps = 0;
    for (;;) {
        ++steps;
        // Velocities advance with the accelerations of the previous step ...
        const typename A::Stored velX = A::storeKept(Real{s.VelX} + Real{s.AccX} * timeStep);
        const typename A::Stored newVelY = A::storeKept(Real{velY} + Real{s.AccY} * timeStep);
        s.VelX = A::valueOf(velX);
        velY = A::valueOf(newVelY);
        // ... the accelerations follow from the new velocities, each product left to right ...
        if constexpr (region == Region::Filter)
            s.AccX = store(read(newVelY) * magneticField * charge / ionMass -
                           electricField * charge / ionMass);
        else
            s.AccX = store(read(newVelY) * magneticField * charge / ionMass);
        s.AccY = store(-read(velX) * magneticField * charge / ionMass);
        // ... and the positions advance with the new velocities.
        s.PosX = store(Real{s.PosX} + read(velX) * timeStep);
        s.PosY = store(Real{s.PosY} + read(newVelY) * timeStep);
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
