/*
 * Keeps the lesson's task, if one runs, and the prediction entered for it, and turns the student's
 * answers into the window's feedback lines. begin() stores the settings and drops any earlier
 * prediction, and end() drops the settings. check() and solution() judge against the sample the
 * settings choose. predict() stores a prediction only when its fields read well, and
 * comparePrediction() sets it beside the landing offsets of a later run of the same substance. The
 * helpers split entries, read numbers with a chosen decimal separator and join mass numbers into
 * German lists.
 */
#include "taskmodel.h"

#include "textfill.h"
#include "texts/taskwindow.h"

#include "numberformat.h"
#include "platelines.h"
#include "platemeasurement.h"
#include "spectrumtable.h"
#include "substances.h"
#include "uncertainty.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ms::presentation {

namespace t = ms::texts::taskwindow;

namespace {

// Splits on blanks, tabs and semicolons; a run of them gives no empty entry, so "6; ;7" yields "6"
// and "7", and empty or all-separator text yields none.
std::vector<std::string_view> entriesOf(std::string_view text) {
    std::vector<std::string_view> entries;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t;", i);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(" \t;", start);
        if (end == std::string_view::npos)
            end = text.size();
        entries.push_back(text.substr(start, end - start));
        i = end;
    }
    return entries;
}

// Both a ConversionError and a non-finite result give none, so callers treat text such as "inf"
// like text that is not a number.
std::optional<double> numberOf(std::string_view text, char separator) {
    try {
        const double value = textToReal(text, separator);
        if (std::isfinite(value))
            return value;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

// Joins with ", " and puts " und " before the last: {20, 21, 22} gives "20, 21 und 22", {6} gives
// "6" and an empty span an empty string.
std::string massNumberList(std::span<const int> massNumbers) {
    std::string list;
    for (std::size_t i = 0; i < massNumbers.size(); ++i) {
        if (i > 0)
            list += i + 1 == massNumbers.size() ? " und " : ", ";
        list += std::to_string(massNumbers[i]);
    }
    return list;
}

} // namespace

// The distance is rounded to whole pixels with nearbyint, and the gap to the exit is subtracted;
// the negated test also turns away a NaN distance, whose comparisons are all false.
std::optional<int> Prediction::plateColumn() const {
    const double column = std::nearbyint(distanceCm / plate::centimetresPerPixel) -
                          static_cast<double>(plate::kGapFromExit);
    if (!(column >= 0 && column < plate::kWidth))
        return std::nullopt;
    return static_cast<int>(column);
}

// The pixel offset becomes cm, B2 becomes the field, and both give the ion mass; the uncertainty
// depends on that mass and on the distance it was read at.
ReadMass massReadAt(int offset, int b2) {
    const double distance = offset * plate::centimetresPerPixel;
    const double mass = plate::massInUnits(plate::ionMass(distance, plate::fieldFromPosition(b2)));
    return {mass, uncertainty::massUncertainty(mass, distance)};
}

// Substance, fixedB2 and text stay empty, so the seed chooses the sample, B2 is free and text()
// shows the hidden default; askPrediction keeps its default.
TaskSettings TaskModel::unknownSample(std::uint64_t seed) {
    TaskSettings settings;
    settings.hidden = true;
    settings.seed = seed;
    settings.askMassNumbers = true;
    settings.askElement = true;
    return settings;
}

// Dropping the prediction keeps one made under the earlier task from being compared with runs of
// this one.
void TaskModel::begin(const TaskSettings& settings) {
    settings_ = settings;
    prediction_.reset();
}

void TaskModel::end() {
    settings_.reset();
}

std::optional<Substance> TaskModel::sample() const {
    if (!settings_)
        return std::nullopt;
    return settings_->sample();
}

std::optional<std::uint64_t> TaskModel::runSeed() const {
    if (!settings_)
        return std::nullopt;
    return settings_->seed;
}

// The task's own text wins, then the hidden default; without a task, or with a visible sample, the
// prediction text is shown.
std::string_view TaskModel::text() const {
    if (settings_ && !settings_->text.empty())
        return settings_->text;
    if (settings_ && settings_->hidden)
        return t::kDefaultHiddenText;
    return t::kDefaultPredictionText;
}

// Without a task the result has no lines and allRight is false.
CheckResult TaskModel::check(std::string_view massNumbers, std::string_view element,
                             const RunRecord& record, char separator) const {
    CheckResult result;
    if (!settings_)
        return result;
    const Substance sample = settings_->sample();
    // With no run, or with a run of another substance, readings and entries would not bear on this
    // sample, so only kNoRunYet is said.
    if (!record.hasRun() || record.substance() != sample) {
        result.lines.emplace_back(t::kNoRunYet);
        return result;
    }
    const std::span<const int> isotopes = substanceData(sample).massNumbers;
    // What the student has read off the plate so far, each mass with its uncertainty.
    std::string readings;
    for (const std::optional<MeasuredMass>& mass : record.measuredMasses())
        if (mass) {
            if (!readings.empty())
                readings += "; ";
            readings += spectrumtable::measuredText(*mass, record.b2Millitesla(), separator);
        }
    if (!readings.empty())
        result.lines.push_back(fill(t::kReadings, {readings}));
    // Starts true and is cleared by every wrong, unreadable or missing answer; an entry given
    // twice is reported but does not clear it.
    bool allRight = true;
    if (settings_->askMassNumbers) {
        std::vector<bool> found(isotopes.size(), false);
        const std::vector<std::string_view> entries = entriesOf(massNumbers);
        if (entries.empty())
            result.lines.emplace_back(t::kNoEntries);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const std::string number = std::to_string(e + 1);
            const std::optional<double> value = numberOf(entries[e], separator);
            if (!value) {
                result.lines.push_back(fill(t::kEntryNoNumber, {number, entries[e]}));
                allRight = false;
                continue;
            }
            // The line the entry names: a mass number itself, or a mass read on a line of the
            // run within its uncertainty.
            std::optional<std::size_t> line;
            // The first isotope that matches wins, and an exact mass number is tried before a
            // reading. landingOffsets() is indexed like the isotopes, so an isotope that landed
            // nowhere matches only its exact number.
            for (std::size_t i = 0; i < isotopes.size() && !line; ++i) {
                if (*value == isotopes[i]) {
                    line = i;
                } else if (const auto& offset = record.landingOffsets()[i]) {
                    const ReadMass read = massReadAt(*offset, record.b2Millitesla());
                    if (std::abs(*value - read.mass) <= read.uncertainty)
                        line = i;
                }
            }
            if (!line) {
                result.lines.push_back(fill(t::kEntryWrong, {number, entries[e]}));
                allRight = false;
            } else if (found[*line]) {
                result.lines.push_back(fill(t::kEntryTwice, {number, entries[e]}));
            } else {
                found[*line] = true;
                result.lines.push_back(fill(t::kEntryRight, {number, entries[e]}));
            }
        }
        // What is still missing is told of the lines the plate shows, never of the sample's
        // isotopes: their number would name the sample before anything is measured (seven:
        // mercury, whose lines miss the plate at 40 mT), and an isotope that left no line on
        // the plate cannot be found by measuring.
        const std::vector<ms::plate::LineOnPlate> onPlate = ms::plate::linesOnPlate(record);
        const auto missing = std::count_if(onPlate.begin(), onPlate.end(), [&](const auto& l) {
            return !found[static_cast<std::size_t>(l.index)];
        });
        const bool allIsotopes = std::count(found.begin(), found.end(), false) == 0;
        if (allIsotopes)
            result.lines.emplace_back(t::kAllFound);
        else if (onPlate.empty())
            result.lines.emplace_back(t::kNoLineOnPlate);
        else if (missing == 0)
            result.lines.emplace_back(t::kAllLinesFound);
        else if (!entries.empty())
            result.lines.push_back(missing == 1 ? std::string(t::kOneMissing)
                                                : fill(t::kSomeMissing, {std::to_string(missing)}));
        // With no entries, found stays all false, so this is false whenever the sample has
        // isotopes and the plate shows a line.
        allRight = allRight && (allIsotopes || (!onPlate.empty() && missing == 0));
    }
    if (settings_->askElement) {
        // Blanks and tabs are cut from both ends; a field of only those becomes empty and counts
        // as missing.
        const auto trimmedElement = [&] {
            const std::size_t first = element.find_first_not_of(" \t");
            if (first == std::string_view::npos)
                return std::string_view();
            return element.substr(first, element.find_last_not_of(" \t") - first + 1);
        }();
        if (trimmedElement.empty()) {
            result.lines.emplace_back(t::kElementMissing);
            allRight = false;
        } else if (substanceNamed(trimmedElement) == sample) {
            result.lines.emplace_back(t::kElementRight);
        } else {
            result.lines.push_back(fill(t::kElementWrong, {trimmedElement}));
            allRight = false;
        }
    }
    result.allRight = allRight;
    return result;
}

