// The plate's lines as the keyboard walks them: at the middle column of their marks, left to
// right, lines beside the plate and lines not yet reached left out.

#include "platelines.h"
#include "runrecord.h"

#include <gtest/gtest.h>

namespace {

ms::IonOutcome landing(int line, int offset) {
    ms::IonOutcome ion;
    ion.massNumber = 20 + line;
    ion.speed = 80000;
    ion.passedFilter = true;
    ion.line = line;
    ion.landingOffset = offset;
    return ion;
}

/// Neon at 40 mT: lines 1 and 3 reached (landing offsets 331 and 364 px), line 2 not.
ms::RunRecord twoNeonLines() {
    ms::RunRecord record(ms::Substance::Neon);
    record.startRun(40);
    record.recordIon(landing(2, 364));
    record.recordIon(landing(0, 331));
    return record;
}

TEST(PlateLines, LieAtTheirLandingColumnLeftToRight) {
    const auto lines = ms::plate::linesOnPlate(twoNeonLines());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].index, 0);
    EXPECT_EQ(lines[0].column, 281);
    EXPECT_EQ(lines[1].index, 2);
    EXPECT_EQ(lines[1].column, 314);
}

TEST(PlateLines, ALineBesideThePlateIsLeftOut) {
    ms::RunRecord record(ms::Substance::Lithium);
    record.startRun(400);
    record.recordIon(landing(0, 10));  // left of the plate's edge at 50 px
    record.recordIon(landing(1, 549)); // the plate's last column
    const auto lines = ms::plate::linesOnPlate(record);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].index, 1);
    EXPECT_EQ(lines[0].column, 499);
    EXPECT_TRUE(ms::plate::linesOnPlate(ms::RunRecord(ms::Substance::Boron)).empty());
}

TEST(PlateLines, TheNeighbourOfAColumn) {
    struct Row {
        const char* what;
        int column;
        int direction;
        int expectedIndex; // −1: none
    };
    const Row rows[] = {
        {"from the left edge to the first", 0, +1, 0},
        {"on the first line, to the next", 281, +1, 2},
        {"between the lines, to the right", 300, +1, 2},
        {"on the last line, nothing further", 314, +1, -1},
        {"from the right edge back", 499, -1, 2},
        {"on the last line, back", 314, -1, 0},
        {"on the first line, nothing before", 281, -1, -1},
        {"no direction", 300, 0, -1},
    };
    const ms::RunRecord record = twoNeonLines();
    for (const Row& row : rows) {
        const auto line = ms::plate::neighbourLine(record, row.column, row.direction);
        EXPECT_EQ(line ? line->index : -1, row.expectedIndex) << row.what;
    }
}

} // namespace
