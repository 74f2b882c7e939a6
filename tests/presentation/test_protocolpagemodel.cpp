// The printed measurement protocol without a front end: its texts, its results table and what
// its spectrum chart is drawn with, after a normal run, for a hidden sample (which nothing on
// the page may name), with and without a prediction, and before any run.

#include "protocolpagemodel.h"

#include "mainwindowscenes.h"
#include "mainwindowsubstances.h"
#include "resultsmenumodel.h"
#include "sampleview.h"
#include "spectrumwindowrows.h"

#include "plategeometry.h"
#include "substances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using ms::Substance;
using ms::presentation::TaskSettings;
using ms::presentation::scenes::ScreenlessMainWindow;
namespace protocol = ms::presentation::protocolpage;

constexpr protocol::Date kDate{18, 12, 2026};

struct PageCase {
    const char* name;
    Substance substance;
    int b2;
    /// A task hiding the sample, begun before the run.
    bool hidden;
    /// Whether a run is made at all.
    bool run;
    /// A prediction entered before the run: mass number and distance in cm; none: "".
    const char* predictedMassNumber;
    const char* predictedCm;
    /// Whether the plate's first line is measured after the run.
    bool measure;
    /// The substance line and the prediction line expected ("" for none).
    const char* substanceLine;
    const char* prediction;
};

std::ostream& operator<<(std::ostream& out, const PageCase& c) {
    return out << c.name;
}

/// Every text the page holds, its table's cells and the chart's substance name included.
std::vector<std::string> everyText(const protocol::Page& page) {
    std::vector<std::string> out = {
        page.title, page.substance, page.tableHeading,          page.spectrumHeading,
        page.name,  page.date,      page.spectrum.substanceName};
    if (page.prediction)
        out.push_back(*page.prediction);
    for (const auto& row : page.table)
        out.insert(out.end(), row.begin(), row.end());
    return out;
}

const PageCase kCases[] = {
    {"NeonRunWithAMeasuredLine", Substance::Neon, 40, false, true, "", "", true,
     "Substanz: Neon (Ne)     B2 = 40 mT     E = 100 V/m     B = 1,25 mT", ""},
    {"NeonRunWithAPrediction", Substance::Neon, 40, false, true, "20", "82,9", false,
     "Substanz: Neon (Ne)     B2 = 40 mT     E = 100 V/m     B = 1,25 mT",
     "Vorhersage: Vorhersage 82,9 cm, gemessene Linie "},
    {"PredictionBeforeTheRun", Substance::Boron, 30, false, false, "11", "40", false,
     "Substanz: Bor (B)     B2 = 30 mT     E = 100 V/m     B = 1,25 mT", ""},
    {"NoRunYet", Substance::Lithium, 40, false, false, "", "", false,
     "Substanz: Litium (Li)     B2 = 40 mT     E = 100 V/m     B = 1,25 mT", ""},
    {"HiddenNeonSample", Substance::Neon, 40, true, true, "", "", true,
     "Substanz: Probe X     B2 = 40 mT     E = 100 V/m     B = 1,25 mT", ""},
    {"HiddenMercurySample", Substance::Mercury, 250, true, true, "", "", true,
     "Substanz: Probe X     B2 = 250 mT     E = 100 V/m     B = 1,25 mT", ""},
    {"HiddenSampleBeforeItsRun", Substance::Magnesium, 40, true, false, "", "", false,
     "Substanz: Probe X     B2 = 40 mT     E = 100 V/m     B = 1,25 mT", ""},
    {"HiddenSampleWithAPrediction", Substance::Boron, 30, true, true, "11", "40", false,
     "Substanz: Probe X     B2 = 30 mT     E = 100 V/m     B = 1,25 mT",
     "Vorhersage: Vorhersage 40 cm, gemessene Linie "},
};

class ProtocolPage : public ::testing::TestWithParam<PageCase> {
protected:
    /// The window after the case's steps: a neon run at 40 mT first, so that the copied table
    /// holds another substance, then the case's substance (hidden or chosen), B2, prediction,
    /// run and measurement.
    protocol::Page steps(ScreenlessMainWindow& w) const {
        const PageCase& c = GetParam();
        ms::presentation::scenes::runSubstance(w, Substance::Neon, 40, 7);
        if (c.hidden) {
            TaskSettings settings;
            settings.substance = c.substance;
            // Seed 3 counts no ion of Hg-196 at 250 mT.
            settings.seed = 3;
            settings.fixedB2 = c.b2;
            w.show(w.model.beginTask(settings));
        } else {
            w.show(w.model.choose(
                static_cast<int>(&ms::presentation::substanceControlNames(c.substance) -
                                 ms::presentation::mainWindowSubstances().data())));
        }
        w.show(w.model.setB2(c.b2));
        if (*c.predictedMassNumber)
            w.model.task.predict(c.predictedMassNumber, c.predictedCm, c.substance, c.b2, ',');
        if (c.run) {
            w.show(w.model.start());
            ms::presentation::scenes::runToEnd(w);
        }
        if (c.measure) {
            const auto& offsets = w.model.session.record(c.substance).landingOffsets();
            const auto first = std::find_if(offsets.begin(), offsets.end(), [](const auto& o) {
                return o && *o >= ms::plate::kGapFromExit &&
                       *o < ms::plate::kGapFromExit + ms::plate::kWidth;
            });
            if (first != offsets.end())
                ms::presentation::scenes::measureAt(w, **first - ms::plate::kGapFromExit);
        }
        return protocol::describe(w.model.session, c.substance, w.model.task, w.model.b2(), ',',
                                  kDate);
    }
};