// Empty without a task.
std::string TaskModel::solution() const {
    if (!settings_)
        return {};
    const SubstanceData& data = substanceData(settings_->sample());
    return fill(t::kSolution, {data.name, data.symbol, massNumberList(data.massNumbers)});
}

// Mass number, then distance, then plate position are checked in that order. Each failure returns
// its message and leaves prediction_ as it was; only a prediction that passes all three replaces
// it.
std::string TaskModel::predict(std::string_view massNumber, std::string_view distanceCm,
                               Substance substance, int b2, char separator) {
    const std::span<const int> isotopes = substanceData(substance).massNumbers;
    const std::string list = massNumberList(isotopes);
    const std::optional<double> a = numberOf(massNumber, separator);
    // A hidden sample takes any whole mass number: refusing one would name the sample's.
    const bool valid =
        a && (hidesSample() ? (*a == std::nearbyint(*a) && *a >= 1 && *a <= 300)
                            : std::find(isotopes.begin(), isotopes.end(), *a) != isotopes.end());
    if (!valid)
        return hidesSample() ? std::string(t::kPredictionNoMassNumber)
                             : fill(t::kPredictionNoIsotope, {list});
    const std::optional<double> d = numberOf(distanceCm, separator);
    if (!d)
        return fill(t::kPredictionNoDistance, {distanceCm});
    const Prediction candidate{substance, static_cast<int>(*a), *d, b2};
    const std::string shown = formatGeneral(*d, separator);
    if (!candidate.plateColumn())
        return fill(t::kPredictionOffPlate, {shown});
    prediction_ = candidate;
    return fill(t::kPredictionEntered,
                {std::to_string(candidate.massNumber), std::to_string(b2), shown});
}

