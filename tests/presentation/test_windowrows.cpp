// The windows as data: properties every window's rows must have for any front end to build a
// window from them that a person can use (names, parents, places, tab order, spoken names,
// pictures), checked without any toolkit.

#include "controlrows.h"
#include "taskwindowrows.h"
#include "windowrows.h"

#include "picturelibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using ms::presentation::ControlKind;
using ms::presentation::ControlRow;
using ms::presentation::Rect;
using ms::presentation::WindowRows;

// Builds the "Window.Control" label that every failure message below prints, so a failing row can
// be found by its window and its own name.
std::string where(const WindowRows& window, const ControlRow& row) {
    return std::string(window.name) + "." + std::string(row.name);
}

// Rectangles are half-open, so two that only touch do not overlap: left 0 width 10 against left 10
// width 5 gives 0 < 15 but not 10 < 10, hence no overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

/// Whether a byte string is well-formed UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view s) {
    // Walks one encoded character at a time: `extra` is how many continuation bytes the lead byte
    // announces and `code` gathers the decoded value, starting from the lead byte's payload bits.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        unsigned code = lead;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0)
                extra = 1, code = lead & 0x1Fu;
            else if ((lead & 0xF0) == 0xE0)
                extra = 2, code = lead & 0x0Fu;
            else if ((lead & 0xF8) == 0xF0)
                extra = 3, code = lead & 0x07u;
            else
                return false;
        }
        // The character needs extra + 1 bytes from i, so fewer left means a cut-off sequence;
        // "\xC3" alone leaves 1 byte where 2 are needed.
        if (s.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte contributes its low six bits.
            code = (code << 6) | (next & 0x3Fu);
        }
        // kShortest[extra] is the smallest value that needs that many continuation bytes, so
        // anything below it is overlong ("\xC0\xAF" decodes to 0x2F, below 0x80); values past
        // 0x10FFFF and UTF-16 surrogates are refused as well.
        constexpr unsigned kShortest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kShortest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

/// What a screen reader says for a control: its name, else its caption, else its lines.
std::string spokenName(const ControlRow& row) {
    if (!row.accessibleName.empty())
        return std::string(row.accessibleName);
    if (!row.caption.empty())
        return std::string(row.caption);
    // The lines are joined without separators; empty only when every line is empty too.
    std::string all;
    for (std::string_view line : row.lines)
        all += line;
    return all;
}

// Parameterised over window descriptions, so each TEST_P below runs once for every window of both
// instantiations at the end.
class EveryWindow : public ::testing::TestWithParam<const WindowRows*> {};

TEST_P(EveryWindow, NamesAreUniqueAndEveryParentIsTheWindowOrAGroupBoxBuiltBefore) {
    const WindowRows& window = *GetParam();
    std::set<std::string_view> seen;
    // The window itself is a parent from the start, while a group box's name becomes one only once
    // its own row is passed, so a control listed before its box fails.
    std::set<std::string_view> boxes{window.name};
    for (const ControlRow& row : window.controls) {
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(seen.insert(row.name).second) << "twice: " << where(window, row);
        EXPECT_TRUE(boxes.contains(row.parent)) << where(window, row) << " lies on " << row.parent
                                                << ", which is no group box listed before it";
        if (row.kind == ControlKind::GroupBox)
            boxes.insert(row.name);
        // With unique names, find must hand back this very row, not another of the same name or a
        // copy.
        EXPECT_EQ(window.find(row.name), &row);
    }
}

TEST_P(EveryWindow, EveryControlLiesInsideItsParent) {
    const WindowRows& window = *GetParam();
    for (const ControlRow& row : window.controls) {
        // Places are relative to the parent, so only the parent's width and height bound the
        // child: left 10 width 30 fits a box 40 wide but not one 39 wide.
        const Rect parent =
            row.parent == window.name ? window.clientArea() : window.find(row.parent)->place;
        EXPECT_GT(row.place.width, 0) << where(window, row);
        EXPECT_GT(row.place.height, 0) << where(window, row);
        EXPECT_GE(row.place.left, 0) << where(window, row);
        EXPECT_GE(row.place.top, 0) << where(window, row);
        EXPECT_LE(row.place.left + row.place.width, parent.width) << where(window, row);
        EXPECT_LE(row.place.top + row.place.height, parent.height) << where(window, row);
    }
}

