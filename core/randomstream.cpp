#include "randomstream.h"

#include <chrono>

namespace ms {

void RandomStream::seedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Spread the clock value over all bits so that nearby seeds start far apart.
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seq);
}

int RandomStream::draw(int n) {
    if (n < 1)
        return 0;
    // Rejection sampling: accept only values below the largest multiple of n.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit =
        std::mt19937_64::max() - (std::mt19937_64::max() % range + 1) % range;
    std::uint64_t v = engine_();
    while (v > limit)
        v = engine_();
    return static_cast<int>(v % range);
}

RandomStream& randomStream() {
    static RandomStream stream;
    return stream;
}

} // namespace ms
