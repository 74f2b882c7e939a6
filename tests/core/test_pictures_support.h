#pragma once

// Checks shared by the picture tests: rectangles of one colour, the field symbol and arrow
// patterns, the extent of a label's letters, and "everything else is background".

#include "picture16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace ms {
/// How a failed expectation shows a rectangle.
inline std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
    return os << "x " << r.x0 << "-" << r.x1 << ", y " << r.y0 << "-" << r.y1;
}
} // namespace ms

namespace picturetest {

using ms::Colour;
using ms::Picture16;

using ms::PixelRect;

inline int code(Colour c) {
    return static_cast<int>(c);
}

inline bool isOneOf(Colour c, std::initializer_list<Colour> set) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

/// Every pixel of `box` has one of the colours of `allowed`; lists the first offenders.
inline ::testing::AssertionResult onlyColours(const Picture16& p, const PixelRect& box,
                                              std::initializer_list<Colour> allowed) {
    std::ostringstream bad;
    int count = 0;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            if (!p.contains(x, y)) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is outside the " << p.width() << " x "
                       << p.height() << " picture";
            }
            if (!isOneOf(p.pixel(x, y), allowed) && count++ < 5)
                bad << " (" << x << ", " << y << ")=" << code(p.pixel(x, y));
        }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << count << " pixels of " << box << " have another colour:" << bad.str();
}

inline ::testing::AssertionResult allOf(const Picture16& p, const PixelRect& box, Colour c) {
    return onlyColours(p, box, {c});
}

/// The smallest box holding every pixel of colour c inside `search`; empty (x1 < x0) if none.
inline PixelRect extentOf(const Picture16& p, const PixelRect& search, Colour c) {
    PixelRect e{search.x1 + 1, search.y1 + 1, search.x0 - 1, search.y0 - 1};
    for (int y = search.y0; y <= search.y1; ++y)
        for (int x = search.x0; x <= search.x1; ++x)
            if (p.contains(x, y) && p.pixel(x, y) == c) {
                e.x0 = std::min(e.x0, x);
                e.y0 = std::min(e.y0, y);
                e.x1 = std::max(e.x1, x);
                e.y1 = std::max(e.y1, y);
            }
    return e;
}

/// Widths of the rows of the field symbol's ring, top to bottom.
inline constexpr int kRingWidths[11] = {5, 7, 9, 11, 11, 11, 11, 11, 9, 7, 5};

/// The 11 × 11 field symbol centred at (cx, cy): a lime ring (top and bottom rows solid,
/// the others lime only at both ends), white inside, a lime centre, `background` in the
/// corners. Pixels of a lettering colour are letters drawn over the symbol and pass.
inline ::testing::AssertionResult isFieldSymbol(const Picture16& p, int cx, int cy,
                                                Colour background,
                                                std::initializer_list<Colour> lettering = {}) {
    for (int r = 0; r < 11; ++r) {
        const int y = cy - 5 + r;
        const int half = kRingWidths[r] / 2;
        for (int x = cx - 5; x <= cx + 5; ++x) {
            Colour want = background;
            if (x == cx - half || x == cx + half ||
                ((r == 0 || r == 10) && std::abs(x - cx) <= half))
                want = Colour::Lime;
            else if (std::abs(x - cx) < half)
                want = (x == cx && y == cy) ? Colour::Lime : Colour::White;
            const Colour got = p.pixel(x, y);
            if (got != want && !isOneOf(got, lettering))
                return ::testing::AssertionFailure()
                       << "symbol at (" << cx << ", " << cy << "): pixel (" << x << ", " << y
                       << ") is " << code(got) << ", expected " << code(want);
        }
    }
    return ::testing::AssertionSuccess();
}

/// The field arrow at row y: a red line from x0 to x1, its head at the left end pointing
/// left: (x0+2, y−2), (x0+1…x0+2, y±1), (x0+2, y+2); the rest of the head's 4 × 5 cell
/// keeps the `background` colour.
inline ::testing::AssertionResult isFieldArrow(const Picture16& p, int y, int x0, int x1,
                                               Colour background) {
    for (int x = x0; x <= x1; ++x)
        if (p.pixel(x, y) != Colour::Red)
            return ::testing::AssertionFailure()
                   << "arrow line at row " << y << ": pixel " << x << " is " << code(p.pixel(x, y));
    const char* head[4] = {"..#.", ".##.", ".##.", "..#."}; // rows y−2, y−1, y+1, y+2
    const int rows[4] = {y - 2, y - 1, y + 1, y + 2};
    for (int i = 0; i < 4; ++i)
        for (int dx = 0; dx < 4; ++dx) {
            const Colour want = head[i][dx] == '#' ? Colour::Red : background;
            if (p.pixel(x0 + dx, rows[i]) != want)
                return ::testing::AssertionFailure()
                       << "arrow head at row " << y << ": pixel (" << x0 + dx << ", " << rows[i]
                       << ") is " << code(p.pixel(x0 + dx, rows[i]));
        }
    return ::testing::AssertionSuccess();
}

/// Every pixel outside the given boxes has the background colour.
inline ::testing::AssertionResult
backgroundOutside(const Picture16& p, const std::vector<PixelRect>& covered, Colour background) {
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const bool inside = std::any_of(covered.begin(), covered.end(),
                                            [&](const PixelRect& b) { return b.contains(x, y); });
            if (!inside && p.pixel(x, y) != background)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << code(p.pixel(x, y))
                       << " outside every element";
        }
    return ::testing::AssertionSuccess();
}

/// Every pixel of `area` outside the `overlays` has the colour c: a field between the
/// symbols, arrows and letters drawn on it.
inline ::testing::AssertionResult colourBetween(const Picture16& p, const PixelRect& area,
                                                const std::vector<PixelRect>& overlays, Colour c) {
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) {
            const bool covered = std::any_of(overlays.begin(), overlays.end(),
                                             [&](const PixelRect& b) { return b.contains(x, y); });
            if (!covered && p.pixel(x, y) != c)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << code(p.pixel(x, y))
                       << ", expected " << code(c);
        }
    return ::testing::AssertionSuccess();
}

/// The 11 × 11 cells of field symbols centred on every (x, y) given.
inline std::vector<PixelRect> symbolCells(const std::vector<int>& xs, const std::vector<int>& ys) {
    std::vector<PixelRect> cells;
    for (const int y : ys)
        for (const int x : xs)
            cells.push_back({x - 5, y - 5, x + 5, y + 5});
    return cells;
}

/// The line and the head cell of field arrows at every row given, line from x0 to x1.
inline std::vector<PixelRect> arrowCells(const std::vector<int>& ys, int x0, int x1) {
    std::vector<PixelRect> cells;
    for (const int y : ys) {
        cells.push_back({x0, y, x1, y});
        cells.push_back({x0, y - 2, x0 + 3, y + 2});
    }
    return cells;
}

/// first, first + 15, … up to last.
inline std::vector<int> every15(int first, int last) {
    std::vector<int> v;
    for (int x = first; x <= last; x += 15)
        v.push_back(x);
    return v;
}

/// A test name from a row's description: letters and digits, the rest as underscores.
inline std::string testName(std::string text) {
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return text;
}

} // namespace picturetest
