#pragma once

// Connectivity of drawn pixels, for tests that a path or a curve is one unbroken line.

#include <set>
#include <utility>
#include <vector>

namespace testsupport {

/// A pixel: x, y.
using Pixel = std::pair<int, int>;

/// The pixels reachable from `from` through 8-neighbours among those for which
/// `inside(x, y)` holds; empty when `from` itself is not inside.
template <typename Inside> std::set<Pixel> reachable(Pixel from, Inside&& inside) {
    std::set<Pixel> seen;
    if (!inside(from.first, from.second))
        return seen;
    std::vector<Pixel> todo{from};
    seen.insert(from);
    while (!todo.empty()) {
        const Pixel p = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Pixel n{p.first + dx, p.second + dy};
                if (inside(n.first, n.second) && seen.insert(n).second)
                    todo.push_back(n);
            }
    }
    return seen;
}

} // namespace testsupport
