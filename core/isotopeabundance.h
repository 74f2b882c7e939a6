#pragma once

#include "ionrun.h"

#include <span>

namespace ms {

/// One isotope of a substance and the share of the substance's atoms it makes up: a fraction
/// from 0 to 1.
struct IsotopeShare {
    int massNumber = 0;
    double share = 0;
};

/// The shares that nature gives the isotopes of a substance, in the order of massNumbers()
/// (lightest first). They are the representative isotopic compositions published by IUPAC
/// (M. Berglund, M. E. Wieser, "Isotopic compositions of the elements 2009", Pure and Applied
/// Chemistry 83 (2011) 397–410); each sums to 1.
std::span<const IsotopeShare> naturalAbundance(Substance substance);

/// The shares with which the ion run's rule draws the isotopes of a substance over a long run,
/// in the order of massNumbers(): the share of the draws that decide an isotope, since a draw
/// that decides nothing repeats the previous ion's isotope. These, not nature's shares, are
/// what the counters of a run follow. Each sums to 1.
std::span<const IsotopeShare> drawnShares(Substance substance);

} // namespace ms