TEST_P(EveryWindow, WindowedControlsLieAboveTheImagesLabelsAndBevelsTheyOverlap) {
    const WindowRows& window = *GetParam();
    const auto& rows = window.controls;
    // Only a non-windowed sibling listed after a windowed row is checked, since the message treats
    // it as covering that row; non-windowed rows listed before a windowed one may overlap it.
    for (std::size_t upper = 0; upper < rows.size(); ++upper) {
        if (!isWindowed(rows[upper].kind))
            continue;
        for (std::size_t lower = upper + 1; lower < rows.size(); ++lower)
            if (!isWindowed(rows[lower].kind) && rows[lower].parent == rows[upper].parent) {
                EXPECT_FALSE(overlaps(rows[upper].place, rows[lower].place))
                    << where(window, rows[lower]) << " would cover " << rows[upper].name;
            }
    }
}

TEST_P(EveryWindow, TabIndicesAreUniqueAndDenseAmongSiblings) {
    const WindowRows& window = *GetParam();
    std::map<std::string_view, std::vector<int>> indices;
    for (const ControlRow& row : window.controls) {
        // A negative index means the row is no tab stop; indices are collected per parent, as tab
        // order runs among siblings.
        if (row.tabIndex >= 0) {
            indices[row.parent].push_back(row.tabIndex);
        }
        // Everything a person can type into or press is reachable by Tab.
        if (row.kind != ControlKind::Label && row.kind != ControlKind::Bevel &&
            row.kind != ControlKind::Image) {
            EXPECT_GE(row.tabIndex, 0) << where(window, row) << " is no tab stop";
        }
    }
    for (auto& [parent, list] : indices) {
        // Sorted, each parent's indices must read exactly 0, 1, …, n-1, so a duplicate or a gap
        // fails: {0, 2} fails at i = 1.
        std::sort(list.begin(), list.end());
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i], static_cast<int>(i)) << "tab indices on " << parent;
    }
}

TEST_P(EveryWindow, EveryControlHasASpokenNameAndItsTextsAreUtf8) {
    const WindowRows& window = *GetParam();
    EXPECT_TRUE(isUtf8(window.caption));
    for (const ControlRow& row : window.controls) {
        // Empty only when the row has no accessible name, no caption and no text in its lines.
        EXPECT_FALSE(spokenName(row).empty()) << where(window, row);
        for (std::string_view text :
             {row.caption, row.accessibleName, row.accessibleDescription, row.name})
            EXPECT_TRUE(isUtf8(text)) << where(window, row);
        for (std::string_view line : row.lines) {
            EXPECT_TRUE(isUtf8(line)) << where(window, row);
            // Each entry of lines is one line; an embedded newline would make one entry show as
            // several lines.
            EXPECT_EQ(line.find('\n'), std::string_view::npos) << where(window, row);
        }
    }
}

TEST_P(EveryWindow, SettingsFitTheirControls) {
    const WindowRows& window = *GetParam();
    // The window's font must be set outright, as controls that inherit take theirs from it.
    EXPECT_FALSE(window.font.inherits());
    for (const ControlRow& row : window.controls) {
        if (!row.font.inherits()) {
            EXPECT_GT(row.font.pixelHeight, 0) << where(window, row);
        }
        if (row.kind == ControlKind::ScrollBar) {
            EXPECT_LT(row.range.minimum, row.range.maximum) << where(window, row);
            EXPECT_GE(row.range.position, row.range.minimum) << where(window, row);
            EXPECT_LE(row.range.position, row.range.maximum) << where(window, row);
        }
        // For a radio group, selected indexes its lines, so three lines allow 0 to 2; every other
        // kind keeps -1.
        if (row.kind == ControlKind::RadioGroup) {
            EXPECT_GE(row.selected, 0) << where(window, row);
            EXPECT_LT(row.selected, static_cast<int>(row.lines.size())) << where(window, row);
        } else {
            EXPECT_EQ(row.selected, -1) << where(window, row);
        }
        // Only memos and radio groups carry lines.
        if (row.kind != ControlKind::Memo && row.kind != ControlKind::RadioGroup) {
            EXPECT_TRUE(row.lines.empty()) << where(window, row);
        }
    }
}

