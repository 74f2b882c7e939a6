/*
 * Builds the German sentences a screen reader speaks for a run's end and for the spectrum, from a
 * run record or a spectrum. runEnd() says each line through line(), which takes its number from
 * lineNumber() and its distance from lineDistance(); both index the record's counts and landing
 * offsets by the same line index. spectrumSummary() and spectrumTotals() read only the spectrum's
 * own totals and lines.
 */
#include "spokenresults.h"

#include "numberformat.h"
#include "platemeasurement.h"

#include <algorithm>
#include <array>

namespace ms::spoken {

namespace {

/// "eine Linie", "zwei Linien" … "sieben Linien": no substance has more than seven.
std::string lineCount(int count) {
    static constexpr std::array<std::string_view, 8> kWords = {"keine", "eine", "zwei",  "drei",
                                                               "vier",  "fünf", "sechs", "sieben"};
    // Counts outside the word table, negative or above seven, fall back to digits; only 1 takes
    // the singular, so 0 reads "keine Linien".
    std::string words = count >= 0 && count < static_cast<int>(kWords.size())
                            ? std::string(kWords[static_cast<std::size_t>(count)])
                            : std::to_string(count);
    return words + (count == 1 ? " Linie" : " Linien");
}

std::string fieldPrefix(const MassSpectrum& spectrum, std::string_view name) {
    return std::string(name) + ", B2 = " + std::to_string(spectrum.b2Millitesla) + " mT";
}

} // namespace

std::string_view elementName(Substance substance) {
    switch (substance) {
    case Substance::Lithium:
        return "Lithium";
    case Substance::Boron:
        return "Bor";
    case Substance::Neon:
        return "Neon";
    case Substance::Magnesium:
        return "Magnesium";
    case Substance::Mercury:
        return "Quecksilber";
    }
    // Reached only for a value no case names; it gives an empty name.
    return {};
}

std::string distance(double centimetres, char separator) {
    return formatGeneral(centimetres, separator) + " cm";
}

std::string ions(int count) {
    return std::to_string(count) + (count == 1 ? " Ion" : " Ionen");
}

std::string measuredMass(std::string_view massText) {
    return "gemessene Masse " + std::string(massText) + " u";
}

std::string line(int number, std::optional<double> distanceCm, int count, char separator) {
    std::string text = "Linie " + std::to_string(number) + ": ";
    if (distanceCm)
        text += distance(*distanceCm, separator) + ", ";
    return text + ions(count);
}

std::optional<double> lineDistance(const RunRecord& record, int lineIndex) {
    const auto& offsets = record.landingOffsets();
    // An index past the offsets, or a line none of whose ions has landed, has no distance, and
    // line() then leaves the distance out.
    if (lineIndex < 0 || lineIndex >= static_cast<int>(offsets.size()))
        return std::nullopt;
    const std::optional<int> offset = offsets[static_cast<std::size_t>(lineIndex)];
    if (!offset)
        return std::nullopt;
    return *offset * plate::centimetresPerPixel;
}

int lineNumber(const RunRecord& record, int lineIndex, bool countedLinesOnly) {
    if (!countedLinesOnly)
        return lineIndex + 1;
    const std::vector<int>& counts = record.counts();
    const auto end = counts.begin() + std::clamp(lineIndex, 0, static_cast<int>(counts.size()));
    return 1 + static_cast<int>(std::count_if(counts.begin(), end, [](int c) { return c > 0; }));
}

std::string runEnd(const RunRecord& record, bool cancelled, char separator, bool countedLinesOnly) {
    std::string text = cancelled ? "Lauf abgebrochen: " : "Lauf beendet: ";
    text += std::to_string(record.ionsFlown()) + " Ionen geflogen, " +
            std::to_string(record.ionsAtPassSpeed()) + " gezählt.";
    const std::vector<int>& counts = record.counts();
    // The loop runs over counts, so a record with fewer landing offsets than counts just gives
    // those lines no distance.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (!countedLinesOnly || counts[i] > 0)
            text += " " +
                    line(lineNumber(record, static_cast<int>(i), countedLinesOnly),
                         lineDistance(record, static_cast<int>(i)), counts[i], separator) +
                    ".";
    return text;
}

std::string spectrumSummary(const MassSpectrum& spectrum) {
    // Delegates with the element's spoken name, so both overloads give the same sentence.
    return spectrumSummary(spectrum, elementName(spectrum.substance));
}

std::string spectrumSummary(const MassSpectrum& spectrum, std::string_view name) {
    if (!spectrum.hasRun)
        return std::string(name) + ": noch kein Lauf";
    if (spectrum.ionsAtPassSpeed == 0)
        return fieldPrefix(spectrum, name) + ": noch keine Ionen gezählt";
    // max_element keeps the first of equal counts, so a tie names the earlier line.
    const auto strongest = std::max_element(
        spectrum.lines.begin(), spectrum.lines.end(),
        [](const SpectrumLine& a, const SpectrumLine& b) { return a.count < b.count; });
    // withIons counts the lines with at least one ion; lineCount() turns that number into words.
    const auto withIons = std::count_if(spectrum.lines.begin(), spectrum.lines.end(),
                                        [](const SpectrumLine& l) { return l.count > 0; });
    return fieldPrefix(spectrum, name) + ": " + ions(spectrum.ionsAtPassSpeed) + " gezählt, " +
           lineCount(static_cast<int>(withIons)) + "; die stärkste bei Massenzahl " +
           std::to_string(strongest->massNumber) + " mit " + ions(strongest->count);
}

std::string spectrumTotals(const MassSpectrum& spectrum) {
    return "Ionen gestartet: " + std::to_string(spectrum.ionsFlown) +
           ", mit 80000 m/s (gezählt): " + std::to_string(spectrum.ionsAtPassSpeed) +
           ", ohne Spur auf der Photoplatte: " + std::to_string(spectrum.ionsMissingPlate);
}

} // namespace ms::spoken
