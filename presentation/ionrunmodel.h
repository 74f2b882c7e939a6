#pragma once

#include "session.h"

#include "ionflight.h"
#include "ionrun.h"
#include "pathstate.h"
#include "picture16.h"
#include "randomstream.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ms::presentation {

/// What the front end shows after a step of the run, in this order: the counters of the run's
/// substance in its counter fields, the enabled state of the B2 scroll bar and then of the
/// substance box, the ion number in the ion number field.
struct RunUpdate {
    /// An ion at the pass speed was counted: every counter field of the run's substance shows
    /// IonRunModel::counters() afresh. Other ions rewrite none of them.
    bool countersChanged = false;
    /// The run began (the two controls are disabled) or ended (enabled again).
    std::optional<bool> controlsEnabled;
    /// The number of the ion about to fly, shown before the pending events are handled.
    std::optional<int> ionNumberShown;
    /// The run goes on: the front end handles every pending event, then calls flyNextIon().
    bool running = false;
};

/// The main window's ion run as a machine that flies one ion per step, so that the front end
/// can handle its events between two ions (a zero-time timer in Qt, the browser's event loop on
/// the web) without a nested event loop.
///
/// A run of 200 ions: start() shows ion number 1; each flyNextIon() flies the ion shown, counts
/// it, and shows the next number, until ion 200 has flown or "Abbruch" was handled before the
/// ion just flown. A start while a run goes on takes over at once: the pending ion of the
/// earlier run is not flown, and the new run counts afresh.
class IonRunModel {
public:
    /// The run records go to `session`; every draw comes from `stream`.
    IonRunModel(Session& session, RandomStream& stream);
    IonRunModel(const IonRunModel&) = delete;
    IonRunModel& operator=(const IonRunModel&) = delete;

    /// A start button's click: a run of `substance` in the deflection field B2 = `b2Position` ×
    /// 1 mT. Clears StopRequested, seeds the stream from the clock for mercury (from the run seed
    /// instead while a task sets one), sets IonNumber to
    /// 1 and starts the substance's record afresh.
    RunUpdate start(Substance substance, int b2Position);

    /// Flies the ion whose number is shown: its filter path onto `apparatus`, and at the pass
    /// speed its half circle onto `apparatus` and its mark onto `plate`. Then the run ends when
    /// that was ion 200 or a stop was requested, and otherwise shows the next number. Does
    /// nothing when no run goes on.
    RunUpdate flyNextIon(Canvas& apparatus, Canvas& plate);

    /// While a task runs, every run starts the stream with the task's seed (mercury's too), so
    /// that every student's run at the same B2 is the same; none: the stream as without a task.
    void setRunSeed(std::optional<std::uint64_t> seed) { runSeed_ = seed; }

    /// "Abbruch": the run ends after the ion whose number is shown. Without a run it has no
    /// effect, since the next run clears it.
    void requestStop() { StopRequested = true; }

    /// The window is closing: the run ends at once and the shown ion is not flown; the two
    /// controls are enabled again.
    RunUpdate abandon();

    bool running() const { return running_; }
    /// The substance of the current or latest run.
    Substance substance() const { return substance_; }
    /// The counters of the current or latest run, one per mass number, lightest first.
    const std::vector<int>& counters() const;

    /// State of the path integrator, shared by the filter path and the half circle; the plate
    /// measurement uses FieldB and IonMass as scratch values.
    ms::PathState PathState;
    /// Number of the ion being flown: 1 to 200 during a run, 201 after a complete run.
    int IonNumber = 0;
    /// Set by "Abbruch", cleared at the start of every run, tested after every ion.
    bool StopRequested = false;

private:
    Session& session_;
    RandomStream& stream_;
    DrawFunction draw_;
    bool running_ = false;
    Substance substance_ = Substance::Neon;
    int b2Position_ = 0;
    std::optional<IonRunTally> tally_;
    std::optional<std::uint64_t> runSeed_;
};

} // namespace ms::presentation