TEST_P(EveryWindow, EveryPictureAndGlyphIsBuiltIn) {
    const WindowRows& window = *GetParam();
    for (const ControlRow& row : window.controls) {
        if (row.picture.empty())
            continue;
        // Buttons name glyphs; other pictures whose names contain a dot are looked up as
        // resources, the rest through load; whatever the lookup, a picture on any kind but Button
        // or Image fails.
        if (row.kind == ControlKind::Button) {
            EXPECT_TRUE(ms::pictures::loadGlyph(row.picture)) << where(window, row);
        } else if (row.picture.find('.') != std::string_view::npos) {
            EXPECT_FALSE(ms::pictures::resource(row.picture).empty()) << where(window, row);
        } else {
            EXPECT_TRUE(ms::pictures::load(row.picture)) << where(window, row);
        }
        EXPECT_TRUE(row.kind == ControlKind::Button || row.kind == ControlKind::Image)
            << where(window, row);
    }
}

// Test names come from window names, so the next test's check that they are unique across
// allWindowRows keeps these instantiated names apart too.
INSTANTIATE_TEST_SUITE_P(Rows, EveryWindow,
                         ::testing::ValuesIn(ms::presentation::allWindowRows().begin(),
                                             ms::presentation::allWindowRows().end()),
                         [](const auto& info) { return std::string(info.param->name); });

// The windows the lesson makes when they are first asked for, under the same rules.
INSTANTIATE_TEST_SUITE_P(LessonRows, EveryWindow,
                         ::testing::ValuesIn(ms::presentation::lessonWindowRows().begin(),
                                             ms::presentation::lessonWindowRows().end()),
                         [](const auto& info) { return std::string(info.param->name); });

// Only allWindowRows is checked here; the lesson windows are not compared against these names.
TEST(WindowRows, WindowNamesAreUniqueAndNoControlIsNamedLikeAWindow) {
    std::set<std::string_view> windows;
    for (const WindowRows* window : ms::presentation::allWindowRows())
        EXPECT_TRUE(windows.insert(window->name).second) << window->name;
    for (const WindowRows* window : ms::presentation::allWindowRows())
        for (const ControlRow& row : window->controls)
            EXPECT_FALSE(windows.contains(row.name)) << where(*window, row);
}

// A group box's controls follow it, each parent's children by their own indices; controls
// without an index are no stops.
TEST(TabSequence, VisitsTheWindowsControlsByIndexAndEachBoxsControlsAfterIt) {
    using enum ControlKind;
    // Rows are listed out of tab order on purpose: on W the indices give Start, Box, After, and
    // Box's own children First then Second are visited right after Box; Label and Picture get no
    // index and are left out.
    const ControlRow controls[] = {
        {.kind = Edit, .name = "After", .parent = "W", .place = {0, 0, 9, 9}, .tabIndex = 2},
        {.kind = GroupBox, .name = "Box", .parent = "W", .place = {0, 0, 50, 50}, .tabIndex = 1},
        {.kind = Label, .name = "Label", .parent = "Box", .place = {0, 0, 9, 9}},
        {.kind = Edit, .name = "Second", .parent = "Box", .place = {0, 0, 9, 9}, .tabIndex = 1},
        {.kind = Memo, .name = "First", .parent = "Box", .place = {0, 0, 9, 9}, .tabIndex = 0},
        {.kind = Button, .name = "Start", .parent = "W", .place = {0, 0, 9, 9}, .tabIndex = 0},
        {.kind = Image, .name = "Picture", .parent = "W", .place = {0, 0, 9, 9}},
    };
    const WindowRows window{.name = "W", .outer = {0, 0, 100, 100}, .controls = controls};
    std::vector<std::string_view> names;
    for (const ControlRow* row : ms::presentation::tabSequence(window))
        names.push_back(row->name);
    // Places overlap freely here, since tabSequence is expected to follow indices and parents
    // only.
    EXPECT_EQ(names, (std::vector<std::string_view>{"Start", "Box", "First", "Second", "After"}));
}

TEST(Utf8Check, TellsWellFormedTextFromBrokenBytes) {
    struct Case {
        const char* what;
        std::string_view bytes;
        bool wellFormed;
    };
    // One well-formed case per sequence length, then one failure for each rule isUtf8 checks:
    // stray continuation, truncation, overlong form, surrogate and a non-UTF-8 lead byte.
    const Case cases[] = {
        {"ASCII", "Abbruch", true},
        {"umlaut", "Austrittsöffnung", true},
        {"middle dot and superscript", "e·E ·10³m/s", true},
        {"lone continuation byte", "\x80", false},
        {"cut-off sequence", "\xC3", false},
        {"overlong slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"Latin-1 umlaut", "\xF6", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isUtf8(c.bytes), c.wellFormed) << c.what;
}

} // namespace
