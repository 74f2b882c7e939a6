#include "platemodel.h"

#include "numberformat.h"
#include "platemeasurement.h"

namespace ms::presentation {

std::string PlateModel::distanceText(int column, char separator) {
    return formatGeneral(plate::distanceFromExit(column), separator);
}

std::string PlateModel::click(std::string_view distanceText, int b2Position, Substance chosen,
                              char separator) {
    // The field at the moment of the click, not the one the line was drawn with. It is stored
    // before the distance is read, so it stays stored when the text is no number.
    state_.FieldB = plate::fieldFromPosition(b2Position);
    const double distance = textToReal(distanceText, separator);
    state_.IonMass = plate::ionMass(distance, state_.FieldB);
    const double massNumber = plate::massInUnits(state_.IonMass);
    session_.record(chosen).recordMeasurement(distance, massNumber, b2Position);
    session_.changed();
    return formatFixed(massNumber, 1, separator);
}

} // namespace ms::presentation
