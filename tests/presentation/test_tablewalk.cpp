// Walking a table's cells by the keyboard: every key from the middle, at the edges and from a
// cell that the table no longer has.

#include "tablewalk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ms::presentation::TableCell;
using ms::presentation::TableKey;
using ms::presentation::walkTable;

// One key press: the cell it starts from, the key, the table's size in rows and columns, and the
// cell it must reach.
struct WalkCase {
    std::string name;
    TableCell from;
    TableKey key;
    int rows;
    int columns;
    TableCell to;
};

// The cases show the rules walkTable keeps. Keys stop at the edges instead of wrapping. A start
// outside the table is first brought into it: row 6 of a two-row table acts as row 1, so Up
// reaches (0, 3) and Right reaches (1, 4), and (-4, -1) acts as (0, 0), so Down gives (1, 0).
// Every case with no rows or no columns expects (0, 0).
class TableWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(TableWalk, ReachesTheCellAKeyNames) {
    const WalkCase& c = GetParam();
    // Rows come before columns in walkTable's arguments, the opposite of a width-then-height
    // order, so a swapped pair would still compile.
    const TableCell to = walkTable(c.from, c.key, c.rows, c.columns);
    // Row and column are compared one by one, so a failure names the coordinate that is wrong.
    EXPECT_EQ(to.row, c.to.row);
    EXPECT_EQ(to.column, c.to.column);
}

// The neon table: three rows of seven columns; from the middle cell (1, 3).
INSTANTIATE_TEST_SUITE_P(
    Keys, TableWalk,
    ::testing::Values(WalkCase{"UpFromTheMiddle", {1, 3}, TableKey::Up, 3, 7, {0, 3}},
                      WalkCase{"DownFromTheMiddle", {1, 3}, TableKey::Down, 3, 7, {2, 3}},
                      WalkCase{"LeftFromTheMiddle", {1, 3}, TableKey::Left, 3, 7, {1, 2}},
                      WalkCase{"RightFromTheMiddle", {1, 3}, TableKey::Right, 3, 7, {1, 4}},
                      WalkCase{"HomeToTheRowsFirstCell", {1, 3}, TableKey::Home, 3, 7, {1, 0}},
                      WalkCase{"EndToTheRowsLastCell", {1, 3}, TableKey::End, 3, 7, {1, 6}},
                      WalkCase{"CtrlHomeToTheFirstCell", {2, 5}, TableKey::TableHome, 3, 7, {0, 0}},
                      WalkCase{"CtrlEndToTheLastCell", {0, 1}, TableKey::TableEnd, 3, 7, {2, 6}},
                      WalkCase{"PageUpToTheFirstRow", {2, 4}, TableKey::PageUp, 3, 7, {0, 4}},
                      WalkCase{"PageDownToTheLastRow", {0, 4}, TableKey::PageDown, 3, 7, {2, 4}},
                      WalkCase{"UpStaysInTheFirstRow", {0, 2}, TableKey::Up, 3, 7, {0, 2}},
                      WalkCase{"DownStaysInTheLastRow", {2, 2}, TableKey::Down, 3, 7, {2, 2}},
                      WalkCase{"LeftStaysInTheFirstColumn", {1, 0}, TableKey::Left, 3, 7, {1, 0}},
                      WalkCase{"RightStaysInTheLastColumn", {1, 6}, TableKey::Right, 3, 7, {1, 6}},
                      // Mercury had seven rows; lithium, chosen since, has two.
                      WalkCase{"FromARowTheTableLostUp", {6, 3}, TableKey::Up, 2, 7, {0, 3}},
                      WalkCase{"FromARowTheTableLostRight", {6, 3}, TableKey::Right, 2, 7, {1, 4}},
                      WalkCase{"FromANegativeCell", {-4, -1}, TableKey::Down, 2, 7, {1, 0}},
                      WalkCase{"ATableWithoutCells", {1, 1}, TableKey::Down, 0, 7, {0, 0}},
                      WalkCase{"ATableWithoutColumns", {1, 1}, TableKey::End, 3, 0, {0, 0}},
                      WalkCase{"AOneCellTable", {0, 0}, TableKey::TableEnd, 1, 1, {0, 0}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

} // namespace
