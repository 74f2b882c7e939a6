#pragma once

#include "runrecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

/// One line of a mass spectrum: an isotope with what the run counted and what was to be
/// expected. Shares are fractions from 0 to 1.
struct SpectrumLine {
    int massNumber = 0;
    /// Ions counted on the line.
    int count = 0;
    /// The statistical error of the count, √count (the spread of a Poisson count).
    double countError = 0;
    /// count / ions at the pass speed; 0 while nothing is counted.
    double share = 0;
    /// √count / ions at the pass speed: the count's error carried over to the share.
    double shareError = 0;
    /// Nature's share of the isotope.
    double naturalShare = 0;
    /// The share with which the run's rule draws the isotope.
    double drawnShare = 0;
    /// Ions at the pass speed × nature's share: the count nature would lead one to expect.
    double expectedNatural = 0;
    /// Ions at the pass speed × the drawn share: the count the run's rule leads one to expect.
    double expectedDrawn = 0;
    /// The mass measured on the line, once clicked. u.
    std::optional<double> measuredMass;
};

/// The mass spectrum of a run: one line per isotope of the substance, lightest first.
struct MassSpectrum {
    Substance substance = Substance::Neon;
    bool hasRun = false;
    /// Millitesla.
    int b2Millitesla = 0;
    int ionsFlown = 0;
    int ionsAtPassSpeed = 0;
    int ionsMissingPlate = 0;
    std::vector<SpectrumLine> lines;
};

/// The spectrum of what a run has recorded so far.
MassSpectrum massSpectrum(const RunRecord& record);

/// The first row of the results table, tab-separated, ending in a line break:
/// "Substanz", "B2 in mT", "Linie", "Massenzahl", "Anzahl", "gemessene Masse in u".
std::string resultsTableHeader();

/// One tab-separated row per line of `record`, each ending in a line break: the substance's
/// name, B2 of the run in millitesla (empty before the substance's first run), the line number (1
/// for the lightest isotope), its mass number, its count and the mass measured on it with one
/// decimal (empty where none was) in the fixed format with `separator`. Names and numbers hold no
/// tab and no line break, so a spreadsheet reads one cell per field.
std::string resultsTableRows(std::string_view substanceName, const RunRecord& record,
                             char separator);

} // namespace ms
