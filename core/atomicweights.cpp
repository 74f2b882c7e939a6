#include "atomicweights.h"

namespace ms {

AtomicWeight standardAtomicWeight(Substance substance) {
    // Abridged standard atomic weights, IUPAC 2021 (Pure Appl. Chem. 94 (2022) 573, Table 2).
    switch (substance) {
    case Substance::Lithium:
        return {6.94, 0.06}; // interval [6.938, 6.997] abridged
    case Substance::Boron:
        return {10.81, 0.02}; // interval [10.806, 10.821] abridged
    case Substance::Neon:
        return {20.180, 0.001}; // 20.1797(6) abridged
    case Substance::Magnesium:
        return {24.305, 0.002}; // interval [24.304, 24.307] abridged
    case Substance::Mercury:
        return {200.59, 0.01}; // 200.592(3) abridged
    }
    return {};
}

} // namespace ms
