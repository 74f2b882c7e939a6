#include "pathintegrator.h"

#include "extendedreal.h"
#include "pathsteps.h"

#include <cmath>

namespace ms::spectrograph {

namespace {

/// Every assignment of a step is evaluated in x87 extended precision (64-bit mantissa), by the
/// processor or in software (extendedreal.h).
using Real = ExtendedReal;
using A = steps::Arithmetic<Real>;
using steps::CanvasPen;
using steps::NoPen;
using steps::Region;

/// Whether a speed and a mass number describe an ion that a path can be integrated for.
bool isIon(double speed, double massNumber) {
    return std::isfinite(speed) && speed > 0 && std::isfinite(massNumber) && massNumber > 0 &&
           A::store(A::kStepLength / speed) > 0 && A::store(massNumber * A::kAtomicMass) > 0;
}

template <Region region, typename Pen>
std::int64_t integrate(PathState& state, Pen&& pen, double speed, double massNumber,
                       double fieldB) {
    return steps::integrate<region, Real>(state, pen, speed, massNumber, fieldB);
}

/// B2 as the half circle uses it: position × 0.001 formed in extended precision and stored.
/// The plate measurement forms the same product in double (plate::fieldFromPosition); the two
/// roundings differ by one unit in the last place at 51 of the 400 positions (9, 13, 18, …).
/// Neither value reaches the other's computation: the paths use this one, the measurement its
/// own. Tests pin the difference.
double circleField(int b2Position) {
    return A::store(b2Position * A::kMillitesla);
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
