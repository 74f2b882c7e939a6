#pragma once

#include "session.h"

#include "ionrun.h"
#include "pathstate.h"

#include <string>
#include <string_view>

namespace ms::presentation {

/// The plate as a measuring instrument: the distance under the pointer, and the mass of a line
/// by a click. The only link between the two is the text of the distance field.
class PlateModel {
public:
    /// Writes into `state` (its FieldB and IonMass as scratch values) and records measured
    /// masses in `session`.
    PlateModel(PathState& state, Session& session) : state_(state), session_(session) {}

    /// The text of the distance field for the pointer at plate column `column` (not clamped to
    /// the plate): (column + 50) × 0.25 cm in the general format, with `separator`.
    static std::string distanceText(int column, char separator);

    /// A click: B = `b2Position` × 1 mT is stored in FieldB first; then `distanceText` is read
    /// as a real number (a text that is none raises the conversion error "'%s' is not a valid
    /// floating point value", and nothing else changes), the mass is stored in IonMass, and
    /// recorded with its uncertainty and the field B2 of the click (which may differ from the
    /// run's) beside the line of `chosen`'s latest run that lies at that distance. Returns
    /// the text for every mass field: the mass in u, fixed with one decimal.
    std::string click(std::string_view distanceText, int b2Position, Substance chosen,
                      char separator);

private:
    PathState& state_;
    Session& session_;
};

} // namespace ms::presentation
