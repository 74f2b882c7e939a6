// The program's one random stream: R(n) covers 0 .. n−1 evenly, and seeding repeats or
// renews the sequence.

#include "randomstream.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(RandomStream, DrawsStayInRangeAndCoverIt) {
    ms::RandomStream r;
    r.seed(7);
    for (int n : {1, 2, 3, 80, 100, 125}) {
        std::vector<int> seen(static_cast<std::size_t>(n), 0);
        // With 200·n draws each of the n values is expected about 200 times, so a value never
        // drawn would point to a gap in coverage; n = 1 checks that R(1) gives only 0.
        for (int i = 0; i < 200 * n; ++i) {
            const int v = r.draw(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++seen[static_cast<std::size_t>(v)];
        }
        for (int count : seen)
            EXPECT_GT(count, 0) << "n = " << n;
    }
}

TEST(RandomStream, IsRoughlyUniform) {
    // 100 000 draws of R(100): every value within a generous band around 1000.
    ms::RandomStream r;
    r.seed(99);
    std::array<int, 100> counts{};
    for (int i = 0; i < 100'000; ++i)
        ++counts[static_cast<std::size_t>(r.draw(100))];
    // 850 to 1150 is a band of ±15 % around the 1000 draws each value expects.
    for (int c : counts) {
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}

// Checked on a stream that was never seeded, so zero for n ≤ 0 is expected before any seed call.
TEST(RandomStream, NonPositiveRangeGivesZero) {
    ms::RandomStream r;
    EXPECT_EQ(r.draw(0), 0);
    EXPECT_EQ(r.draw(-5), 0);
}

TEST(RandomStream, SameSeedSameSequence) {
    ms::RandomStream a;
    ms::RandomStream b;
    a.seed(2024);
    b.seed(2024);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.draw(125), b.draw(125));
}

TEST(RandomStream, ClockSeedsAMomentApartDiffer) {
    ms::RandomStream a;
    ms::RandomStream b;
    a.seedFromClock();
    b.seedFromClock();
    // Twenty draws from a million values each make a chance match of the two sequences negligible.
    std::vector<int> sa, sb;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.draw(1'000'000));
        sb.push_back(b.draw(1'000'000));
    }
    EXPECT_NE(sa, sb);
}
