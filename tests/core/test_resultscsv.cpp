// The results as a CSV file: a neon run with two lines measured, one of them after B2 was
// moved, read back cell by cell as a spreadsheet in the German setting reads it (semicolons,
// decimal commas, quoted fields, UTF-8 with its byte order mark); a hidden sample; quoting.

#include "massspectrum.h"
#include "numberformat.h"
#include "picturefilename.h"
#include "resultscsv.h"
#include "runrecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

/// Reads CSV as a spreadsheet does with ";" as its field separator: quoted fields may hold
/// separators, doubled quotes and line breaks; a line ends in CR LF or LF. The byte order mark
/// is taken off first and must be there.
Table readCsv(std::string text) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(text.substr(0, 3), bom);
    text.erase(0, 3);
    Table rows(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            rows.back().push_back(cell);
            cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (c == '\n') {
            rows.back().push_back(cell);
            cell.clear();
            rows.emplace_back();
        } else {
            cell += c;
        }
    }
    EXPECT_FALSE(quoted);
    EXPECT_TRUE(cell.empty() && rows.back().empty()) << "the last line ends in a line break";
    rows.pop_back();
    return rows;
}

/// A number cell as the German setting reads it.
double number(const std::string& cell) {
    return ms::textToReal(cell, ',');
}

ms::RunRecord neonRun() {
    ms::RunRecord record(ms::Substance::Neon);
    record.startRun(40);
    const int counts[] = {142, 1, 24};
    const int landing[] = {331, 348, 364};
    for (int line = 0; line < 3; ++line)
        for (int i = 0; i < counts[line]; ++i) {
            ms::IonOutcome ion;
            ion.passedFilter = true;
            ion.line = line;
            ion.landingOffset = landing[line];
            ion.markedOnPlate = true;
            record.recordIon(ion);
        }
    record.recordMeasurement(82.75, 19.9606);    // 20 at 40 mT
    record.recordMeasurement(91.0, 43.9102, 80); // 22 after B2 was moved to 80 mT
    return record;
}

TEST(ResultsCsv, ANeonRunReadsBackCellByCell) {
    ms::resultscsv::Header header;
    header.substance = "Neon (Ne)";
    header.b2Millitesla = 80;
    header.date = "17.12.2026 19:05";
    header.seed = 12345;
    const ms::MassSpectrum neon = ms::massSpectrum(neonRun());
    const Table t = readCsv(ms::resultscsv::write(
        header, {{"Lithium (Li)", ms::massSpectrum(ms::RunRecord(ms::Substance::Lithium))},
                 {"Neon (Ne)", neon}}));

    ASSERT_GE(t.size(), 12U);
    EXPECT_EQ(t[1], (std::vector<std::string>{"Substanz", "Neon (Ne)"}));
    EXPECT_EQ(number(t[2][1]), 80);
    EXPECT_EQ(t[2][0], "B2 in mT");
    EXPECT_EQ(number(t[3][1]), 100);
    EXPECT_EQ(number(t[4][1]), 1.25);
    EXPECT_EQ(t[5][1], "17.12.2026 19:05");
    EXPECT_EQ(number(t[6][1]), 12345);
    EXPECT_EQ(t[7], std::vector<std::string>{""});
    const std::vector<std::string>& head = t[8];
    ASSERT_EQ(head.size(), 12U);
    EXPECT_EQ(head[5], "Anteil in %");
    EXPECT_EQ(head[9], "± Δm in u");
    // Lithium has had no run: only neon's three lines follow.
    ASSERT_EQ(t.size(), 12U);
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string>& row = t[9 + static_cast<std::size_t>(i)];
        const ms::SpectrumLine& line = neon.lines[static_cast<std::size_t>(i)];
        ASSERT_EQ(row.size(), 12U) << i;
        EXPECT_EQ(row[0], "Neon (Ne)");
        EXPECT_EQ(number(row[1]), 40) << "the run's field";
        EXPECT_EQ(number(row[2]), i + 1);
        EXPECT_EQ(number(row[3]), line.massNumber);
        EXPECT_EQ(number(row[4]), line.count);
        EXPECT_NEAR(number(row[5]), 100 * line.share, 0.05);
        EXPECT_NEAR(number(row[6]), 100 * line.shareError, 0.05);
        EXPECT_NEAR(number(row[11]), 100 * line.naturalShare, 0.005);
    }
    // 142 of 167: 85,0 %; the empty cells of what is not known.
    EXPECT_EQ(t[9][5], "85,0");
    EXPECT_EQ(t[9][7], "") << "no upper bound for a line with ions";
    EXPECT_EQ(t[10][8], "") << "21 was not measured";
    // Each measured mass with its Δm and the field it was read in.
    EXPECT_NEAR(number(t[9][8]), 19.96, 1e-9);
    EXPECT_NEAR(number(t[9][9]), 0.06, 1e-9);
    EXPECT_EQ(number(t[9][10]), 40);
    EXPECT_NEAR(number(t[11][8]), 43.91, 1e-9);
    EXPECT_NEAR(number(t[11][9]), 0.12, 1e-9);
    EXPECT_EQ(number(t[11][10]), 80);
}