// The texts from the top of the page to its foot, and the chart drawn as the window
// "Massenspektrum" first opens.
TEST_P(ProtocolPage, HoldsItsTextsFromTitleToFoot) {
    const PageCase& c = GetParam();
    ScreenlessMainWindow w;
    const protocol::Page page = steps(w);
    EXPECT_EQ(page.title, "Messprotokoll Massenspektrograph");
    EXPECT_EQ(page.substance, c.substanceLine);
    EXPECT_EQ(page.tableHeading, "Messwerte");
    EXPECT_EQ(page.spectrumHeading, "Massenspektrum");
    EXPECT_EQ(page.name, "Name: ________________________________");
    EXPECT_EQ(page.date, "Datum: 18.12.2026");
    EXPECT_EQ(page.spectrum.hiddenSample, c.hidden);
    EXPECT_EQ(page.spectrum.separator, ',');
    EXPECT_EQ(page.spectrumSize.width, ms::presentation::kSpectrumWindowRows.clientArea().width);
    EXPECT_EQ(page.spectrumSize.height, ms::presentation::kSpectrumWindowRows.clientArea().height);
    if (*c.prediction) {
        ASSERT_TRUE(page.prediction);
        EXPECT_EQ(page.prediction->rfind(c.prediction, 0), 0u) << *page.prediction;
    } else {
        EXPECT_FALSE(page.prediction) << *page.prediction;
    }
}

// The table holds the cells of the copied results, row for row and cell for cell: six to a
// row, an unmeasured mass an empty cell, the header first.
TEST_P(ProtocolPage, TableIsTheCopiedResultsCellByCell) {
    const PageCase& c = GetParam();
    ScreenlessMainWindow w;
    const protocol::Page page = steps(w);
    const std::string copied =
        ms::presentation::resultsmenu::resultsTable(w.model.session, c.substance, c.hidden, ',');
    std::string joined;
    for (const auto& row : page.table) {
        EXPECT_EQ(row.size(), 6u);
        for (std::size_t i = 0; i < row.size(); ++i)
            joined += row[i] + (i + 1 < row.size() ? "\t" : "\n");
    }
    EXPECT_EQ(joined, copied);
    ASSERT_FALSE(page.table.empty());
    EXPECT_EQ(page.table[0][0], "Substanz");
    EXPECT_LE(page.table.size(), static_cast<std::size_t>(protocol::kTableRows));
}

// A shown substance is named by its item's text; a hidden sample is "Probe X", no text of the
// page names an element, and the table shows no mass number that the run did not count.
TEST_P(ProtocolPage, NamesTheSubstanceOnlyWhenShown) {
    const PageCase& c = GetParam();
    ScreenlessMainWindow w;
    const protocol::Page page = steps(w);
    if (!c.hidden) {
        const std::string item(ms::presentation::sampleView(c.substance, false).radioText);
        EXPECT_EQ(page.spectrum.substanceName, item);
        EXPECT_NE(page.substance.find(item), std::string::npos);
        return;
    }
    EXPECT_EQ(page.spectrum.substanceName, "Probe X");
    const std::regex element(
        R"(\b(Litium|Lithium|Bor|Neon|Magnesium|Quecksilber|Li|Ne|Mg|Hg)\b|\(B\))");
    for (const std::string& text : everyText(page))
        EXPECT_FALSE(std::regex_search(text, element)) << text;
    const ms::RunRecord& record = w.model.session.record(c.substance);
    const std::span<const int> isotopes = ms::substanceData(c.substance).massNumbers;
    std::set<std::string> uncounted;
    for (std::size_t i = 0; i < isotopes.size(); ++i)
        if (record.counts().empty() || record.counts()[i] == 0)
            uncounted.insert(std::to_string(isotopes[i]));
    if (c.run && c.substance == Substance::Mercury) {
        EXPECT_EQ(uncounted, std::set<std::string>{"196"});
    }
    for (std::size_t row = 1; row < page.table.size(); ++row)
        EXPECT_EQ(uncounted.count(page.table[row][3]), 0u)
            << "an uncounted line's mass number: " << page.table[row][3];
}

INSTANTIATE_TEST_SUITE_P(Cases, ProtocolPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProtocolDate, IsWrittenWithTwoDigitDayAndMonth) {
    const std::pair<protocol::Date, const char*> cases[] = {
        {{18, 12, 2026}, "18.12.2026"},
        {{1, 2, 2027}, "01.02.2027"},
        {{31, 10, 2030}, "31.10.2030"},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(protocol::dateText(date), text);
}

} // namespace
