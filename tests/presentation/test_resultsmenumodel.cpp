// What the results menu makes without a front end: the results table the clipboard receives,
// which substances it lists (the current one, the others that have had a run, and with a hidden
// sample nothing but the sample's own counted lines under "Probe X"), and the apparatus picture
// with the plate laid over it, clipped at the picture's edges.

#include "resultsmenumodel.h"

#include "massspectrum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ms::Colour;
using ms::Substance;
using ms::presentation::Session;
namespace resultsmenu = ms::presentation::resultsmenu;

/// An ion at the pass speed on `line` of the run.
ms::IonOutcome counted(int massNumber, int line) {
    ms::IonOutcome ion;
    ion.massNumber = massNumber;
    ion.speed = 80000;
    ion.passedFilter = true;
    ion.line = line;
    ion.landingOffset = 100 + 10 * line;
    ion.markedOnPlate = true;
    return ion;
}

/// A session where boron and neon have had runs and lithium none.
struct RunsOfBoronAndNeon : ::testing::Test {
    RunsOfBoronAndNeon() {
        session.record(Substance::Boron).startRun(30);
        session.record(Substance::Boron).recordIon(counted(11, 1));
        session.record(Substance::Neon).startRun(40);
        for (int i = 0; i < 3; ++i)
            session.record(Substance::Neon).recordIon(counted(20, 0));
        session.record(Substance::Neon).recordIon(counted(22, 2));
        // 25 cm right of the exit: the first line's landing column, 100 px at 2.5 mm a pixel.
        session.record(Substance::Neon).recordMeasurement(25.0, 19.97);
    }
    std::string rows(std::string_view name, Substance s, bool countedOnly = false) const {
        return ms::resultsTableRows(name, session.record(s), ',', countedOnly);
    }
    Session session;
};

TEST_F(RunsOfBoronAndNeon, ListsTheCurrentSubstanceAndEveryOtherWithARunInTheBoxOrder) {
    struct Case {
        const char* name;
        Substance current;
        std::vector<std::pair<std::string_view, Substance>> listed;
    };
    const Case cases[] = {
        {"neon current",
         Substance::Neon,
         {{"Bor (B)", Substance::Boron}, {"Neon (Ne)", Substance::Neon}}},
        {"lithium current without a run",
         Substance::Lithium,
         {{"Litium (Li)", Substance::Lithium},
          {"Bor (B)", Substance::Boron},
          {"Neon (Ne)", Substance::Neon}}},
    };
    for (const Case& c : cases) {
        std::string expected = ms::resultsTableHeader();
        for (const auto& [name, substance] : c.listed)
            expected += rows(name, substance);
        EXPECT_EQ(resultsmenu::resultsTable(session, c.current, false, ','), expected) << c.name;
    }
}

TEST_F(RunsOfBoronAndNeon, AHiddenSampleListsOnlyItsOwnCountedLinesUnderProbeX) {
    const std::string table = resultsmenu::resultsTable(session, Substance::Neon, true, ',');
    EXPECT_EQ(table, ms::resultsTableHeader() + rows("Probe X", Substance::Neon, true));
    // Nothing names the sample: no substance's name, no other run, not the empty line 21.
    for (const char* telling : {"Neon", "Bor", "\t21\t"})
        EXPECT_EQ(table.find(telling), std::string::npos) << telling;
    EXPECT_NE(table.find("\t1\t20\t3\t"), std::string::npos);
    // Line 22 follows line 20 as the second listed: no gap tells of the empty line 21.
    EXPECT_NE(table.find("\t2\t22\t1\t"), std::string::npos);
    EXPECT_NE(table.find("20,0"), std::string::npos) << "the measured mass";
}

TEST_F(RunsOfBoronAndNeon, TheCsvFileHoldsEveryRunOrAHiddenSampleAlone) {
    const auto csv = [&](bool hidden) {
        return resultsmenu::resultsCsv(session, Substance::Neon, 40, "17.12.2026 19:05", 4711,
                                       hidden);
    };
    const std::string shown = csv(false);
    EXPECT_NE(shown.find("Substanz;Neon (Ne)\r\n"), std::string::npos);
    EXPECT_NE(shown.find("Startwert der Zufallszahlen;4711\r\n"), std::string::npos);
    EXPECT_NE(shown.find("\r\nBor (B);30;"), std::string::npos);
    EXPECT_NE(shown.find("\r\nNeon (Ne);40;"), std::string::npos);
    EXPECT_EQ(shown.find("Litium"), std::string::npos) << "lithium has had no run";

    const std::string hidden = csv(true);
    EXPECT_NE(hidden.find("Substanz;Probe X\r\n"), std::string::npos);
    EXPECT_NE(hidden.find("\r\nProbe X;40;"), std::string::npos);
    for (const char* telling : {"Neon", "Bor"})
        EXPECT_EQ(hidden.find(telling), std::string::npos) << telling;
}

TEST(ApparatusWithPlate, LaysThePlateOverThePictureClippedAtItsEdges) {
    struct Case {
        const char* name;
        int left;
        int top;
    };
    const Case cases[] = {{"inside", 1, 1},
                          {"over the right and bottom edges", 4, 3},
                          {"over the left and top edges", -1, -1},
                          {"wholly outside", 6, 0}};
    const ms::Picture16 apparatus(6, 4, Colour::Gray);
    const ms::Picture16 plate(3, 2, Colour::Lime);
    for (const Case& c : cases) {
        const ms::Picture16 out = resultsmenu::apparatusWithPlate(apparatus, plate, c.left, c.top);
        ASSERT_EQ(out.width(), 6) << c.name;
        ASSERT_EQ(out.height(), 4) << c.name;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool onPlate = x >= c.left && x < c.left + 3 && y >= c.top && y < c.top + 2;
                EXPECT_EQ(out.pixel(x, y), onPlate ? Colour::Lime : Colour::Gray)
                    << c.name << " at " << x << ", " << y;
            }
    }
}

} // namespace
