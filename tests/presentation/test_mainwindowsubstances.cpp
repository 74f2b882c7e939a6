// The main window's substance items by the names of their controls: every name is a control of
// the main window's rows of the right kind, and each item's counters match its mass numbers.

#include "mainwindowrows.h"
#include "mainwindowsubstances.h"

#include "substances.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using ms::presentation::ControlKind;
using ms::presentation::mainWindowSubstances;

TEST(MainWindowSubstances, FollowTheSubstanceTableInTheOrderOfTheItems) {
    const auto rows = mainWindowSubstances();
    const auto table = ms::substanceTable();
    // ASSERT rather than EXPECT, so the indexed loop below never reads past the end of the shorter
    // list.
    ASSERT_EQ(rows.size(), table.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(rows[i].substance, table[i].substance);
        EXPECT_EQ(rows[i].counterFields.size(), table[i].massNumbers.size());
        // Compares addresses, not contents: looking up a substance must return the very item held
        // in the list, so this fails if either side is a copy.
        EXPECT_EQ(&ms::presentation::substanceControlNames(rows[i].substance), &rows[i]);
    }
}

TEST(MainWindowSubstances, NameControlsOfTheMainWindowOfTheRightKind) {
    const auto& window = ms::presentation::kMainWindowRows;
    std::set<std::string> seen;
    // ASSERT_NE returns from this lambda alone, so a name with no control skips its kind and
    // duplicate checks while the loop goes on to the next name.
    const auto expectKind = [&](std::string_view name, ControlKind kind) {
        SCOPED_TRACE(std::string(name));
        const auto* row = window.find(name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, kind);
        // insert reports false when the name is already in seen, so a control named twice, by one
        // item or by two, fails here.
        EXPECT_TRUE(seen.insert(std::string(name)).second) << "named twice";
    };
    for (const auto& item : mainWindowSubstances()) {
        expectKind(item.startButton, ControlKind::Button);
        expectKind(item.evaluationBox, ControlKind::GroupBox);
        expectKind(item.massField, ControlKind::Edit);
        for (std::string_view counter : item.counterFields) {
            expectKind(counter, ControlKind::Edit);
            // The counters and the mass field must sit inside their own item's evaluation box, not
            // just anywhere in the window.
            EXPECT_EQ(window.find(counter)->parent, item.evaluationBox);
        }
        EXPECT_EQ(window.find(item.massField)->parent, item.evaluationBox);
    }
}

} // namespace
