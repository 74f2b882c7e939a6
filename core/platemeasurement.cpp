/*
 * Converts plate readings into physics: a scroll position into tesla, a column into centimetres
 * from the exit, a distance and a field into kilograms, and kilograms into u.
 */
#include "platemeasurement.h"

namespace ms::plate {

double fieldFromPosition(int millitesla) {
    return millitesla * physics::kTeslaPerMillitesla<double>;
}

double distanceFromExit(int column) {
    return (static_cast<double>(column) + kGapFromExit) * centimetresPerPixel;
}

double ionMass(double distanceCm, double fieldB) {
    return distanceCm * (ionCharge * fieldB) / massDivisor;
}

double massInUnits(double massKg) {
    return massKg / atomicMassUnit;
}

} // namespace ms::plate
