#pragma once

#include "atomicweights.h"
#include "runrecord.h"
#include "uncertainty.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

/// One line of a mass spectrum: an isotope with what the run counted and what was to be
/// expected. Shares are fractions from 0 to 1.
struct SpectrumLine {
    int massNumber = 0;
    /// The field B2 of the line's run, to tell a mass read in another field. Millitesla.
    int runMillitesla = 0;
    /// Ions counted on the line.
    int count = 0;
    /// The count's uncertainty: ions at the pass speed × shareError, the spread of the count
    /// from run to run among as many counted ions (binomial, widened where the rule carries an
    /// isotope over to the next ion; see uncertainty::lineShare).
    double countError = 0;
    /// count / ions at the pass speed; 0 while nothing is counted.
    double share = 0;
    /// The share's uncertainty σ = √(share·(1 − share)/T · (1 + ρ)/(1 − ρ)) for T ions at the
    /// pass speed; 0 for an empty line, which has shareUpperBound instead.
    double shareError = 0;
    /// For a line with no ion in a run that has counted some: the 95 % upper bound of its
    /// share, in place of a certainty of 0 that is not there.
    std::optional<double> shareUpperBound;
    /// Nature's share of the isotope.
    double naturalShare = 0;
    /// The share with which the run's rule draws the isotope.
    double drawnShare = 0;
    /// Ions at the pass speed × nature's share: the count nature would lead one to expect.
    double expectedNatural = 0;
    /// Ions at the pass speed × the drawn share: the count the run's rule leads one to expect.
    double expectedDrawn = 0;
    /// The latest mass measured on the line in the run, with its uncertainty and the B2 it
    /// was read in, kept also when the mass fields have been emptied since.
    std::optional<MeasuredMass> measuredMass;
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
    /// The mean atomic mass of the counted ions from the measured masses, once every line with
    /// ions is measured (uncertainty::meanAtomicMass). u.
    std::optional<uncertainty::MassWithUncertainty> meanMass;
    /// The substance's standard atomic weight, to hold the mean atomic mass against.
    AtomicWeight standardWeight;
};

/// The spectrum of what a run has recorded so far.
MassSpectrum massSpectrum(const RunRecord& record);

/// The first row of the results table, tab-separated, ending in a line break:
/// "Substanz", "B2 in mT", "Linie", "Massenzahl", "Anzahl", "gemessene Masse in u".
std::string resultsTableHeader();

/// One tab-separated row per line of `record`, each ending in a line break: the substance's
/// name, B2 in millitesla (the field the line's mass was read in where one was measured, which
/// may differ from the run's after B2 was moved; else the run's; empty before the substance's
/// first run), the line number (1
/// for the lightest isotope), its mass number, its count and the mass measured on it with one
/// decimal (empty where none was) in the fixed format with `separator`. Names and numbers hold no
/// tab and no line break, so a spreadsheet reads one cell per field. `countedOrMeasuredOnly`
/// (a hidden sample) leaves out the lines with neither an ion nor a measured mass, whose mass
/// numbers would name the substance, and numbers the others among themselves.
std::string resultsTableRows(std::string_view substanceName, const RunRecord& record,
                             char separator, bool countedOrMeasuredOnly = false);

} // namespace ms
