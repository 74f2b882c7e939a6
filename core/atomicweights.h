#pragma once

#include "ionrun.h"

namespace ms {

/// A standard atomic weight with its uncertainty, in u (the atomic weight is a ratio to 1/12
/// of the mass of carbon 12, so in u it is the mean atomic mass of the element in nature).
struct AtomicWeight {
    double value = 0;
    double uncertainty = 0;
};

/// The standard atomic weight of a substance as IUPAC gives it to five significant figures
/// (the abridged table): lithium 6.94 ± 0.06, boron 10.81 ± 0.02, neon 20.180 ± 0.001,
/// magnesium 24.305 ± 0.002, mercury 200.59 ± 0.01. Source: T. Prohaska et al., "Standard
/// atomic weights of the elements 2021 (IUPAC Technical Report)", Pure and Applied Chemistry
/// 94 (2022) 573–600, Table 2.
AtomicWeight standardAtomicWeight(Substance substance);

} // namespace ms
