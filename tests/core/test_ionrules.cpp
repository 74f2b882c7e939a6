// The rules that give each ion its mass number, its speed and its plate mark. Every draw value
// is enumerated, so the shares are checked exactly, not sampled.

#include "ionrun.h"
#include "scripteddraw.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using ms::Substance;
using ms::test::ScriptedDraw;

/// Outcome counts of a rule over all values of one draw of R(100). A value that leaves the
/// first ion of a run without a mass number, so that the rule draws again, counts as key 0.
std::map<int, int> overOneDraw(Substance substance, int previous) {
    std::map<int, int> counts;
    for (int r = 0; r < 100; ++r) {
        ScriptedDraw draw({r}, 1);
        const int massNumber = ms::drawMassNumber(substance, previous, draw.function());
        ++counts[draw.overrun ? 0 : massNumber];
    }
    return counts;
}

struct OneDrawCase {
    std::string name;
    Substance substance;
    int previous;
    std::map<int, int> expected;
};

class OneDrawRule : public ::testing::TestWithParam<OneDrawCase> {};

TEST_P(OneDrawRule, SharesOverAllHundredValues) {
    const OneDrawCase& c = GetParam();
    EXPECT_EQ(overOneDraw(c.substance, c.previous), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, OneDrawRule,
    ::testing::Values(
        // Multiples of 14 (0, 14, …, 98) give lithium-6.
        OneDrawCase{"Lithium", Substance::Lithium, 0, {{6, 8}, {7, 92}}},
        OneDrawCase{"LithiumIgnoresThePreviousIon", Substance::Lithium, 6, {{6, 8}, {7, 92}}},
        OneDrawCase{"Boron", Substance::Boron, 0, {{10, 20}, {11, 80}}},
        // 0 and 50 give 21, the other multiples of 12 give 22, the nine multiples of 11 other
        // than 0 decide nothing, and a first ion draws again for them.
        OneDrawCase{"NeonFirstIon", Substance::Neon, 0, {{0, 9}, {20, 81}, {21, 2}, {22, 8}}},
        OneDrawCase{"NeonAfterA21", Substance::Neon, 21, {{20, 81}, {21, 2 + 9}, {22, 8}}},
        OneDrawCase{"NeonAfterA22", Substance::Neon, 22, {{20, 81}, {21, 2}, {22, 8 + 9}}}),
    [](const ::testing::TestParamInfo<OneDrawCase>& info) { return info.param.name; });

TEST(NeonRule, TheValuesThatDecideNothingAreTheMultiplesOfEleven) {
    for (int r = 0; r < 100; ++r) {
        ScriptedDraw draw({r}, 1);
        ms::drawMassNumber(Substance::Neon, 0, draw.function());
        EXPECT_EQ(draw.overrun, r != 0 && r % 11 == 0) << r;
    }
}

TEST(NeonRule, FirstIonDrawsAgainUntilItHasAMassNumber) {
    ScriptedDraw draw({11, 99, 44, 50});
    EXPECT_EQ(ms::drawMassNumber(Substance::Neon, 0, draw.function()), 21);
    EXPECT_EQ(draw.ranges, (std::vector<int>{100, 100, 100, 100}));
    EXPECT_FALSE(draw.overrun);
}

// A magnesium attempt with a fresh first draw, over all 100³ values of its three draws.
TEST(MagnesiumRule, SharesOfAnAttemptOverAllDrawValues) {
    std::map<int, int> counts;
    for (int a = 0; a < 100; ++a)
        for (int b = 0; b < 100; ++b)
            for (int c = 0; c < 100; ++c) {
                ScriptedDraw draw({a, b, c}, 1);
                const int massNumber = ms::drawMassNumber(Substance::Magnesium, 0, draw.function());
                ++counts[draw.overrun ? 0 : massNumber];
            }
    // 26 with 10 %, 25 with 9 %, 24 with 64.8 %, nothing decided with 16.2 %.
    EXPECT_EQ(counts, (std::map<int, int>{{0, 162000}, {24, 648000}, {25, 90000}, {26, 100000}}));
}

struct ScriptCase {
    std::string name;
    Substance substance;
    int previous;
    std::vector<int> draws;
    int expected;
};

class ScriptedRule : public ::testing::TestWithParam<ScriptCase> {};

// Every scripted draw is used, no more are asked for, and the mass number is as given.
TEST_P(ScriptedRule, UsesExactlyTheScriptedDraws) {
    const ScriptCase& c = GetParam();
    ScriptedDraw draw(c.draws);
    EXPECT_EQ(ms::drawMassNumber(c.substance, c.previous, draw.function()), c.expected);
    EXPECT_FALSE(draw.overrun);
    EXPECT_EQ(draw.ranges.size(), c.draws.size());
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, ScriptedRule,
    ::testing::Values(
        // The second attempt makes no new first draw: its first test uses the last draw (7),
        // which is not a multiple of 5, so it sets 24; two fresh draws follow.
        ScriptCase{"MagnesiumRepeatReusesLastDraw", Substance::Magnesium, 0, {5, 3, 7, 1, 2}, 24},
        // A last draw ending in 5 decides nothing in the repeat either: a third attempt.
        ScriptCase{
            "MagnesiumLastDrawEndingInFive", Substance::Magnesium, 0, {0, 1, 15, 2, 3, 4, 6}, 24},
        ScriptCase{"MagnesiumLastDrawsEndingInFiveTwice",
                   Substance::Magnesium,
                   0,
                   {0, 1, 15, 2, 35, 4, 6, 8, 9},
                   24},
        ScriptCase{"MagnesiumRepeatHits25", Substance::Magnesium, 0, {0, 1, 3, 10, 4}, 25},
        ScriptCase{"MagnesiumLaterTestsOverwrite", Substance::Magnesium, 0, {1, 20, 30}, 26},
        ScriptCase{"MagnesiumLaterIonKeepsPrevious", Substance::Magnesium, 25, {5, 3, 7}, 25},
        // Seven draws R(100) + 1 per attempt, tested against 49, 10, 7, 4, 8, 3, 14.
        ScriptCase{
            "MercuryEveryTestHitsLastWins", Substance::Mercury, 0, {48, 9, 6, 3, 7, 2, 13}, 204},
        ScriptCase{"MercuryOnlyTheFirstHits", Substance::Mercury, 0, {97, 0, 0, 0, 0, 0, 0}, 196},
        ScriptCase{"MercuryFourThenThree", Substance::Mercury, 0, {0, 0, 0, 3, 0, 2, 0}, 202},
        ScriptCase{"MercuryFirstIonRepeatsWithSevenNewDraws",
                   Substance::Mercury,
                   0,
                   {0, 0, 0, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0},
                   198},
        ScriptCase{
            "MercuryLaterIonKeepsPrevious", Substance::Mercury, 201, {0, 0, 0, 0, 0, 0, 0}, 201}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

// The mercury attempt over all 100 values of each of its seven draws, the others missing:
// how many values of each draw hit, and what the attempt then sets.
TEST(MercuryRule, HitsOfEachDrawOverAllValues) {
    struct Position {
        int massNumber;
        int hits;
    };
    // Multiples of 49, 10, 7, 4, 8, 3 and 14 among 1 to 100.
    const Position positions[] = {{196, 2},  {198, 10}, {199, 14}, {200, 25},
                                  {201, 12}, {202, 33}, {204, 7}};
    double unchanged = 1;
    for (int k = 0; k < 7; ++k) {
        int hits = 0;
        for (int v = 0; v < 100; ++v) {
            std::vector<int> values(7, 0); // R = 0 gives 1, which no test divides
            values[static_cast<std::size_t>(k)] = v;
            // Once the script is used up, R = 97 gives 98 = 2·49, which ends the attempts.
            ScriptedDraw draw(values, 97);
            const int massNumber = ms::drawMassNumber(Substance::Mercury, 0, draw.function());
            if (!draw.overrun) {
                ++hits;
                EXPECT_EQ(massNumber, positions[k].massNumber) << k << " " << v;
            }
        }
        EXPECT_EQ(hits, positions[k].hits) << k;
        unchanged *= (100.0 - hits) / 100.0;
    }
    // The draws are independent: an attempt hits nothing in about 31 % of cases.
    EXPECT_NEAR(unchanged, 0.31, 0.005);
}

TEST(SpeedRule, HundredAndOneOfHundredAndTwentyFiveValuesGiveThePassSpeed) {
    std::map<int, int> codes;
    for (int r = 0; r < 125; ++r) {
        ScriptedDraw draw({r});
        ++codes[ms::drawSpeedCode(draw.function())];
        EXPECT_EQ(draw.ranges, std::vector<int>{125});
    }
    std::map<int, int> expected;
    for (int s = 5; s <= 125; s += 5)
        expected[s] = 1;
    expected[80] = 101;
    EXPECT_EQ(codes, expected);
}

TEST(SpeedRule, SpeedIsTheCodeInThousandsOfMetresPerSecond) {
    for (int s = 5; s <= 125; s += 5)
        EXPECT_EQ(ms::speedOfCode(s), s * 1000.0) << s;
}

// The mark spreads over the three columns around the landing column PixelX − 50 and over the
// row drawn after the column.
TEST(PlateMark, ColumnsAroundTheLandingPointThenAnyRow) {
    for (int r = 0; r < 3; ++r) {
        ScriptedDraw draw({r, 79});
        const ms::PlateMark mark = ms::drawPlateMark(332, draw.function());
        EXPECT_EQ(mark.x, 281 + r);
        EXPECT_EQ(mark.y, 79);
        EXPECT_EQ(draw.ranges, (std::vector<int>{3, 80}));
    }
    ScriptedDraw offPlate({0, 0});
    EXPECT_EQ(ms::drawPlateMark(10, offPlate.function()).x, -41);
}

TEST(Substances, LinesAreTheMassNumbersLightestFirst) {
    const std::map<Substance, std::vector<int>> expected = {
        {Substance::Lithium, {6, 7}},
        {Substance::Boron, {10, 11}},
        {Substance::Neon, {20, 21, 22}},
        {Substance::Magnesium, {24, 25, 26}},
        {Substance::Mercury, {196, 198, 199, 200, 201, 202, 204}},
    };
    for (const auto& [substance, lines] : expected) {
        const auto actual = ms::massNumbers(substance);
        EXPECT_EQ(std::vector<int>(actual.begin(), actual.end()), lines);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(ms::lineOf(substance, lines[i]), static_cast<int>(i));
    }
    EXPECT_EQ(ms::lineOf(Substance::Mercury, 197), -1);
    EXPECT_EQ(ms::lineOf(Substance::Neon, 24), -1);
}

TEST(IonRunTally, DrawsMassNumberThenSpeedAndCarriesTheMassNumber) {
    ms::IonRunTally tally(Substance::Neon);
    // Ion 1: r = 50 gives 21; the speed draw 3 gives s = 4, not a multiple of 5, so 80.
    ScriptedDraw first({50, 3});
    const ms::IonDraw one = tally.drawIon(first.function());
    EXPECT_EQ(one.massNumber, 21);
    EXPECT_TRUE(one.atPassSpeed());
    EXPECT_EQ(one.speed, 80000);
    EXPECT_EQ(first.ranges, (std::vector<int>{100, 125}));
    // Ion 2: r = 33 decides nothing, so 21 stays; s = 125.
    ScriptedDraw second({33, 124});
    const ms::IonDraw two = tally.drawIon(second.function());
    EXPECT_EQ(two.massNumber, 21);
    EXPECT_FALSE(two.atPassSpeed());
    EXPECT_EQ(two.speed, 125000);
}

TEST(IonRunTally, CountsEachMassNumberOnItsLine) {
    ms::IonRunTally tally(Substance::Mercury);
    EXPECT_EQ(tally.counters(), std::vector<int>(7, 0));
    for (int massNumber : {204, 196, 204, 200, 197})
        tally.count(massNumber);
    EXPECT_EQ(tally.counters(), (std::vector<int>{1, 0, 0, 1, 0, 0, 2}));
}

} // namespace
