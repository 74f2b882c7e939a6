#pragma once

#include <cstdint>
#include <random>

namespace ms {

/// The program's one stream of random numbers. Every draw of the main window comes from
/// it, in the order the ion run makes them; it is seeded from the clock when the main
/// window is created and again at the start of every mercury run.
class RandomStream {
public:
    /// Seeds from the high-resolution clock, so that two seeds a moment apart differ.
    void seedFromClock();
    /// Seeds with a fixed value, for tests and benchmarks.
    void seed(std::uint64_t value) { engine_.seed(value); }

    /// R(n): one uniform integer from 0 to n − 1, without bias; 0 when n < 1.
    int draw(int n);

private:
    std::mt19937_64 engine_{0};
};

/// The stream shared by the whole program.
RandomStream& randomStream();

} // namespace ms
