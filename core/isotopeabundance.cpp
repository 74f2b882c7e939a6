/*
 * Both lookups return spans into the substance's table entry, one for nature's shares and one for
 * the rule's.
 */
#include "isotopeabundance.h"

#include "substances.h"

namespace ms {

std::span<const IsotopeShare> naturalAbundance(Substance substance) {
    return substanceData(substance).natural;
}

std::span<const IsotopeShare> drawnShares(Substance substance) {
    return substanceData(substance).drawn;
}

} // namespace ms
