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
    const double total = record.ionsAtPassSpeed();
    for (std::size_t i = 0; i < isotopes.size(); ++i) {
        SpectrumLine line;
        line.massNumber = isotopes[i];
        line.count = record.counts()[i];
        line.countError = std::sqrt(static_cast<double>(line.count));
        if (total > 0) {
            line.share = line.count / total;
            line.shareError = line.countError / total;
        }
        line.naturalShare = natural[i].share;
        line.drawnShare = drawn[i].share;
        line.expectedNatural = total * line.naturalShare;
        line.expectedDrawn = total * line.drawnShare;
        line.measuredMass = record.measuredMasses()[i];
        spectrum.lines.push_back(line);
    }
    return spectrum;
}

std::string resultsTableHeader() {
    return "Substanz\tB2 in mT\tLinie\tMassenzahl\tAnzahl\tgemessene Masse in u\n";
}

std::string resultsTableRows(std::string_view substanceName, const RunRecord& record,
                             char separator) {
    const MassSpectrum spectrum = massSpectrum(record);
    std::string rows;
    int number = 1;
    for (const SpectrumLine& line : spectrum.lines) {
        rows.append(substanceName);
        rows += '\t';
        if (spectrum.hasRun)
            rows += std::to_string(spectrum.b2Millitesla);
        rows += '\t' + std::to_string(number++);
        rows += '\t' + std::to_string(line.massNumber);
        rows += '\t' + std::to_string(line.count);
        rows += '\t';
        if (line.measuredMass)
            rows += formatFixed(*line.measuredMass, 1, separator);
        rows += '\n';
    }
    return rows;
}

} // namespace ms
