#pragma once

#include "ionrun.h"
#include "isotopeabundance.h"

#include <span>

namespace ms {

/// The draw rule of a substance's ion run: the mass number of the next ion, from the previous
/// ion's (0 for the first ion of a run) and the draws R(n). See drawMassNumber().
using MassNumberRule = int (*)(int previous, const DrawFunction& draw);

/// One substance of the ion source, everything the program knows of it in one row.
struct SubstanceData {
    Substance substance;
    /// The program's name of the element, as its texts spell it ("Litium").
    const char* name;
    /// The element's symbol ("Li").
    const char* symbol;
    /// Its isotopes' mass numbers, lightest first: the order of its plate lines ("1.Linie",
    /// "2.Linie", ...), its counter fields and the lines of its spectrum.
    std::span<const int> massNumbers;
    /// How a run draws the mass number of each ion.
    MassNumberRule rule;
    /// Nature's shares of its isotopes, in the order of massNumbers (IUPAC 2009).
    std::span<const IsotopeShare> natural;
    /// The shares with which the rule draws its isotopes over a long run, same order.
    std::span<const IsotopeShare> drawn;
};

/// Every substance once, in the order of the substance box's items ("Litium (Li)" first), which
/// is also the order of the evaluation boxes, the results table and the run records.
std::span<const SubstanceData> substanceTable();

/// The row of a substance.
const SubstanceData& substanceData(Substance substance);

} // namespace ms
