/*
 * Drives one ion run one step at a time. start() resets the tally, the ion number and the stream's
 * seed, and opens the substance's record. Each flyNextIon() flies one ion through the shared
 * integrator state into that record and advances the number. abandon() stops at once. A
 * flyNextIon() before any start() returns an empty update.
 */
#include "ionrunmodel.h"

namespace ms::presentation {

IonRunModel::IonRunModel(Session& session, RandomStream& stream)
    : session_(session), stream_(stream), draw_([this](int n) { return stream_.draw(n); }) {}

RunUpdate IonRunModel::start(Substance substance, int b2Position) {
    running_ = true;
    substance_ = substance;
    b2Position_ = b2Position;
    tally_.emplace(substance);
    StopRequested = false;
    // A task's seed takes priority over the clock. Without one, only mercury reseeds from the
    // clock, and other substances continue the stream where it stands.
    if (runSeed_)
        stream_.seed(*runSeed_);
    else if (substance == Substance::Mercury)
        stream_.seedFromClock();
    IonNumber = 1;
    session_.record(substance).startRun(b2Position);

    RunUpdate update;
    update.controlsEnabled = false;
    update.ionNumberShown = IonNumber;
    update.running = true;
    return update;
}

RunUpdate IonRunModel::flyNextIon(Canvas& apparatus, Canvas& plate) {
    RunUpdate update;
    if (!running_)
        return update;
    IntegratedIonPaths paths(PathState, &apparatus, b2Position_);
    const IonOutcome ion = flyIon(*tally_, paths, &plate, draw_);
    update.countersChanged = ion.passedFilter;
    session_.record(substance_).recordIon(ion);
    session_.changed();
    // The number advances before the test, so after ion 200 it reads 201 and the run ends. A stop
    // request is tested only after the ion just flown has been recorded.
    if (++IonNumber > kIonsPerRun || StopRequested) {
        running_ = false;
        update.controlsEnabled = true;
        return update;
    }
    update.ionNumberShown = IonNumber;
    update.running = true;
    return update;
}

RunUpdate IonRunModel::abandon() {
    RunUpdate update;
    if (running_)
        update.controlsEnabled = true;
    running_ = false;
    return update;
}

const std::vector<int>& IonRunModel::counters() const {
    static const std::vector<int> none;
    return tally_ ? tally_->counters() : none;
}

} // namespace ms::presentation
