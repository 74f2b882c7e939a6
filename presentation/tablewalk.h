#pragma once

/// Walking the cells of a read-only table by the keyboard, as a spreadsheet or a list's grid
/// is walked: the arrows move one cell, Home and End to the first and last cell of the row,
/// Ctrl+Home and Ctrl+End to the table's first and last cell, Page Up and Page Down to the
/// first and last row. A move never leaves the table; at its edge the cell stays.
namespace ms::presentation {

/// A cell of the table, by its row and column counted from 0.
struct TableCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

/// The keys that walk a table.
enum class TableKey { Up, Down, Left, Right, Home, End, TableHome, TableEnd, PageUp, PageDown };

/// The cell reached from `from` by `key` in a table of `rows` × `columns` cells. A cell outside
/// the table (the table has shrunk since it was reached) is first taken to its nearest cell; a
/// table without cells gives row 0, column 0.
TableCell walkTable(TableCell from, TableKey key, int rows, int columns);

} // namespace ms::presentation
