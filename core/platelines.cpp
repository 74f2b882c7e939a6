/*
 * Turns a RunRecord's landing offsets into plate columns and lets the keyboard step between lines.
 * linesOnPlate drops lines that have not landed yet or that land beside the plate, then sorts the
 * rest by column. neighbourLine rebuilds that list on every call and searches it in one direction.
 */
#include "platelines.h"

#include "plategeometry.h"

#include <algorithm>

namespace ms::plate {

std::vector<LineOnPlate> linesOnPlate(const RunRecord& record) {
    std::vector<LineOnPlate> lines;
    const auto& offsets = record.landingOffsets();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (!offsets[i])
            continue;
        // The landing offset counts from the filter exit, the plate's columns from its edge.
        const int column = *offsets[i] - kGapFromExit;
        // A landing offset of 60 gives column 10; an offset of 40 gives −10 and an offset of 550
        // gives 500, and both of those are dropped.
        if (column >= 0 && column < kWidth)
            lines.push_back({static_cast<int>(i), column});
    }
    std::sort(lines.begin(), lines.end(),
              [](const LineOnPlate& a, const LineOnPlate& b) { return a.column < b.column; });
    return lines;
}

std::optional<LineOnPlate> neighbourLine(const RunRecord& record, int column, int direction) {
    const std::vector<LineOnPlate> lines = linesOnPlate(record);
    if (direction > 0) {
        // The comparison is strict, so a line at `column` itself is skipped: with lines at 10 and
        // 30, column 10 gives 30.
        const auto next = std::find_if(lines.begin(), lines.end(), [column](const LineOnPlate& l) {
            return l.column > column;
        });
        if (next != lines.end())
            return *next;
    } else if (direction < 0) {
        // Searching backwards from the right end finds the largest column below `column`.
        const auto previous =
            std::find_if(lines.rbegin(), lines.rend(),
                         [column](const LineOnPlate& l) { return l.column < column; });
        if (previous != lines.rend())
            return *previous;
    }
    // A direction of 0 always ends here.
    return std::nullopt;
}

} // namespace ms::plate
