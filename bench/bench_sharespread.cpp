// The uncertainty of a line's share against many runs with the program's own rules: for each
// substance it flies 20000 runs of 200 ions (mass number and speed by the run's rules, from
// the program's random stream), and compares for every line the real spread of the share from
// run to run with the mean uncertainty the spectrum window shows (binomial, widened where the
// rule carries an isotope over) and with the ±√N/T it showed before. It also counts how often
// the shown ±σ covers the rule's share (about 68 % for a Gaussian spread), how often a line
// is empty, and in how many of all runs an empty line's 95 % upper bound lies below the rule's
// share (at most 5 %, as a 95 % bound promises).
//
// Usage: bench_sharespread [RUNS]   (no Qt; a few seconds)

#include "ionrun.h"
#include "isotopeabundance.h"
#include "randomstream.h"
#include "uncertainty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct LineFigures {
    double sum = 0;
    double sumOfSquares = 0;
    double shownVariance = 0; // mean of σ² shown
    double poissonVariance = 0;
    int covered = 0;
    int empty = 0;
    int boundAbove = 0;
};

void simulate(ms::Substance substance, const char* name, int runs) {
    ms::RandomStream stream;
    stream.seed(20261217);
    const ms::DrawFunction draw = [&](int n) {
        return stream.draw(n);
    };
    const auto drawn = ms::drawnShares(substance);
    const double rho = ms::uncertainty::neighbourCorrelation(substance);
    std::vector<LineFigures> lines(drawn.size());
    for (int run = 0; run < runs; ++run) {
        ms::IonRunTally tally(substance);
        int total = 0;
        for (int ion = 0; ion < ms::kIonsPerRun; ++ion) {
            const ms::IonDraw d = tally.drawIon(draw);
            if (d.atPassSpeed()) {
                tally.count(d.massNumber);
                ++total;
            }
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int n = tally.counters()[i];
            const ms::uncertainty::ShareEstimate e = ms::uncertainty::lineShare(n, total, rho);
            LineFigures& f = lines[i];
            f.sum += e.share;
            f.sumOfSquares += e.share * e.share;
            f.shownVariance += e.uncertainty * e.uncertainty;
            f.poissonVariance += total > 0 ? static_cast<double>(n) / total / total : 0;
            f.covered += std::abs(e.share - drawn[i].share) <= e.uncertainty ? 1 : 0;
            if (e.upperBound) {
                ++f.empty;
                f.boundAbove += *e.upperBound >= drawn[i].share ? 1 : 0;
            }
        }
    }
    std::printf("%s (rho = %.3f)\n", name, rho);
    std::printf("  line  rule %%   real sd %%  shown %%  ratio  old sqrt(N)/T %%  ratio  covered  "
                "empty  bound below\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineFigures& f = lines[i];
        const double mean = f.sum / runs;
        const double real = std::sqrt(std::max(0.0, f.sumOfSquares / runs - mean * mean));
        const double shown = std::sqrt(f.shownVariance / runs);
        const double old = std::sqrt(f.poissonVariance / runs);
        std::printf("  %4d  %6.2f  %9.2f  %7.2f  %5.2f  %15.2f  %5.2f  %6.1f%%  %5.1f%%  %5.2f%%\n",
                    drawn[i].massNumber, 100 * drawn[i].share, 100 * real, 100 * shown,
                    shown / real, 100 * old, old / real, 100.0 * f.covered / runs,
                    100.0 * f.empty / runs, 100.0 * (f.empty - f.boundAbove) / runs);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    std::printf("%d runs of %d ions per substance; ratio = shown / real spread\n", runs,
                ms::kIonsPerRun);
    simulate(ms::Substance::Lithium, "Lithium", runs);
    simulate(ms::Substance::Boron, "Bor", runs);
    simulate(ms::Substance::Neon, "Neon", runs);
    simulate(ms::Substance::Magnesium, "Magnesium", runs);
    simulate(ms::Substance::Mercury, "Quecksilber", runs);
    return 0;
}
