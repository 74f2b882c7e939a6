// A person's text as a message echoes it: unchanged for what a person types, cut after 60
// characters with "…", control characters and invalid bytes shown as escapes; and the
// conversion error's message for display, whose own words are never cut.

#include "displaytext.h"
#include "numberformat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// One row of the echo table: name becomes the generated case name, so it must stay a valid
// identifier; text is passed to echoedForDisplay and shown is the exact string it must return.
struct EchoCase {
    std::string name;
    std::string text;
    std::string shown;
};

class Echoed : public ::testing::TestWithParam<EchoCase> {};

TEST_P(Echoed, FitsTheBoxAndShowsWhatTheTextHolds) {
    EXPECT_EQ(ms::echoedForDisplay(GetParam().text), GetParam().shown);
}

// Sixty characters are the most that are echoed whole; SixtyOne adds one and expects these same
// sixty followed by "…".
const std::string sixty(60, '8');

// In EscapesCountAsOne, 59 digits plus the first line break shown as \x0A make sixty characters,
// so the second break is cut: an escape counts as one character however many bytes it shows as.
INSTANTIATE_TEST_SUITE_P(
    Texts, Echoed,
    ::testing::Values(
        EchoCase{"Empty", "", ""}, EchoCase{"Typed", "82.75", "82.75"},
        EchoCase{"Blanks", "  83 cm ", "  83 cm "},
        EchoCase{"Umlauts", "Größe äöü ß €", "Größe äöü ß €"},
        EchoCase{"Backslash", "a\\x00", "a\\x00"}, EchoCase{"SixtyCharacters", sixty, sixty},
        EchoCase{"SixtyOne", sixty + "9", sixty + "…"},
        EchoCase{"FiveMegabytes", std::string(5'000'000, 'x'), std::string(60, 'x') + "…"},
        EchoCase{"SixtyUmlautsAreSixtyCharacters",
                 [] {
                     // Each "ä" takes two bytes in UTF-8, so 61 of them are 122 bytes; the cut
                     // counts characters, not bytes, and keeps 60 of them (120 bytes) before the
                     // "…".
                     std::string s;
                     for (int i = 0; i < 61; ++i)
                         s += "ä";
                     return s;
                 }(),
                 [] {
                     std::string s;
                     for (int i = 0; i < 60; ++i)
                         s += "ä";
                     return s + "…";
                 }()},
        EchoCase{"Nul", "A\0B"s, "A\\x00B"},
        EchoCase{"TabAndLineBreaks", "1\t2\n3\r", "1\\x092\\x0A3\\x0D"},
        EchoCase{"Escape", "\x1b[31m", "\\x1B[31m"}, EchoCase{"Delete", "a\x7f", "a\\x7F"},
        EchoCase{"NextLine", "a\u0085b", "a\\u0085b"},
        EchoCase{"RightToLeftOverride", "83\u202Emc", "83\\u202Emc"},
        EchoCase{"LineSeparator", "8\u20283", "8\\u20283"},
        EchoCase{"InvalidByte",
                 "8\xff"
                 "3",
                 "8\\xFF3"},
        EchoCase{"CutSequence", "8\xc3", "8\\xC3"},
        EchoCase{"EscapesCountAsOne", std::string(59, '8') + "\n\n",
                 std::string(59, '8') + "\\x0A…"}),
    [](const auto& info) { return info.param.name; });

// A short typed text needs no cut and no escape, so the display message is exactly what().
TEST(ConversionErrorForDisplay, IsTheMessageForATypedText) {
    const ms::ConversionError e("82.75");
    EXPECT_EQ(e.messageForDisplay(), e.what());
}

TEST(ConversionErrorForDisplay, ShortensOnlyTheEchoedText) {
    // The million sevens are cut at sixty before the trailing NUL is reached, so no escape shows;
    // the quotes and the message's own words stay whole.
    const ms::ConversionError e(std::string(1'000'000, '7') + "\0"s);
    EXPECT_EQ(e.messageForDisplay(),
              "'" + std::string(60, '7') + "…' is not a valid floating point value");
    const ms::ConversionError nul("A\0B"s);
    // text() keeps the original bytes, NUL included; only messageForDisplay escapes them.
    EXPECT_EQ(nul.text(), "A\0B"s);
    EXPECT_EQ(nul.messageForDisplay(), "'A\\x00B' is not a valid floating point value");
}

} // namespace
