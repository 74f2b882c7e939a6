#pragma once

#include "runrecord.h"

#include <optional>
#include <vector>

/// The lines a run has left on the plate, as the keyboard walks them: each line at the plate
/// column of its landing point, the middle of its three columns of marks.
namespace ms::plate {

struct LineOnPlate {
    /// Index of the line, lightest isotope first (0 is "1.Linie").
    int index = 0;
    /// Plate column of the line's landing point (0 at the plate's left edge). Pixels.
    int column = 0;
};

/// The lines of `record` whose landing point lies on the plate, from left to right. A line
/// no ion has reached yet, or whose ions land beside the plate, is not among them.
std::vector<LineOnPlate> linesOnPlate(const RunRecord& record);

/// The nearest line strictly right of `column` (`direction` > 0) or strictly left of it
/// (`direction` < 0), if there is one.
std::optional<LineOnPlate> neighbourLine(const RunRecord& record, int column, int direction);

} // namespace ms::plate
