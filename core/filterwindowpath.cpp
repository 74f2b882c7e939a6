#include "filterwindowpath.h"

#include "physics.h"

#include <cmath>

namespace ms::filterwindow {

namespace {

/// Step length at the start of a path, a fifth of a pixel. Metres.
constexpr double kStepLength = 0.0005;

/// Metres to the nearest whole pixel, halves to the even neighbour. lrint rounds in the
/// current rounding mode, which the program never changes from round-to-nearest-even; it
/// is the same rounding as nearbyint, but a single instruction instead of a library call.
std::int32_t toPixels(double metres) {
    return static_cast<std::int32_t>(std::lrint(metres * physics::kPixelsPerMetre<double>));
}

} // namespace

int integratePath(FilterState& state, double speed, double massNumber, double fieldB, double fieldE,
                  Canvas& canvas) {
    FilterState& s = state;
    s.PosX = 0;
    s.PosY = 0;
    s.VelX = 0;
    s.TimeStep = kStepLength / speed;
    canvas.setPenColour(Colour::Blue);
    canvas.setPenWidth(1);
    canvas.moveTo(kOriginX, kOriginY);
    s.IonMass = massNumber * physics::kAtomicMassUnit<double>;
    s.Charge = physics::kIonCharge<double>;

    // The loop works on locals, which the drawing cannot alias, and leaves the last step's
    // values in the state. E·q/m is the same product and quotient in every step.
    const double dt = s.TimeStep;
    const double q = s.Charge;
    const double m = s.IonMass;
    const double electric = fieldE * q / m;
    double posX = 0;
    double posY = 0;
    double velX = 0;
    double velY = speed;
    double accX = 0;
    double accY = 0;
    int steps = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    do {
        // Each product and quotient left to right, as written: vy·B·q/m − E·q/m.
        accX = velY * fieldB * q / m - electric;
        accY = -velX * fieldB * q / m;
        velX = velX + accX * dt;
        velY = velY + accY * dt;
        posX = posX + velX * dt;
        posY = posY + velY * dt;
        pixelX = toPixels(posX);
        pixelY = toPixels(posY);
        canvas.lineTo(kOriginX + pixelX, kOriginY - pixelY);
        ++steps;
    } while (!endsPath(pixelX, pixelY));
    s.AccX = accX;
    s.AccY = accY;
    s.VelX = velX;
    s.PosX = posX;
    s.PosY = posY;
    s.PixelX = pixelX;
    s.PixelY = pixelY;
    return steps;
}

} // namespace ms::filterwindow
