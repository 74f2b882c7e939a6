#pragma once

#include "taskfile.h"

#include "ionrun.h"
#include "runrecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms::presentation {

/// What "Prüfen" says, one line per entry and then the summary, and whether every answer asked
/// for is right.
struct CheckResult {
    std::vector<std::string> lines;
    bool allRight = false;
};

/// A prediction entered before a run: where the line of one isotope will lie.
struct Prediction {
    Substance substance = Substance::Neon;
    int massNumber = 0;
    /// Distance of the predicted line from the filter exit. cm.
    double distanceCm = 0;
    /// The deflection field it was made for. Millitesla.
    int b2 = 0;

    /// The plate column (0 at the plate's left edge) of the predicted distance, if it lies on
    /// the plate: distance / 0.25 cm − 50, rounded half to even.
    std::optional<int> plateColumn() const;
};

/// The lesson's task without a front end: the hidden sample, the answers and their check, the
/// solution and the prediction. The main window's model owns it.
class TaskModel {
public:
    /// A task with a hidden sample that the seed chooses, B2 free, asking for the mass numbers
    /// and the element: "Unbekannte Probe".
    static TaskSettings unknownSample(std::uint64_t seed);

    /// Starts a task; one that runs is replaced.
    void begin(const TaskSettings& settings);
    /// Ends the task: the main window shows everything as without a task.
    void end();

    bool active() const { return settings_.has_value(); }
    const std::optional<TaskSettings>& settings() const { return settings_; }
    /// Whether the main window hides the substance in the ion source.
    bool hidesSample() const { return settings_ && settings_->hidden; }
    /// The substance a task puts in the ion source.
    std::optional<Substance> sample() const;
    /// The seed every run of the task starts with; none without a task.
    std::optional<std::uint64_t> runSeed() const;
    /// The task text the window shows.
    std::string_view text() const;

    /// "Prüfen": the entries of the mass number field (numbers separated by blanks or
    /// semicolons, with `separator` as decimal separator) and of the element field, judged
    /// against the sample and its latest run `record`, line by line, without naming a right
    /// answer, after the masses read on the plate so far with their uncertainties. An entry is
    /// right when it is a mass number of the sample, or a mass that agrees with a line of the
    /// run within the uncertainty of reading it on the plate. What is missing is counted among
    /// the lines the run put on the plate, never among the sample's isotopes; the answers are
    /// all right once every isotope, or every line on the plate, is found.
    CheckResult check(std::string_view massNumbers, std::string_view element,
                      const RunRecord& record, char separator) const;

    /// "Auflösen": the sample, its symbol and its mass numbers.
    std::string solution() const;

    /// Enters a prediction for `substance` at B2 = `b2`: the text of the isotope field (one of
    /// the substance's mass numbers) and of the distance field (cm). Returns what the window
    /// says; a prediction that cannot be read leaves the earlier one as it was.
    std::string predict(std::string_view massNumber, std::string_view distanceCm,
                        Substance substance, int b2, char separator);
    const std::optional<Prediction>& prediction() const { return prediction_; }
    void clearPrediction() { prediction_.reset(); }
    /// The prediction beside the line of its isotope in `record`, once the run has put it on
    /// the plate; empty while there is nothing to compare.
    std::string comparePrediction(const RunRecord& record, char separator) const;

private:
    std::optional<TaskSettings> settings_;
    std::optional<Prediction> prediction_;
};

/// The mass a plate measurement gives for a line `offset` pixels right of the filter exit at
/// B2 = `b2` mT, with the uncertainty of reading it there (ms::uncertainty::massUncertainty:
/// the plate's reading resolution and the spread of the line's marks). u.
struct ReadMass {
    double mass = 0;
    double uncertainty = 0;
};
ReadMass massReadAt(int offset, int b2);

} // namespace ms::presentation
