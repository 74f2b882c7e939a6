// The classic radio group's item places, which the desktop's group and the browser's both take.

#include "radiogroupitems.h"

#include <gtest/gtest.h>

namespace {

using ms::presentation::radioItemTop;

TEST(RadioGroupItems, TheItemsShareTheHeightBelowTheCaptionEvenlyEachCentredInItsShare) {
    struct Row {
        const char* what;
        int boxHeight, captionHeight, itemHeight, count;
        int expectedTops[5];
    };
    const Row rows[] = {
        // The substance box: 281 px high; its five items lie 53 px apart.
        {"the substance box", 281, 12, 20, 5, {28, 81, 134, 187, 240}},
        // A remainder left over by the division stays at the box's bottom.
        {"a remainder", 100, 10, 16, 3, {16, 44, 72}},
        // Items taller than their share overlap, centred on their share, never reordered.
        {"items taller than the share", 40, 10, 20, 2, {7, 20}},
        // A box too low for its caption still gives each item one pixel of share.
        {"no room at all", 10, 12, 4, 2, {11, 12}},
    };
    for (const Row& row : rows)
        for (int i = 0; i < row.count; ++i)
            EXPECT_EQ(radioItemTop(row.boxHeight, row.captionHeight, row.itemHeight, row.count, i),
                      row.expectedTops[i])
                << row.what << ", item " << i;
}

TEST(RadioGroupItems, AGroupWithoutItemsIsNoDivisionByZero) {
    EXPECT_EQ(radioItemTop(281, 12, 20, 0, 0), 12 + (265 - 20) / 2);
}

} // namespace
