// The table of the five substances: every fact about a substance in one row.

#include "substances.h"

#include "massnumberrules.h"

#include <array>
#include <cstddef>

namespace ms {

namespace {

// The isotopes' mass numbers, lightest first.
constexpr std::array kLithium{6, 7};
constexpr std::array kBoron{10, 11};
constexpr std::array kNeon{20, 21, 22};
constexpr std::array kMagnesium{24, 25, 26};
constexpr std::array kMercury{196, 198, 199, 200, 201, 202, 204};

// Nature: the representative isotopic compositions of IUPAC's table of 2009 (Berglund and
// Wieser, Pure Appl. Chem. 83 (2011) 397–410), as amount fractions.
constexpr std::array<IsotopeShare, 2> kLithiumNatural{{
    {6, 0.0759}, // IUPAC 2009: 6Li 0.0759(4)
    {7, 0.9241}, // IUPAC 2009: 7Li 0.9241(4)
}};
constexpr std::array<IsotopeShare, 2> kBoronNatural{{
    {10, 0.199}, // IUPAC 2009: 10B 0.199(7)
    {11, 0.801}, // IUPAC 2009: 11B 0.801(7)
}};
constexpr std::array<IsotopeShare, 3> kNeonNatural{{
    {20, 0.9048}, // IUPAC 2009: 20Ne 0.9048(3)
    {21, 0.0027}, // IUPAC 2009: 21Ne 0.0027(1)
    {22, 0.0925}, // IUPAC 2009: 22Ne 0.0925(3)
}};
constexpr std::array<IsotopeShare, 3> kMagnesiumNatural{{
    {24, 0.7899}, // IUPAC 2009: 24Mg 0.7899(4)
    {25, 0.1000}, // IUPAC 2009: 25Mg 0.1000(1)
    {26, 0.1101}, // IUPAC 2009: 26Mg 0.1101(3)
}};
constexpr std::array<IsotopeShare, 7> kMercuryNatural{{
    {196, 0.0015}, // IUPAC 2009: 196Hg 0.0015(1)
    {198, 0.0997}, // IUPAC 2009: 198Hg 0.0997(20)
    {199, 0.1687}, // IUPAC 2009: 199Hg 0.1687(22)
    {200, 0.2310}, // IUPAC 2009: 200Hg 0.2310(19)
    {201, 0.1318}, // IUPAC 2009: 201Hg 0.1318(9)
    {202, 0.2986}, // IUPAC 2009: 202Hg 0.2986(26)
    {204, 0.0687}, // IUPAC 2009: 204Hg 0.0687(15)
}};

// The run's rules, worked out. A rule's draws are uniform and independent; where they decide
// nothing the previous ion's isotope stays, so over a run each isotope comes with its share of
// the deciding draws.

// Lithium: 8 of the 100 values of R(100) are divisible by 14.
constexpr std::array<IsotopeShare, 2> kLithiumDrawn{{{6, 8 / 100.0}, {7, 92 / 100.0}}};
// Boron: 20 of the 100 values are divisible by 5.
constexpr std::array<IsotopeShare, 2> kBoronDrawn{{{10, 20 / 100.0}, {11, 80 / 100.0}}};
// Neon: of the 100 values, 0 and 50 give 21, the other eight multiples of 12 give 22, the nine
// other multiples of 11 decide nothing, the remaining 81 give 20: 91 values decide.
constexpr std::array<IsotopeShare, 3> kNeonDrawn{{{20, 81 / 91.0}, {21, 2 / 91.0}, {22, 8 / 91.0}}};
// Magnesium: an attempt gives 26 when its third draw ends in 0 (1/10), else 25 when its second
// does (9/10 × 1/10), else 24 when its first does not end in 0 or 5 (9/10 × 9/10 × 8/10); it
// decides in 0.1 + 0.09 + 0.648 = 0.838 of the attempts.
constexpr std::array<IsotopeShare, 3> kMagnesiumDrawn{
    {{24, 0.648 / 0.838}, {25, 0.09 / 0.838}, {26, 0.1 / 0.838}}};

// Mercury: an attempt's seven draws R(100) + 1 are each tested for one divisor d, which holds
// for 100 / d (rounded down) of the values 1 to 100; the last test that holds decides.
/// P(test k holds and no later one does), divided by P(some test holds).
constexpr std::array<IsotopeShare, 7> mercuryDrawn() {
    std::array<IsotopeShare, 7> shares{};
    double noLaterHit = 1;
    for (std::size_t k = kMercuryTests.size(); k-- > 0;) {
        const double p = (100 / kMercuryTests[k].divisor) / 100.0;
        shares[k] = {kMercuryTests[k].massNumber, p * noLaterHit};
        noLaterHit *= 1 - p;
    }
    for (IsotopeShare& s : shares)
        s.share /= 1 - noLaterHit;
    return shares;
}
constexpr std::array<IsotopeShare, 7> kMercuryDrawn = mercuryDrawn();

constexpr std::array<SubstanceData, 5> kTable{{
    {Substance::Lithium, "Litium", "Li", kLithium, rules::lithium, kLithiumNatural, kLithiumDrawn},
    {Substance::Boron, "Bor", "B", kBoron, rules::boron, kBoronNatural, kBoronDrawn},
    {Substance::Neon, "Neon", "Ne", kNeon, rules::neon, kNeonNatural, kNeonDrawn},
    {Substance::Magnesium, "Magnesium", "Mg", kMagnesium, rules::magnesium, kMagnesiumNatural,
     kMagnesiumDrawn},
    {Substance::Mercury, "Quecksilber", "Hg", kMercury, rules::mercury, kMercuryNatural,
     kMercuryDrawn},
}};

} // namespace

std::span<const SubstanceData> substanceTable() {
    return kTable;
}

const SubstanceData& substanceData(Substance substance) {
    for (const SubstanceData& row : kTable)
        if (row.substance == substance)
            return row;
    return kTable[2];
}

} // namespace ms
