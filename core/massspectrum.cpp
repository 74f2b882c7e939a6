/*
 * Builds a run's mass spectrum and its results-table rows from a RunRecord. massSpectrum walks the
 * substance's isotopes in massNumbers order and takes each line's count and kept mass from the
 * record at the same index, so those record vectors must follow that order. The per-line masses
 * then feed one mean atomic mass, using the substance's neighbour correlation. resultsTableRows
 * builds its rows from massSpectrum, so both list the lines alike.
 */
#include "massspectrum.h"

#include "isotopeabundance.h"
#include "numberformat.h"

#include <cmath>

namespace ms {

MassSpectrum massSpectrum(const RunRecord& record) {
    MassSpectrum spectrum;
    spectrum.substance = record.substance();
    spectrum.hasRun = record.hasRun();
    spectrum.b2Millitesla = record.b2Millitesla();
    spectrum.ionsFlown = record.ionsFlown();
    spectrum.ionsAtPassSpeed = record.ionsAtPassSpeed();
    spectrum.ionsMissingPlate = record.ionsMissingPlate();

    const std::span<const int> isotopes = massNumbers(record.substance());
    const std::span<const IsotopeShare> natural = naturalAbundance(record.substance());
    const std::span<const IsotopeShare> drawn = drawnShares(record.substance());
    // Expectations and count errors scale by ions at the pass speed, e.g. 160 such ions and a
    // share of 0.25 give an expected count of 40.
    const double total = record.ionsAtPassSpeed();
    const double rho = uncertainty::neighbourCorrelation(record.substance());
    std::vector<uncertainty::LineMass> masses;
    for (std::size_t i = 0; i < isotopes.size(); ++i) {
        SpectrumLine line;
        line.massNumber = isotopes[i];
        line.runMillitesla = record.b2Millitesla();
        line.count = record.counts()[i];
        // lineShare yields share, σ and, for an empty line, the upper bound from count, total and
        // ρ; σ = 0.02 of 200 ions gives countError 4.
        const uncertainty::ShareEstimate share =
            uncertainty::lineShare(line.count, record.ionsAtPassSpeed(), rho);
        line.share = share.share;
        line.shareError = share.uncertainty;
        line.shareUpperBound = share.upperBound;
        line.countError = total * share.uncertainty;
        line.naturalShare = natural[i].share;
        line.drawnShare = drawn[i].share;
        line.expectedNatural = total * line.naturalShare;
        line.expectedDrawn = total * line.drawnShare;
        line.measuredMass = record.keptMasses()[i];
        // Every line enters masses, measured or not, so the mean sees each count; a line without a
        // kept mass carries no measured value.
        uncertainty::LineMass mass{line.count, std::nullopt};
        if (line.measuredMass)
            mass.measured = uncertainty::MassWithUncertainty{line.measuredMass->massU,
                                                             line.measuredMass->deltaU};
        masses.push_back(mass);
        spectrum.lines.push_back(line);
    }
    spectrum.meanMass = uncertainty::meanAtomicMass(masses, rho);
    spectrum.standardWeight = standardAtomicWeight(record.substance());
    return spectrum;
}

std::string resultsTableHeader() {
    // Six column names, matching the six cells each row of resultsTableRows holds.
    return "Substanz\tB2 in mT\tLinie\tMassenzahl\tAnzahl\tgemessene Masse in u\n";
}

std::string resultsTableRows(std::string_view substanceName, const RunRecord& record,
                             char separator, bool countedOrMeasuredOnly) {
    const MassSpectrum spectrum = massSpectrum(record);
    std::string rows;
    int number = 1;
    for (const SpectrumLine& line : spectrum.lines) {
        // A hidden sample's lines are numbered among those listed, as its evaluation box and
        // the spectrum window number them: a gap would tell of a line without an ion.
        if (countedOrMeasuredOnly && line.count == 0 && !line.measuredMass)
            continue;
        rows.append(substanceName);
        rows += '\t';
        // The field a row's mass was read in, which m = e·B·r/v needs; a mass read after B2
        // was moved would contradict the run's own field.
        if (line.measuredMass)
            rows += std::to_string(line.measuredMass->fieldMillitesla);
        else if (spectrum.hasRun)
            rows += std::to_string(spectrum.b2Millitesla);
        rows += '\t' + std::to_string(number++);
        rows += '\t' + std::to_string(line.massNumber);
        rows += '\t' + std::to_string(line.count);
        // A line without a measured mass still gets this tab before its empty last cell, so every
        // row has six cells.
        rows += '\t';
        if (line.measuredMass)
            rows += formatFixed(line.measuredMass->massU, 1, separator);
        rows += '\n';
    }
    return rows;
}

} // namespace ms
