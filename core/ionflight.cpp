/*
 * Flies one ion through the apparatus: flyIon draws it from the tally and always runs its filter
 * path. Only for an ion at the pass speed does it count the ion, run the half circle and place a
 * plate mark from the landing offset. IntegratedIonPaths integrates on its shared PathState and
 * records the step counts of the latest paths.
 */
#include "ionflight.h"

#include "pathintegrator.h"
#include "plategeometry.h"

namespace ms {

void IntegratedIonPaths::filter(double speed, double massNumber) {
    filterSteps_ = apparatus_
                       ? spectrograph::integrateFilterPath(state_, *apparatus_, speed, massNumber)
                       : spectrograph::integrateFilterPath(state_, speed, massNumber);
    // Clearing the circle count keeps an ion stopped by the filter from reporting the half circle
    // steps of the ion before it.
    circleSteps_ = 0;
}

int IntegratedIonPaths::kreis(double speed, double massNumber) {
    circleSteps_ =
        apparatus_
            ? spectrograph::integrateCirclePath(state_, *apparatus_, speed, massNumber, b2Position_)
            : spectrograph::integrateCirclePath(state_, speed, massNumber, b2Position_);
    return state_.PixelX;
}

IonOutcome flyIon(IonRunTally& tally, IonPaths& paths, Canvas* plate, const DrawFunction& draw) {
    const IonDraw ion = tally.drawIon(draw);
    IonOutcome outcome;
    outcome.massNumber = ion.massNumber;
    outcome.speed = ion.speed;
    paths.filter(ion.speed, ion.massNumber);
    if (!ion.atPassSpeed())
        return outcome;
    outcome.passedFilter = true;
    outcome.line = tally.count(ion.massNumber);
    outcome.landingOffset = paths.kreis(spectrograph::kPassSpeed, ion.massNumber);
    outcome.mark = drawPlateMark(outcome.landingOffset, draw);
    outcome.markedOnPlate = outcome.mark.x >= 0 && outcome.mark.x < plate::kWidth &&
                            outcome.mark.y >= 0 && outcome.mark.y < plate::kHeight;
    if (plate)
        plate->setPixel(outcome.mark.x, outcome.mark.y, Colour::Lime);
    return outcome;
}

} // namespace ms
