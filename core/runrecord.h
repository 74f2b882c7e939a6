#pragma once

#include "ionflight.h"

#include <optional>
#include <vector>

namespace ms {

/// A mass read off the plate on a line of a run, with what limits it and the deflection field
/// it was read in, which need not be the field the run was made in: the plate turns a distance
/// into a mass with the field B2 stands at when it is clicked.
struct MeasuredMass {
    /// The mass the click gave, as the mass fields show it before rounding. u.
    double massU = 0;
    /// Its uncertainty Δm from the reading resolution and the spread of the line's marks
    /// (uncertainty::massUncertainty). u.
    double deltaU = 0;
    /// The deflection field B2 at the click. Millitesla.
    int fieldMillitesla = 0;

    friend bool operator==(const MeasuredMass&, const MeasuredMass&) = default;
};

/// What the latest run of one substance has produced, kept ion by ion: the ions flown, the
/// count of each plate line, where each line lies and the masses measured on it. It follows
/// the counter fields of the substance's evaluation box: a run counts into a fresh record.
class RunRecord {
public:
    explicit RunRecord(Substance substance);

    /// Marks on the plate are at most this far from their line's landing offset. Pixels.
    static constexpr int kLineHalfWidth = 2;

    /// Begins a run in the deflection field `b2Millitesla`: every number back to 0, no line
    /// found and nothing measured yet.
    void startRun(int b2Millitesla);

    /// Records one ion flown. An ion at the pass speed is counted on its line, whose landing
    /// offset it gives; whether its mark fell on the plate decides whether it left a trace.
    void recordIon(const IonOutcome& ion);

    /// Records a mass measured (in u) at `distanceCm` from the filter exit with B2 at
    /// `fieldMillitesla`, with its uncertainty, on the line whose landing point lies nearest,
    /// within kLineHalfWidth pixels; a later measurement of the same line replaces the earlier
    /// one. Returns that line, or −1 when no line of this run lies there (then nothing is
    /// recorded).
    int recordMeasurement(double distanceCm, double massInUnits, int fieldMillitesla);
    /// The same for a mass measured in the field of the run itself.
    int recordMeasurement(double distanceCm, double massInUnits) {
        return recordMeasurement(distanceCm, massInUnits, b2_);
    }

    /// The mass fields were emptied: measuredMasses() forgets its masses, while keptMasses()
    /// keeps them for the session's results until the substance's next run.
    void clearMeasurements();

    Substance substance() const { return substance_; }
    /// True once a run of the substance has started.
    bool hasRun() const { return hasRun_; }
    /// The field the run's half circles were bent in. Millitesla.
    int b2Millitesla() const { return b2_; }
    /// Ions whose paths were drawn.
    int ionsFlown() const { return flown_; }
    /// Ions at the pass speed of 80000 m/s: the counted ones.
    int ionsAtPassSpeed() const { return atPassSpeed_; }
    /// Ions that left no mark on the plate: those stopped in the filter and those counted but
    /// landing beside the plate.
    int ionsMissingPlate() const { return flown_ - onPlate_; }
    /// The count of each line, in the order of massNumbers().
    const std::vector<int>& counts() const { return counts_; }
    /// The landing offset of each line's ions right of the filter exit, once one has landed.
    /// Pixels.
    const std::vector<std::optional<int>>& landingOffsets() const { return landing_; }
    /// The mass measured on each line since the mass fields were last emptied.
    const std::vector<std::optional<MeasuredMass>>& measuredMasses() const { return measured_; }
    /// The latest mass measured on each line in this run, also when the mass fields have been
    /// emptied since (by a change of substance): the results the session keeps.
    const std::vector<std::optional<MeasuredMass>>& keptMasses() const { return kept_; }

private:
    Substance substance_;
    bool hasRun_ = false;
    int b2_ = 0;
    int flown_ = 0;
    int atPassSpeed_ = 0;
    int onPlate_ = 0;
    std::vector<int> counts_;
    std::vector<std::optional<int>> landing_;
    std::vector<std::optional<MeasuredMass>> measured_;
    std::vector<std::optional<MeasuredMass>> kept_;
};

} // namespace ms
