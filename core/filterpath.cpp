#include "filterpath.h"

#include "numberformat.h"

#include <cmath>

namespace ms {

namespace {

constexpr double kStepLength = 0.0005;       // m, a fifth of a pixel
constexpr double kAtomicMassUnit = 1.66e-27; // kg
constexpr double kIonCharge = 1.602e-19;     // C
constexpr double kPixelsPerMetre = 400;

/// Metres to the nearest whole pixel, halves to the even neighbour. lrint rounds in the
/// current rounding mode, which the program never changes from round-to-nearest-even; it
/// is the same rounding as nearbyint, but a single instruction instead of a library call.
std::int32_t toPixels(double metres) {
    return static_cast<std::int32_t>(std::lrint(metres * kPixelsPerMetre));
}

} // namespace

int integrateFilterPath(FilterState& state, double speed, double massNumber, double fieldB,
                        double fieldE, Canvas& canvas) {
    FilterState& s = state;
    s.PosX = 0;
    s.PosY = 0;
    s.VelX = 0;
    s.TimeStep = kStepLength / speed;
    canvas.setPenColour(Colour::Blue);
    canvas.setPenWidth(1);
    canvas.moveTo(kFilterOriginX, kFilterOriginY);
    s.IonMass = massNumber * kAtomicMassUnit;
    s.Charge = kIonCharge;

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
        canvas.lineTo(kFilterOriginX + pixelX, kFilterOriginY - pixelY);
        ++steps;
    } while (!endsFilterPath(pixelX, pixelY));
    s.AccX = accX;
    s.AccY = accY;
    s.VelX = velX;
    s.PosX = posX;
    s.PosY = posY;
    s.PixelX = pixelX;
    s.PixelY = pixelY;
    return steps;
}

void setFilterQuantities(FilterState& state, const FilterPositions& positions) {
    state.IonSpeed = positions.speed * 1000.0;
    state.MassNumber = positions.massNumber;
    state.FieldB = positions.fluxDensity * 1e-5;
    state.FieldE = positions.fieldStrength;
}

std::string speedText(int position) {
    return std::to_string(position);
}

std::string massNumberText(int position) {
    return std::to_string(position);
}

std::string fluxDensityText(int position, char separator) {
    return formatFixed(position / 100.0, 2, separator);
}

std::string fieldStrengthText(int position) {
    return std::to_string(position);
}

std::string_view filterPictureName(int fluxDensityPosition, int fieldStrengthPosition) {
    const bool magnetic = fluxDensityPosition != 0;
    const bool electric = fieldStrengthPosition != 0;
    if (magnetic && electric)
        return "filter";
    if (electric)
        return "filterohnebfeld";
    if (magnetic)
        return "filterohneelfeld";
    return "filterohnefeld";
}

} // namespace ms
