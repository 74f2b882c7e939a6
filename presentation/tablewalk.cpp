/*
 * Clamps the starting cell into the table, then applies one key, with every move bounded by the
 * first and last row and column, so walkTable never returns a cell outside a non-empty table.
 */
#include "tablewalk.h"

#include <algorithm>

namespace ms::presentation {

TableCell walkTable(TableCell from, TableKey key, int rows, int columns) {
    if (rows <= 0 || columns <= 0)
        return {};
    const int lastRow = rows - 1;
    const int lastColumn = columns - 1;
    // Clamping first lets a cell left behind by a shrinking table still move: from row 5 in a
    // table of 3 rows, Up gives row 1.
    TableCell to{std::clamp(from.row, 0, lastRow), std::clamp(from.column, 0, lastColumn)};
    switch (key) {
    case TableKey::Up:
        to.row = std::max(0, to.row - 1);
        break;
    case TableKey::Down:
        to.row = std::min(lastRow, to.row + 1);
        break;
    case TableKey::Left:
        to.column = std::max(0, to.column - 1);
        break;
    case TableKey::Right:
        to.column = std::min(lastColumn, to.column + 1);
        break;
    case TableKey::Home:
        to.column = 0;
        break;
    case TableKey::End:
        to.column = lastColumn;
        break;
    case TableKey::TableHome:
        to = {0, 0};
        break;
    case TableKey::TableEnd:
        to = {lastRow, lastColumn};
        break;
    case TableKey::PageUp:
        to.row = 0;
        break;
    case TableKey::PageDown:
        to.row = lastRow;
        break;
    }
    return to;
}

} // namespace ms::presentation