TEST(ResultsCsv, AnEmptyLineHasItsUpperBoundAndNoSpread) {
    ms::RunRecord record(ms::Substance::Boron);
    record.startRun(100);
    for (int i = 0; i < 50; ++i) {
        ms::IonOutcome ion;
        ion.passedFilter = true;
        ion.line = 1;
        ion.landingOffset = 100;
        record.recordIon(ion);
    }
    const Table t = readCsv(ms::resultscsv::write({}, {{"Bor (B)", ms::massSpectrum(record)}}));
    ASSERT_EQ(t.size(), 11U);
    EXPECT_EQ(t[9][4], "0");
    EXPECT_EQ(t[9][6], "");
    // 1 − 0.05^(1/50) = 5.8 %.
    EXPECT_EQ(t[9][7], "5,8");
    EXPECT_EQ(t[6][1], "") << "a run seeded from the clock has no seed to give";
}

TEST(ResultsCsv, AHiddenSampleNamesNothing) {
    ms::resultscsv::Header header;
    header.substance = "Probe X";
    header.hiddenSample = true;
    ms::RunRecord record = neonRun();
    const Table t = readCsv(ms::resultscsv::write(header, {{"Probe X", ms::massSpectrum(record)}}));
    for (const auto& row : t)
        for (const std::string& cell : row)
            EXPECT_EQ(cell.find("Neon"), std::string::npos) << cell;
    ASSERT_EQ(t.size(), 12U) << "20, 21 and 22 all have ions";
    for (std::size_t r = 9; r < t.size(); ++r)
        EXPECT_EQ(t[r][11], "") << "nature's share would name the isotopes";
}

TEST(ResultsCsv, FieldsAreQuotedOnlyWhereTheyMustBe) {
    EXPECT_EQ(ms::resultscsv::field("Neon (Ne)"), "Neon (Ne)");
    EXPECT_EQ(ms::resultscsv::field("a;b"), "\"a;b\"");
    EXPECT_EQ(ms::resultscsv::field("sagt \"ja\""), "\"sagt \"\"ja\"\"\"");
    EXPECT_EQ(ms::resultscsv::field("zwei\nZeilen"), "\"zwei\nZeilen\"");
    ms::resultscsv::Header header;
    header.substance = "Probe; \"X\"\n2";
    EXPECT_EQ(readCsv(ms::resultscsv::write(header, {}))[1][1], "Probe; \"X\"\n2");
}

TEST(ResultsFileName, GetsCsvAndRefusesAnotherExtension) {
    EXPECT_EQ(ms::savedFileName("/tmp/Ergebnisse", ms::kCsvFile).path, "/tmp/Ergebnisse.csv");
    EXPECT_EQ(ms::savedFileName("Lauf 3.5", ms::kCsvFile).path, "Lauf 3.5.csv");
    EXPECT_EQ(ms::savedFileName("tabelle.CSV", ms::kCsvFile).path, "tabelle.CSV");
    const ms::PictureFileName png = ms::savedFileName("tabelle.png", ms::kCsvFile);
    EXPECT_TRUE(png.path.empty());
    EXPECT_EQ(png.problem,
              "Die Ergebnisse werden als CSV-Datei gespeichert; der Name „tabelle.png“ "
              "endet aber auf „.png“.\nBitte einen Namen ohne Endung oder mit der "
              "Endung „.csv“ wählen.");
    EXPECT_EQ(&ms::savedFileKindOf("Ergebnisse.csv"), &ms::kCsvFile);
    EXPECT_EQ(&ms::savedFileKindOf("Massenspektrograph.png"), &ms::kPngFile);
}

} // namespace
