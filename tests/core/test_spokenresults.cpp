// The sentences a screen reader speaks about the results: numbers as the fields show them,
// nouns in the right number, the end of a run and the spectrum in one sentence, worked out on a
// record filled by hand.

#include "massspectrum.h"
#include "runrecord.h"
#include "spectrumtable.h"
#include "spokenresults.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using ms::Substance;

/// An ion at the pass speed on `line`, landing `offset` pixels right of the exit.
ms::IonOutcome counted(int line, int massNumber, int offset, bool onPlate = true) {
    ms::IonOutcome ion;
    ion.massNumber = massNumber;
    ion.speed = 80000;
    ion.passedFilter = true;
    ion.line = line;
    ion.landingOffset = offset;
    ion.markedOnPlate = onPlate;
    return ion;
}

ms::IonOutcome stoppedInFilter() {
    ms::IonOutcome ion;
    ion.massNumber = 20;
    ion.speed = 5000;
    return ion;
}

/// A neon run at 40 mT: 137 ions of 20 at 331 px, 2 of 21 at 348 px, 23 of 22 at 364 px and
/// 38 ions stopped in the filter.
ms::RunRecord neonRun() {
    ms::RunRecord record(Substance::Neon);
    record.startRun(40);
    for (int i = 0; i < 137; ++i)
        record.recordIon(counted(0, 20, 331));
    for (int i = 0; i < 2; ++i)
        record.recordIon(counted(1, 21, 348));
    for (int i = 0; i < 23; ++i)
        record.recordIon(counted(2, 22, 364));
    for (int i = 0; i < 38; ++i)
        record.recordIon(stoppedInFilter());
    return record;
}

