/*
 * Turns a spectrum's lines into the seven text cells of each table row and the mean-mass line
 * below them, every number with the caller's decimal separator; row() fills its cells from
 * countText(), shareText() and measuredText(), and massText() takes its decimals from
 * decimalsFor().
 */
#include "spectrumtable.h"

#include "decimaltext.h"
#include "numberformat.h"

#include <algorithm>
#include <cmath>

namespace ms::spectrumtable {

namespace {

std::string percentNumber(double share, char separator) {
    return formatFixed(100 * share, 1, separator);
}

/// The decimals of the standard atomic weight as IUPAC tabulates it: those of its uncertainty.
int weightDecimals(double uncertainty) {
    // Raises the decimals until the uncertainty reaches its first significant digit, at most 4:
    // 0.006 gives 0.006, 0.06, 0.6, then 6 at 3 decimals; 0.999 rather than 1 stops the loop at a
    // product that rounding leaves just under 1.
    int decimals = 0;
    while (decimals < 4 && uncertainty * std::pow(10.0, decimals) < 0.999)
        ++decimals;
    return decimals;
}

} // namespace

const std::array<std::string, kColumns>& header() {
    static const std::array<std::string, kColumns> kHeader = {
        "Linie", "Massenzahl", "Anzahl", "Anteil", "Natur", "Simulation", "gemessen"};
    return kHeader;
}

int decimalsFor(double uncertainty) {
    // The negated test sends NaN, like zero, negative and infinite values, to 2 decimals.
    if (!(uncertainty > 0) || !std::isfinite(uncertainty))
        return 2;
    // The negated exponent of the first significant digit: 0.06 has floor(log10) −2, so 2
    // decimals; 0.004 gives 3; 0.00002 (5) and 1.5 (0) are clamped to 4 and 2.
    return std::clamp(-static_cast<int>(std::floor(std::log10(uncertainty))), 2, 4);
}

std::string countText(const SpectrumLine& line, char separator) {
    if (line.count == 0)
        return "0";
    return std::to_string(line.count) + " ± " + formatFixed(line.countError, 1, separator);
}

std::string shareText(const SpectrumLine& line, char separator) {
    // Checked before the zero count, so a line with an upper bound shows its bound, not the dash.
    if (line.shareUpperBound)
        return "< " + percentNumber(*line.shareUpperBound, separator) + " %";
    if (line.count == 0)
        return "–";
    return "(" + percentNumber(line.share, separator) + " ± " +
           percentNumber(line.shareError, separator) + ") %";
}

std::string massText(double massU, double deltaU, char separator) {
    const int decimals = decimalsFor(deltaU);
    return "m = " + formatDecimals(massU, decimals, separator) + " u ± " +
           formatDecimals(deltaU, decimals, separator) + " u";
}

std::string measuredText(const MeasuredMass& mass, int runMillitesla, char separator) {
    std::string text = massText(mass.massU, mass.deltaU, separator);
    if (mass.fieldMillitesla != runMillitesla)
        text += " bei " + std::to_string(mass.fieldMillitesla) + " mT";
    return text;
}

std::array<std::string, kColumns> row(const SpectrumLine& line, int index, char separator) {
    return {std::to_string(index + 1) + ".Linie",
            std::to_string(line.massNumber),
            countText(line, separator),
            shareText(line, separator),
            formatFixed(100 * line.naturalShare, 2, separator) + " %",
            formatFixed(100 * line.drawnShare, 1, separator) + " %",
            line.measuredMass ? measuredText(*line.measuredMass, line.runMillitesla, separator)
                              : "nicht gemessen"};
}

std::string meanMassText(const MassSpectrum& spectrum, char separator, bool withStandardWeight) {
    const AtomicWeight& w = spectrum.standardWeight;
    const std::string iupac =
        withStandardWeight
            ? ", IUPAC: " + formatDecimals(w.value, weightDecimals(w.uncertainty), separator) + " u"
            : "";
    // The IUPAC suffix is built first so both texts end with it.
    if (!spectrum.meanMass)
        return "mittlere Atommasse: erst alle Linien messen" + iupac;
    return "mittlere Atommasse " +
           massText(spectrum.meanMass->massU, spectrum.meanMass->deltaU, separator) + iupac;
}

} // namespace ms::spectrumtable
