// The integrators' extended arithmetic: the x87 type against the software type. Reports,
// measured in one run of this program:
//
//  1. the pure mercury-204 half circle at 1 mT (about 2.1 million steps, drawn nowhere, after
//     the ion's filter path at 80000 m/s) with each type available here: nanoseconds of
//     processor time per step (processor time, not wall-clock time, so that other programs on
//     a shared machine count less), and on x86 the ratio software / x87 (the median of 11
//     per-round ratios, the two measured alternately), after checking that both end in the
//     same state, bit for bit;
//  2. on x86, a comparison of millions of seeded random operations with the x87 (every result,
//     its store to double and its rounding to an integer).
//
//   build/bench/bench_extended [operations in millions, default 20]
//
// Built in every configuration, the WebAssembly one included: under node it reports the
// software type's time per step alone, and scripts/bench-extended.sh sets that beside the
// native x87 figure of the same run.

#include "extendedcomparison.h"
#include "extendedreal.h"
#include "pathstate.h"
#include "pathsteps.h"
#include "softextended.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Emscripten's clock() counts wall-clock time; node's own account of the processor time its
// process used (all of its threads, in microseconds) is the figure comparable with the C
// library's clock() on Linux.
EM_JS(double, nodeProcessorSeconds, (), {
    const used = process.cpuUsage();
    return (used.user + used.system) / 1e6;
});
#endif

namespace {

/// Processor time this process has used so far, in seconds.
double processorSeconds() {
#ifdef __EMSCRIPTEN__
    return nodeProcessorSeconds();
#else
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

using ms::PathState;
namespace steps = ms::spectrograph::steps;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// The state after a mercury-204 ion's filter path at the pass speed, from a zero state.
template <typename Real> PathState afterFilter() {
    PathState s;
    steps::integrate<steps::Region::Filter, Real>(s, steps::NoPen{}, 80000, 204, 0.00125);
    return s;
}

struct CircleRun {
    PathState end;
    std::int64_t steps = 0;
    double seconds = 0;
};

/// The half circle at B2 = 1 mT (the field 1 × 0.001 formed and stored as the program does).
template <typename Real> CircleRun circle() {
    using A = steps::Arithmetic<Real>;
    CircleRun run;
    run.end = afterFilter<Real>();
    const double field = A::store(1 * A::kMillitesla);
    const double t0 = processorSeconds();
    run.steps =
        steps::integrate<steps::Region::Circle, Real>(run.end, steps::NoPen{}, 80000, 204, field);
    run.seconds = processorSeconds() - t0;
    return run;
}

[[maybe_unused]] bool sameBits(const PathState& a, const PathState& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // The random comparison's size needs the x87 to compare with; elsewhere it is not read.
    [[maybe_unused]] const long millions = argc > 1 ? std::atol(argv[1]) : 20;
    constexpr int kRounds = 11;

#if LDBL_MANT_DIG == 64
    std::vector<double> ratios, hardNs, softNs;
    for (int round = 0; round < kRounds; ++round) {
        const CircleRun hard = circle<long double>();
        const CircleRun soft = circle<ms::SoftExtended>();
        if (!sameBits(hard.end, soft.end) || hard.steps != soft.steps) {
            std::printf("FAILED: the software type ends the half circle in another state\n");
            return 1;
        }
        hardNs.push_back(hard.seconds * 1e9 / static_cast<double>(hard.steps));
        softNs.push_back(soft.seconds * 1e9 / static_cast<double>(soft.steps));
        ratios.push_back(soft.seconds / hard.seconds);
    }
    const CircleRun once = circle<long double>();
    std::printf("mercury-204 half circle at 1 mT: %lld steps, PixelX %d, same end state bit for "
                "bit\n",
                static_cast<long long>(once.steps), once.end.PixelX);
    std::printf("x87 type:      %.2f ns per step\n", median(hardNs));
    std::printf("software type: %.2f ns per step\n", median(softNs));
    std::printf("software / x87: %.2f (goal at most 3)\n", median(ratios));
#else
    std::vector<double> softNs;
    CircleRun soft;
    for (int round = 0; round < kRounds; ++round) {
        soft = circle<ms::SoftExtended>();
        softNs.push_back(soft.seconds * 1e9 / static_cast<double>(soft.steps));
    }
    std::printf("mercury-204 half circle at 1 mT: %lld steps, PixelX %d\n",
                static_cast<long long>(soft.steps), soft.end.PixelX);
    std::printf("software type: %.2f ns per step\n", median(softNs));
#endif

#if LDBL_MANT_DIG == 64
    const auto t0 = std::chrono::steady_clock::now();
    const ms::extendedtest::RandomComparison c =
        ms::extendedtest::compareRandomOperations(2026, millions * 1000000);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%ld million random operations (seed 2026) compared with the x87 in %.1f s: %d "
                "differ\n%s",
                millions, seconds, c.mismatches, c.report.c_str());
    if (c.mismatches != 0)
        return 1;
#endif
    return 0;
}
