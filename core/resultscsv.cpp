/*
 * Builds the results CSV as one string. write starts with the byte order mark, adds the header
 * rows and a blank line, then one row per spectrum line of each substance that has had a run.
 * addRow joins cells with semicolons after passing each one through field, and numbers go through
 * formatDecimals with a decimal comma.
 */
#include "resultscsv.h"

#include "decimaltext.h"
#include "spectrumtable.h"

#include <algorithm>

namespace ms::resultscsv {

namespace {

constexpr char kComma = ',';
constexpr std::string_view kLineEnd = "\r\n";
/// The byte order mark of UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void addRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ';';
        out += field(cells[i]);
    }
    out += kLineEnd;
}

std::string percent(double share, int decimals) {
    // The share is a fraction: 0.125 with 1 decimal is formatted from 12.5.
    return formatDecimals(100 * share, decimals, kComma);
}

} // namespace

// Commas need no quoting, since cells are separated by semicolons. "a;b" becomes "\"a;b\"", and
// x"y becomes "x""y" inside quotes.
std::string field(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string write(const Header& header, const std::vector<Substance>& substances) {
    std::string out(kByteOrderMark);
    addRow(out, {"Massenspektrograph", "Ergebnisse"});
    addRow(out, {"Substanz", header.substance});
    addRow(out, {"B2 in mT", std::to_string(header.b2Millitesla)});
    addRow(out, {"E in V/m", formatDecimals(header.filterFieldE, 0, kComma)});
    addRow(out, {"B in mT", formatDecimals(header.filterFieldBMillitesla, 2, kComma)});
    addRow(out, {"Datum", header.date});
    addRow(out, {"Startwert der Zufallszahlen", header.seed ? std::to_string(*header.seed) : ""});
    // This empty line separates the header block from the table.
    out += kLineEnd;
    addRow(out, {"Substanz", "B2 des Laufs in mT", "Linie", "Massenzahl", "Anzahl", "Anteil in %",
                 "± Anteil in %", "obere 95-%-Grenze in %", "gemessene Masse in u", "± Δm in u",
                 "B2 der Messung in mT", "Natur in %"});
    for (const Substance& s : substances) {
        if (!s.spectrum.hasRun)
            continue;
        // The line number counts only the rows written, so lines skipped for a hidden sample leave
        // no gaps in it.
        int number = 1;
        for (const SpectrumLine& l : s.spectrum.lines) {
            if (header.hiddenSample && l.count == 0 && !l.measuredMass)
                continue;
            // Without a counted ion the share cells stay empty instead of showing a number.
            const bool counted = s.spectrum.ionsAtPassSpeed > 0;
            // Cells 8 to 10 are placeholders that a measured mass fills below; the order follows
            // the table header.
            std::vector<std::string> cells = {
                s.name,
                std::to_string(s.spectrum.b2Millitesla),
                std::to_string(number++),
                std::to_string(l.massNumber),
                std::to_string(l.count),
                counted ? percent(l.share, 1) : "",
                counted && l.count > 0 ? percent(l.shareError, 1) : "",
                l.shareUpperBound ? percent(*l.shareUpperBound, 1) : "",
                "",
                "",
                "",
                header.hiddenSample ? "" : percent(l.naturalShare, 2)};
            if (l.measuredMass) {
                // The mass and its Δm share one count of decimals, at least 2, so the two columns
                // line up.
                const int decimals =
                    std::max(2, spectrumtable::decimalsFor(l.measuredMass->deltaU));
                cells[8] = formatDecimals(l.measuredMass->massU, decimals, kComma);
                cells[9] = formatDecimals(l.measuredMass->deltaU, decimals, kComma);
                cells[10] = std::to_string(l.measuredMass->fieldMillitesla);
            }
            addRow(out, cells);
        }
    }
    return out;
}

} // namespace ms::resultscsv