TEST(SpokenNumbers, AsTheFieldsShowThemWithTheirUnit) {
    struct Row {
        const char* what;
        std::string spoken;
        const char* expected;
    };
    const Row rows[] = {
        {"quarter centimetre, comma", ms::spoken::distance(82.75, ','), "82,75 cm"},
        {"whole distance has no separator", ms::spoken::distance(83, ','), "83 cm"},
        {"point where the setting has one", ms::spoken::distance(12.5, '.'), "12.5 cm"},
        {"one ion", ms::spoken::ions(1), "1 Ion"},
        {"no ions", ms::spoken::ions(0), "0 Ionen"},
        {"many ions", ms::spoken::ions(137), "137 Ionen"},
        {"measured mass", ms::spoken::measuredMass("20,0"), "gemessene Masse 20,0 u"},
        {"line with distance", ms::spoken::line(2, 20.75, 4, ','), "Linie 2: 20,75 cm, 4 Ionen"},
        {"line of one ion", ms::spoken::line(1, 41.5, 1, ','), "Linie 1: 41,5 cm, 1 Ion"},
        {"line nobody reached", ms::spoken::line(3, std::nullopt, 0, ','), "Linie 3: 0 Ionen"},
        {"mercury's name", std::string(ms::spoken::elementName(Substance::Mercury)), "Quecksilber"},
        {"lithium spelt correctly", std::string(ms::spoken::elementName(Substance::Lithium)),
         "Lithium"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.spoken, row.expected) << row.what;
}

TEST(SpokenRunEnd, NamesHowTheRunEndedAndEveryLineWithItsPlace) {
    const ms::RunRecord record = neonRun();
    EXPECT_EQ(ms::spoken::runEnd(record, false, ','),
              "Lauf beendet: 200 Ionen geflogen, 162 gezählt. Linie 1: 82,75 cm, 137 Ionen. "
              "Linie 2: 87 cm, 2 Ionen. Linie 3: 91 cm, 23 Ionen.");
    EXPECT_EQ(ms::spoken::runEnd(record, true, ','),
              "Lauf abgebrochen: 200 Ionen geflogen, 162 gezählt. Linie 1: 82,75 cm, 137 Ionen. "
              "Linie 2: 87 cm, 2 Ionen. Linie 3: 91 cm, 23 Ionen.");
}

TEST(SpokenRunEnd, ALineWithoutIonsHasNoPlace) {
    ms::RunRecord record(Substance::Lithium);
    record.startRun(400);
    record.recordIon(counted(1, 7, 70));
    record.recordIon(stoppedInFilter());
    EXPECT_EQ(ms::spoken::lineDistance(record, 0), std::nullopt);
    EXPECT_EQ(ms::spoken::lineDistance(record, 1), 17.5);
    EXPECT_EQ(ms::spoken::lineDistance(record, 2), std::nullopt);
    EXPECT_EQ(ms::spoken::runEnd(record, true, ','),
              "Lauf abgebrochen: 2 Ionen geflogen, 1 gezählt. Linie 1: 0 Ionen. "
              "Linie 2: 17,5 cm, 1 Ion.");
    // A hidden sample's line without an ion is not said, nor does a gap in the numbers tell
    // of it: the line with an ion is the first, as in the hidden sample's box.
    EXPECT_EQ(ms::spoken::runEnd(record, true, ',', true),
              "Lauf abgebrochen: 2 Ionen geflogen, 1 gezählt. Linie 1: 17,5 cm, 1 Ion.");
}

TEST(SpokenRunEnd, AHiddenSampleNumbersItsLinesAmongTheCountedOnes) {
    // Mercury with ions on its second and fourth lines only (198 and 200).
    ms::RunRecord record(Substance::Mercury);
    record.startRun(250);
    record.recordIon(counted(1, 198, 520));
    record.recordIon(counted(3, 200, 531));
    struct Case {
        int lineIndex;
        bool hidden;
        int number;
    };
    for (const Case& c : {Case{1, false, 2}, Case{3, false, 4}, Case{1, true, 1}, Case{3, true, 2},
                          Case{6, true, 3}})
        EXPECT_EQ(ms::spoken::lineNumber(record, c.lineIndex, c.hidden), c.number)
            << "line index " << c.lineIndex << (c.hidden ? ", hidden" : "");
    EXPECT_EQ(ms::spoken::runEnd(record, false, ',', true),
              "Lauf beendet: 2 Ionen geflogen, 2 gezählt. Linie 1: 130 cm, 1 Ion. "
              "Linie 2: 132,75 cm, 1 Ion.");
}

// A row of the summaries' tables: a run's record and the sentence said of its spectrum.
struct SummaryRow {
    const char* what;
    ms::RunRecord record;
    const char* expected;
};

// A mercury run at 250 mT with one ion counted on line 200.
ms::RunRecord mercuryOneIon() {
    ms::RunRecord record(Substance::Mercury);
    record.startRun(250);
    record.recordIon(counted(3, 200, 100));
    return record;
}

// A boron run at 12 mT whose only ion stopped in the filter.
ms::RunRecord boronNothingCounted() {
    ms::RunRecord record(Substance::Boron);
    record.startRun(12);
    record.recordIon(stoppedInFilter());
    return record;
}

TEST(SpokenSummary, OneSentenceForTheWholeSpectrum) {
    const SummaryRow rows[] = {
        {"neon run", neonRun(),
         "Neon, B2 = 40 mT: 162 Ionen gezählt, drei Linien; die stärkste bei Massenzahl 20 mit "
         "137 Ionen"},
        {"a single ion", mercuryOneIon(),
         "Quecksilber, B2 = 250 mT: 1 Ion gezählt, eine Linie; die stärkste bei Massenzahl "
         "200 mit 1 Ion"},
        {"nothing counted yet", boronNothingCounted(), "Bor, B2 = 12 mT: noch keine Ionen gezählt"},
        {"before the first run", ms::RunRecord(Substance::Magnesium), "Magnesium: noch kein Lauf"},
    };
    for (const SummaryRow& row : rows)
        EXPECT_EQ(ms::spoken::spectrumSummary(ms::massSpectrum(row.record)), row.expected)
            << row.what;
}

// A hidden sample is said as "Probe X", and of its lines only those with ions: neither the
// element nor a mass number that no ion showed is told.
TEST(SpokenSummary, AHiddenSampleIsSaidAsProbeXWithItsCountedLinesAlone) {
    const SummaryRow rows[] = {
        {"neon run", neonRun(),
         "Probe X, B2 = 40 mT: 162 Ionen gezählt, drei Linien; die stärkste bei Massenzahl 20 "
         "mit 137 Ionen"},
        {"one line of seven", mercuryOneIon(),
         "Probe X, B2 = 250 mT: 1 Ion gezählt, eine Linie; die stärkste bei Massenzahl 200 mit "
         "1 Ion"},
        {"nothing counted yet", boronNothingCounted(),
         "Probe X, B2 = 12 mT: noch keine Ionen gezählt"},
        {"before the first run", ms::RunRecord(Substance::Magnesium), "Probe X: noch kein Lauf"},
    };
    for (const SummaryRow& row : rows) {
        const ms::MassSpectrum spectrum = ms::massSpectrum(row.record);
        const std::string said = ms::spoken::spectrumSummary(spectrum, "Probe X");
        EXPECT_EQ(said, row.expected) << row.what;
        EXPECT_EQ(said.find(ms::spoken::elementName(spectrum.substance)), std::string::npos)
            << row.what;
        for (const ms::SpectrumLine& line : spectrum.lines) {
            if (line.count == 0) {
                EXPECT_EQ(said.find(std::to_string(line.massNumber)), std::string::npos)
                    << row.what << ": " << line.massNumber;
            }
        }
    }
}

TEST(SpokenSummary, TheTotalsUnderTheTable) {
    EXPECT_EQ(ms::spoken::spectrumTotals(ms::massSpectrum(neonRun())),
              "Ionen gestartet: 200, mit 80000 m/s (gezählt): 162, ohne Spur auf der "
              "Photoplatte: 38");
}

} // namespace

