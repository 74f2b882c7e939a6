/*
 * Builds the results menu's outputs from the session. Both the tab-separated table and the CSV
 * text walk the substance box in its order. The picture is made by copying the plate into a copy
 * of the apparatus picture.
 */
#include "resultsmenumodel.h"

#include "mainwindowsubstances.h"
#include "sampleview.h"

#include "massspectrum.h"
#include "resultscsv.h"

namespace ms::presentation::resultsmenu {

std::string resultsTable(const Session& session, Substance current, bool hiddenSample,
                         char separator) {
    std::string table = resultsTableHeader();
    for (const SubstanceControlNames& s : mainWindowSubstances()) {
        const RunRecord& record = session.record(s.substance);
        const bool isCurrent = s.substance == current;
        // The current substance is always listed, even before its first run. Any other is listed
        // only if it has had a run, and only while no sample is hidden. Only the current item can
        // be renamed, because with a hidden sample no other reaches this point.
        if (isCurrent || (record.hasRun() && !hiddenSample))
            table += resultsTableRows(sampleView(s.substance, hiddenSample && isCurrent).radioText,
                                      record, separator, hiddenSample);
    }
    return table;
}

std::string resultsCsv(const Session& session, Substance current, int b2Millitesla,
                       std::string date, std::optional<std::uint64_t> seed, bool hiddenSample) {
    resultscsv::Header header;
    header.substance = sampleView(current, hiddenSample).radioText;
    header.b2Millitesla = b2Millitesla;
    header.date = std::move(date);
    header.seed = seed;
    header.hiddenSample = hiddenSample;
    std::vector<resultscsv::Substance> substances;
    // Without a hidden sample every substance of the box is passed, in box order, whether or not
    // it has had a run; with one, only current is.
    for (const SubstanceControlNames& s : mainWindowSubstances())
        if (!hiddenSample || s.substance == current)
            substances.push_back({std::string(sampleView(s.substance, hiddenSample).radioText),
                                  massSpectrum(session.record(s.substance))});
    return resultscsv::write(header, substances);
}

Picture16 apparatusWithPlate(const Picture16& apparatus, const Picture16& plate, int plateLeft,
                             int plateTop) {
    Picture16 out = apparatus;
    // The result keeps the apparatus picture's size, and plate pixels outside it are dropped. With
    // plateLeft = 100, apparatus column 105 takes plate column 5.
    for (int y = 0; y < apparatus.height(); ++y)
        for (int x = 0; x < apparatus.width(); ++x)
            if (plate.contains(x - plateLeft, y - plateTop))
                out.setPixel(x, y, plate.pixel(x - plateLeft, y - plateTop));
    return out;
}

} // namespace ms::presentation::resultsmenu
