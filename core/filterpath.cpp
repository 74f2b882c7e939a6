#include "filterpath.h"

#include "numberformat.h"

#include <cmath>

namespace ms {

namespace {

constexpr double kStepLength = 0.0005;       // m, a fifth of a pixel
constexpr double kAtomicMassUnit = 1.66e-27; // kg
constexpr double kIonCharge = 1.602e-19;     // C
constexpr double kPixelsPerMetre = 400;

std::int32_t toPixels(double metres) {
    // Ties to even in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(metres * kPixelsPerMetre));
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
    double velY = speed;

    int steps = 0;
    do {
        // Each product and quotient left to right, as written: vy·B·q/m − E·q/m.
        s.AccX = velY * fieldB * s.Charge / s.IonMass - fieldE * s.Charge / s.IonMass;
        s.AccY = -s.VelX * fieldB * s.Charge / s.IonMass;
        s.VelX = s.VelX + s.AccX * s.TimeStep;
        velY = velY + s.AccY * s.TimeStep;
        s.PosX = s.PosX + s.VelX * s.TimeStep;
        s.PosY = s.PosY + velY * s.TimeStep;
        s.PixelX = toPixels(s.PosX);
        s.PixelY = toPixels(s.PosY);
        canvas.lineTo(kFilterOriginX + s.PixelX, kFilterOriginY - s.PixelY);
        ++steps;
    } while (!endsFilterPath(s.PixelX, s.PixelY));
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
