/*
 * Assembles the printed protocol page from the session. describe gets the sample's name from
 * sampleView, takes the results table text that resultsmenu::resultsTable makes and splits it back
 * into cells, and fills in the spectrum chart's options and window size, the task's prediction and
 * the formatted date. Nothing is drawn here; a front end lays out the Page.
 */
#include "protocolpagemodel.h"

#include "resultsmenumodel.h"
#include "sampleview.h"
#include "spectrumwindowrows.h"
#include "textfill.h"
#include "texts/taskwindow.h"

#include <string_view>

namespace ms::presentation::protocolpage {

namespace {

namespace texts = ms::texts::taskwindow;

/// The rows of tab-separated `text`, each split into its cells; empty rows are left out, empty
/// cells kept (a line without a measured mass ends in an empty cell).
std::vector<std::vector<std::string>> cellsOf(std::string_view text, std::size_t maxRows) {
    std::vector<std::vector<std::string>> rows;
    // Once maxRows rows are kept, the loop stops and the rest of the text is dropped; skipped
    // empty rows do not count toward the limit.
    while (!text.empty() && rows.size() < maxRows) {
        const std::size_t end = text.find('\n');
        const std::string_view row = text.substr(0, end);
        // On the last row find gives npos, so substr takes the rest and the text becomes empty,
        // which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (row.empty())
            continue;
        std::vector<std::string> cells;
        for (std::size_t from = 0;;) {
            const std::size_t tab = row.find('\t', from);
            // For the last cell tab is npos, so the length is huge and substr takes the rest of
            // the row: "a\tb\t" gives "a", "b" and "".
            cells.emplace_back(row.substr(from, tab - from));
            if (tab == std::string_view::npos)
                break;
            from = tab + 1;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Pads to two digits only: 7 gives "07", while 12 stays "12".
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

std::string dateText(const Date& date) {
    return twoDigits(date.day) + '.' + twoDigits(date.month) + '.' + std::to_string(date.year);
}

Page describe(const Session& session, Substance current, const TaskModel& task, int b2,
              char separator, const Date& date) {
    const bool hidden = task.hidesSample();
    const std::string name(sampleView(current, hidden).radioText);
    Page page;
    page.title = texts::kProtocolTitle;
    page.substance = fill(texts::kProtocolSubstance, {name, std::to_string(b2)});
    page.tableHeading = texts::kProtocolTable;
    // kTableRows counts the header, so at most 23 result rows reach the page.
    page.table = cellsOf(resultsmenu::resultsTable(session, current, hidden, separator),
                         static_cast<std::size_t>(kTableRows));
    page.spectrumHeading = texts::kProtocolSpectrum;
    page.spectrum.substanceName = name;
    page.spectrum.separator = separator;
    page.spectrum.hiddenSample = hidden;
    page.spectrumSize = kSpectrumWindowRows.clientArea();
    // The prediction is set only where the task returns a non-empty comparison; otherwise the
    // optional stays empty.
    if (const std::string compared = task.comparePrediction(session.record(current), separator);
        !compared.empty())
        page.prediction = fill(texts::kProtocolPrediction, {compared});
    page.name = texts::kProtocolName;
    page.date = fill(texts::kProtocolDate, {dateText(date)});
    return page;
}

} // namespace ms::presentation::protocolpage
