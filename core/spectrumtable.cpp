#include "spectrumtable.h"

#include "numberformat.h"

namespace ms::spectrumtable {

namespace {

std::string percent(double share, int decimals, char separator) {
    return formatFixed(100 * share, decimals, separator) + " %";
}

} // namespace

const std::array<std::string, kColumns>& header() {
    static const std::array<std::string, kColumns> kHeader = {
        "Linie", "Massenzahl", "Anzahl", "Anteil", "Natur", "Simulation", "gemessen"};
    return kHeader;
}

std::array<std::string, kColumns> row(const SpectrumLine& line, int index, char separator) {
    return {std::to_string(index + 1) + ".Linie",
            std::to_string(line.massNumber),
            std::to_string(line.count) + " ± " + formatFixed(line.countError, 1, separator),
            percent(line.share, 1, separator) + " ± " +
                formatFixed(100 * line.shareError, 1, separator),
            percent(line.naturalShare, 2, separator),
            percent(line.drawnShare, 1, separator),
            line.measuredMass ? formatFixed(*line.measuredMass, 1, separator) + " u"
                              : "nicht gemessen"};
}

} // namespace ms::spectrumtable
