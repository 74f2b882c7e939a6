#pragma once

#include "ionrun.h"
#include "pathstate.h"
#include "picture16.h"

#include <cstdint>

namespace ms {

/// The two paths of one ion. The main window draws them with its methods `filter` and `kreis`
/// onto the apparatus picture; tests and benchmarks integrate them straight on a state.
class IonPaths {
public:
    virtual ~IonPaths() = default;
    /// The path through the velocity filter of an ion of `speed` (m/s) and `massNumber` (u).
    virtual void filter(double speed, double massNumber) = 0;
    /// The half circle in B2 of an ion at the pass speed. Returns the landing offset PixelX:
    /// pixels right of the filter exit.
    virtual int kreis(double speed, double massNumber) = 0;
};

/// The paths integrated on `state`, drawn onto `apparatus`, or not drawn at all when it is null
/// (the arithmetic alone). The half circle uses B2 = b2Position × 1 mT.
class IntegratedIonPaths final : public IonPaths {
public:
    IntegratedIonPaths(PathState& state, Canvas* apparatus, int b2Position)
        : state_(state), apparatus_(apparatus), b2Position_(b2Position) {}

    void filter(double speed, double massNumber) override;
    int kreis(double speed, double massNumber) override;

    /// Integration steps of the latest filter path and of the latest half circle (0 if none).
    std::int64_t filterSteps() const { return filterSteps_; }
    std::int64_t circleSteps() const { return circleSteps_; }

private:
    PathState& state_;
    Canvas* apparatus_;
    int b2Position_;
    std::int64_t filterSteps_ = 0;
    std::int64_t circleSteps_ = 0;
};

/// What became of one ion of a run.
struct IonOutcome {
    /// Mass number the ion flew with. u.
    int massNumber = 0;
    /// Its speed. m/s.
    double speed = 0;
    /// Whether it flew at the pass speed, straight through the filter, and so reached B2.
    bool passedFilter = false;
    /// Its plate line (index into massNumbers(), lightest first) if it passed, else −1.
    int line = -1;
    /// Landing offset right of the filter exit, if it passed. Pixels.
    int landingOffset = 0;
    /// Its mark on the plate, if it passed. Plate pixels.
    PlateMark mark;
    /// Whether that mark lies on the plate (a mark off the plate is not drawn, the ion counts).
    bool markedOnPlate = false;
};

/// Flies the next ion of a run: draws its mass number and speed from `draw`, has `paths` draw its
/// filter path, and for an ion at the pass speed counts it in `tally`, has `paths` draw its half
/// circle at 80000 m/s, draws its plate mark (x = R(3) + PixelX − 51, then y = R(80)) and sets it
/// in green on `plate` unless that is null. After a counted ion the counters to show are
/// tally.counters(); an ion not at the pass speed changes none of them.
IonOutcome flyIon(IonRunTally& tally, IonPaths& paths, Canvas* plate, const DrawFunction& draw);

} // namespace ms
