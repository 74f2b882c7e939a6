// The substance table: every substance once, in the order of the substance box, with its
// isotopes, rule and shares agreeing row by row, and the functions of the ion run and the
// abundances answering from it.

#include "ionrun.h"
#include "isotopeabundance.h"
#include "substances.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

namespace {

using ms::Substance;

TEST(SubstanceTable, HoldsEachSubstanceOnceInTheOrderOfTheSubstanceBox) {
    const struct {
        Substance substance;
        std::string item;
    } expected[] = {{Substance::Lithium, "Litium (Li)"},
                    {Substance::Boron, "Bor (B)"},
                    {Substance::Neon, "Neon (Ne)"},
                    {Substance::Magnesium, "Magnesium (Mg)"},
                    {Substance::Mercury, "Quecksilber (Hg)"}};
    const auto table = ms::substanceTable();
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].substance, expected[i].substance);
        EXPECT_EQ(std::string(table[i].name) + " (" + table[i].symbol + ")", expected[i].item);
        EXPECT_EQ(&ms::substanceData(table[i].substance), &table[i]);
    }
}

TEST(SubstanceTable, EachRowsIsotopesAgreeInEveryColumn) {
    for (const ms::SubstanceData& row : ms::substanceTable()) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.natural.size(), row.massNumbers.size());
        ASSERT_EQ(row.drawn.size(), row.massNumbers.size());
        std::set<int> seen;
        for (std::size_t i = 0; i < row.massNumbers.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(row.massNumbers[i - 1], row.massNumbers[i]) << "lightest first";
            }
            EXPECT_EQ(row.natural[i].massNumber, row.massNumbers[i]);
            EXPECT_EQ(row.drawn[i].massNumber, row.massNumbers[i]);
        }
        const auto sum = [](std::span<const ms::IsotopeShare> shares) {
            double s = 0;
            for (const ms::IsotopeShare& share : shares)
                s += share.share;
            return s;
        };
        EXPECT_NEAR(sum(row.natural), 1.0, 1e-9);
        EXPECT_NEAR(sum(row.drawn), 1.0, 1e-9);
        // The functions of the run and of the abundances read this row.
        EXPECT_EQ(ms::massNumbers(row.substance).data(), row.massNumbers.data());
        EXPECT_EQ(ms::naturalAbundance(row.substance).data(), row.natural.data());
        EXPECT_EQ(ms::drawnShares(row.substance).data(), row.drawn.data());
    }
}

// The rule of each row draws only the row's own isotopes, from the first ion of a run on.
TEST(SubstanceTable, EachRuleDrawsOnlyItsOwnIsotopes) {
    for (const ms::SubstanceData& row : ms::substanceTable()) {
        SCOPED_TRACE(row.name);
        int value = 0;
        const ms::DrawFunction draw = [&value](int n) {
            return value++ % n;
        };
        int previous = 0;
        for (int ion = 0; ion < 300; ++ion) {
            previous = row.rule(previous, draw);
            EXPECT_GE(ms::lineOf(row.substance, previous), 0) << previous;
        }
    }
}

} // namespace
