#pragma once

#include <algorithm>

namespace ms {

/// A rectangle of picture pixels from (x0, y0) to (x1, y1), both ends included; empty when
/// x1 < x0 or y1 < y0 (as a default-made one is).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;

    constexpr bool isEmpty() const { return x1 < x0 || y1 < y0; }
    constexpr bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    /// The same rectangle moved dy pixels down.
    constexpr PixelRect shiftedDown(int dy) const { return {x0, y0 + dy, x1, y1 + dy}; }
    /// The rectangle grown by dx pixels on the left and right and dy on the top and bottom.
    constexpr PixelRect grown(int dx, int dy) const { return {x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }

    /// Grows the rectangle to include the pixel (x, y).
    constexpr void unite(int x, int y) {
        if (isEmpty()) {
            *this = {x, y, x, y};
            return;
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace ms