// Empty without a prediction, without a run, or for a run of another substance.
std::string TaskModel::comparePrediction(const RunRecord& record, char separator) const {
    if (!prediction_ || !record.hasRun() || record.substance() != prediction_->substance)
        return {};
    const std::span<const int> isotopes = substanceData(prediction_->substance).massNumbers;
    // An offset counts only if it lies in the plate's pixel range, from the gap to the gap plus
    // the plate's width.
    const auto onPlate = [](const std::optional<int>& offset) {
        return offset && *offset >= plate::kGapFromExit &&
               *offset < plate::kGapFromExit + plate::kWidth;
    };
    // The line of the predicted isotope; for a mass number the sample lacks, the line nearest
    // to the prediction.
    std::optional<int> offset;
    // A predicted isotope uses its own offset, which may be absent or off the plate. Otherwise the
    // on-plate line nearest the predicted offset is used, and on a tie the strict < keeps the
    // earlier line.
    const auto at = std::find(isotopes.begin(), isotopes.end(), prediction_->massNumber);
    if (at != isotopes.end()) {
        offset = record.landingOffsets()[static_cast<std::size_t>(at - isotopes.begin())];
    } else {
        const double predictedOffset = prediction_->distanceCm / plate::centimetresPerPixel;
        for (const std::optional<int>& o : record.landingOffsets())
            if (onPlate(o) &&
                (!offset || std::abs(*o - predictedOffset) < std::abs(*offset - predictedOffset)))
                offset = o;
    }
    const std::string predicted = formatGeneral(prediction_->distanceCm, separator);
    std::string text;
    // A run at another B2 gets a note first, but the comparison is still made.
    if (record.b2Millitesla() != prediction_->b2)
        text = fill(t::kPredictionOtherB2,
                    {std::to_string(prediction_->b2), std::to_string(record.b2Millitesla())}) +
               ' ';
    if (!onPlate(offset))
        return text +
               fill(t::kPredictionNoLine, {predicted, std::to_string(prediction_->massNumber)});
    // The difference is predicted minus measured, so it is positive when the prediction lies
    // farther from the exit than the line.
    const double measured = *offset * plate::centimetresPerPixel;
    return text + fill(t::kPredictionCompared,
                       {predicted, formatGeneral(measured, separator),
                        formatGeneral(prediction_->distanceCm - measured, separator)});
}

} // namespace ms::presentation