namespace {

TEST(SpectrumTableText, TheCellsAsThePaintedTableShowsThem) {
    ms::SpectrumLine line;
    line.massNumber = 20;
    line.count = 137;
    line.runMillitesla = 40;
    line.share = 137 / 162.0;
    line.shareError = std::sqrt(137 * 25.0) / (162 * std::sqrt(162.0)); // binomial, 0.0284
    line.countError = 162 * line.shareError;                            // 4.60
    line.naturalShare = 0.9048;
    line.drawnShare = 0.81;
    const std::array<std::string, 7> unmeasured = {
        "1.Linie", "20", "137 ± 4,6", "(84,6 ± 2,8) %", "90,48 %", "81,0 %", "nicht gemessen"};
    EXPECT_EQ(ms::spectrumtable::row(line, 0, ','), unmeasured);
    line.measuredMass = ms::MeasuredMass{20.0521, 0.0577, 40};
    EXPECT_EQ(ms::spectrumtable::row(line, 2, '.')[0], "3.Linie");
    EXPECT_EQ(ms::spectrumtable::row(line, 2, '.')[6], "m = 20.05 u ± 0.06 u");
    // Read after B2 was moved to 80 mT: the field goes with the mass.
    line.measuredMass = ms::MeasuredMass{40.1042, 0.1155, 80};
    EXPECT_EQ(ms::spectrumtable::row(line, 0, ',')[6], "m = 40,10 u ± 0,12 u bei 80 mT");
    EXPECT_EQ(ms::spectrumtable::header()[6], "gemessen");
}

TEST(SpectrumTableText, AnEmptyLineShowsAnUpperBoundNotZeroPlusMinusZero) {
    ms::SpectrumLine line;
    line.massNumber = 196;
    line.shareUpperBound = 0.0296;
    const auto cells = ms::spectrumtable::row(line, 0, ',');
    EXPECT_EQ(cells[2], "0");
    EXPECT_EQ(cells[3], "< 3,0 %");
    line.shareUpperBound.reset(); // nothing counted yet: no share at all
    EXPECT_EQ(ms::spectrumtable::row(line, 0, ',')[3], "–");
}

} // namespace
