/*
 * Keeps one substance's latest run in vectors that all hold one entry per mass number of the
 * substance, indexed by line. startRun resets them, recordIon counts ions and keeps landing
 * offsets, and recordMeasurement attaches a mass to the nearest landed line.
 */
#include "runrecord.h"

#include "platemeasurement.h"
#include "uncertainty.h"

#include <cmath>

namespace ms {

// startRun sizes the vectors; resetting hasRun_ afterwards makes a new record report that it has
// not run yet.
RunRecord::RunRecord(Substance substance) : substance_(substance) {
    startRun(0);
    hasRun_ = false;
}

void RunRecord::startRun(int b2Millitesla) {
    const std::size_t lines = massNumbers(substance_).size();
    hasRun_ = true;
    b2_ = b2Millitesla;
    flown_ = 0;
    atPassSpeed_ = 0;
    onPlate_ = 0;
    counts_.assign(lines, 0);
    landing_.assign(lines, std::nullopt);
    measured_.assign(lines, std::nullopt);
    kept_.assign(lines, std::nullopt);
}

void RunRecord::recordIon(const IonOutcome& ion) {
    ++flown_;
    if (!ion.passedFilter)
        return;
    ++atPassSpeed_;
    if (ion.markedOnPlate)
        ++onPlate_;
    // An out-of-range line still counts toward the pass-speed and plate totals, but toward no
    // line.
    if (ion.line < 0 || ion.line >= static_cast<int>(counts_.size()))
        return;
    const auto i = static_cast<std::size_t>(ion.line);
    ++counts_[i];
    // Each ion overwrites the offset, so the latest ion's landing offset is kept.
    landing_[i] = ion.landingOffset;
}

int RunRecord::recordMeasurement(double distanceCm, double massInUnits, int fieldMillitesla) {
    // The distance goes back into pixels: 15 cm / 0.25 gives offset 60.
    const double offset = distanceCm / plate::centimetresPerPixel;
    int nearest = -1;
    double nearestGap = 0;
    for (std::size_t i = 0; i < landing_.size(); ++i) {
        if (!landing_[i])
            continue;
        // Where two lines lie equally near, the lighter one is taken.
        const double gap = std::abs(offset - *landing_[i]);
        // With strict "<" a tie keeps the lower index: offset 61 between lines at 60 and 62 picks
        // the first.
        if (gap <= kLineHalfWidth && (nearest < 0 || gap < nearestGap)) {
            nearestGap = gap;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest >= 0) {
        const auto i = static_cast<std::size_t>(nearest);
        measured_[i] = kept_[i] = MeasuredMass{
            massInUnits, uncertainty::massUncertainty(massInUnits, distanceCm), fieldMillitesla};
    }
    return nearest;
}

void RunRecord::clearMeasurements() {
    // kept_ is left alone, so the session's results survive emptied mass fields.
    measured_.assign(measured_.size(), std::nullopt);
}

} // namespace ms
