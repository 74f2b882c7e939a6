// The task file's reader never trusts a file: a table of broken, truncated, oversized and
// hostile files, each refused with its German reason; and every task the writer writes reads
// back as the same task.

#include "taskfile.h"

#include "substances.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>

namespace {

using ms::Substance;
using ms::presentation::readTaskFile;
using ms::presentation::TaskSettings;
using ms::presentation::writeTaskFile;

// A valid file in format 1 that uses every key. Most broken cases change one substring of it, so
// each differs from a readable file in just one way. "Aufgabe 2" in the first line is refused as a
// newer format.
const std::string kGood = "Massenspektrograph-Aufgabe 1\n"
                          "Probe: verborgen\n"
                          "Substanz: Neon\n"
                          "B2: frei\n"
                          "Startwert: 4711\n"
                          "Fragen: Massenzahlen, Element\n"
                          "Text: Bestimmen Sie die Probe.\n";

struct BrokenFile {
    const char* name;
    // Bytes may hold NUL and bytes that are not UTF-8, so the cases that need them build the
    // string from a pointer and a length instead of stopping at the first NUL.
    std::string bytes;
    /// A part of the message that says what is wrong.
    const char* reason;
};

class BrokenTaskFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenTaskFile, IsRefusedWithItsReason) {
    const auto result = readTaskFile(GetParam().bytes);
    // A refused file gives no settings at all, only a problem text that must contain the German
    // reason.
    EXPECT_FALSE(result.settings);
    EXPECT_NE(result.problem.find(GetParam().reason), std::string::npos) << result.problem;
}

// Only the first occurrence is replaced. From must occur in text: find would return npos, and
// std::string::replace throws std::out_of_range for a position past the end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenTaskFile,
    ::testing::Values(
        BrokenFile{"Empty", "", "leer"},
        BrokenFile{"OnlyBlankLines", "\n \r\n\t\n", "leer"},
        BrokenFile{"Oversized", kGood + std::string(9000, '#'), "zu groß"},
        BrokenFile{"NotUtf8", replaced(kGood, "Neon", "Ne\xF6n"), "UTF-8"},
        BrokenFile{"OverlongUtf8", replaced(kGood, "Neon", "Ne\xC0\xAFn"), "UTF-8"},
        BrokenFile{"TruncatedUtf8", kGood + "Text: zuf\xC3", "UTF-8"},
        BrokenFile{"Utf16", std::string("\xFF\xFEM\0a\0", 6), "UTF-8"},
        BrokenFile{"PictureInstead", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "UTF-8"},
        BrokenFile{"OtherText", "Liebe Klasse,\nbitte bis Montag.\n", "erste Zeile"},
        BrokenFile{"NewerFormat", replaced(kGood, "Aufgabe 1", "Aufgabe 2"), "erste Zeile"},
        BrokenFile{"Truncated", kGood.substr(0, 70), "„Startwert“ fehlt"},
        BrokenFile{"HeaderOnly", "Massenspektrograph-Aufgabe 1\n", "fehlt"},
        BrokenFile{"NulByte", replaced(kGood, "4711", std::string("47\0" "11", 5)),
                   "Zeile 5 enthält ein Steuerzeichen"},
        BrokenFile{"EscapeSequence", replaced(kGood, "Bestimmen", "\x1B[2J"),
                   "Steuerzeichen"},
        BrokenFile{"LongLine", replaced(kGood, "Bestimmen", std::string(400, 'x')),
                   "Zeile 7 ist zu lang"},
        BrokenFile{"NoColon", replaced(kGood, "B2: frei", "B2 frei"), "Zeile 4 hat nicht"},
        BrokenFile{"UnknownKey", replaced(kGood, "B2: frei", "Lösung: Neon"),
                   "„Lösung“ gibt es nicht"},
        BrokenFile{"RepeatedKey", kGood + "Substanz: Bor\n", "doppelt"},
        BrokenFile{"UnknownSubstance", replaced(kGood, "Neon", "Gold"), "„Gold“"},
        BrokenFile{"B2Zero", replaced(kGood, "frei", "0"), "für „B2“"},
        BrokenFile{"B2TooLarge", replaced(kGood, "frei", "401"), "für „B2“"},
        BrokenFile{"B2Decimal", replaced(kGood, "frei", "40,5"), "für „B2“"},
        BrokenFile{"B2Huge", replaced(kGood, "frei", "99999999999999999999"), "für „B2“"},
        BrokenFile{"SeedNegative", replaced(kGood, "4711", "-1"), "für „Startwert“"},
        BrokenFile{"SeedBeyond64Bits", replaced(kGood, "4711", "18446744073709551616"),
                   "für „Startwert“"},
        BrokenFile{"SeedWithSign", replaced(kGood, "4711", "+4711"), "für „Startwert“"},
        BrokenFile{"SampleUnknown", replaced(kGood, "verborgen", "geheim"), "für „Probe“"},
        BrokenFile{"QuestionUnknown", replaced(kGood, "Element", "Farbe"), "für „Fragen“"},
        BrokenFile{"QuestionEmpty", replaced(kGood, "Massenzahlen, Element", ""),
                   "für „Fragen“"},
        BrokenFile{"HiddenWithPredictionOnly",
                   replaced(kGood, "Massenzahlen, Element", "Vorhersage"), "verborgene Probe"},
        BrokenFile{"TooManyTextLines",
                   [] {
                       // kGood already has one Text line, so twenty more make 21, one more than
                       // the limit that the reason names.
                       std::string s = kGood;
                       for (int i = 0; i < 20; ++i)
                           s += "Text: noch eine Zeile\n";
                       return s;
                   }(),
                   "höchstens 20 Zeilen"}),
    [](const auto& info) { return std::string(info.param.name); });

// In kGood, "verborgen" sets hidden, "frei" leaves fixedB2 empty, and "Massenzahlen, Element" sets
// two of the three question flags and leaves the prediction off.
TEST(TaskFile, ReadsEveryKeyWithItsValue) {
    const auto result = readTaskFile(kGood);
    ASSERT_TRUE(result.settings) << result.problem;
    EXPECT_TRUE(result.settings->hidden);
    EXPECT_EQ(result.settings->substance, Substance::Neon);
    EXPECT_FALSE(result.settings->fixedB2);
    EXPECT_EQ(result.settings->seed, 4711u);
    EXPECT_TRUE(result.settings->askMassNumbers);
    EXPECT_TRUE(result.settings->askElement);
    EXPECT_FALSE(result.settings->askPrediction);
    EXPECT_EQ(result.settings->text, "Bestimmen Sie die Probe.");
}

// What an editor on another system makes of the file is still the same task: a byte order mark,
// CR LF ends, blanks around keys and values, other letter cases, comments, symbols for names.
TEST(TaskFile, ToleratesWhatEditorsDo) {
    // A UTF-8 byte order mark, a comment line, CR LF ends, a blank line, a lower-case key with
    // blanks around its colon, an upper-case value, the symbol "mg" for magnesium, the largest
    // 64-bit seed, and no Text key at all.
    const std::string file = "\xEF\xBB\xBF# Aufgabe für die 10b\r\n"
                             "Massenspektrograph-Aufgabe 1\r\n"
                             "\r\n"
                             "  probe :  VERBORGEN \r\n"
                             "Substanz: mg\r\n"
                             "B2: 120\r\n"
                             "Startwert: 18446744073709551615\r\n"
                             "Fragen: element,vorhersage\r\n";
    const auto result = readTaskFile(file);
    ASSERT_TRUE(result.settings) << result.problem;
    EXPECT_EQ(result.settings->substance, Substance::Magnesium);
    EXPECT_EQ(result.settings->fixedB2, 120);
    // 2^64 − 1 is accepted, while SeedBeyond64Bits shows that 2^64 is refused.
    EXPECT_EQ(result.settings->seed, 18446744073709551615u);
    EXPECT_FALSE(result.settings->askMassNumbers);
    EXPECT_TRUE(result.settings->askElement);
    EXPECT_TRUE(result.settings->askPrediction);
    // A file without a Text key reads as an empty task text.
    EXPECT_EQ(result.settings->text, "");
}

// "zufällig": the seed chooses the substance, the same for every student with the file.
TEST(TaskFile, RandomSubstanceFollowsTheSeed) {
    const auto result = readTaskFile(replaced(kGood, "Neon", "zufällig"));
    ASSERT_TRUE(result.settings) << result.problem;
    // "zufällig" leaves the substance empty, and sample() then takes it from the seed.
    EXPECT_FALSE(result.settings->substance);
    // 4711 = 5 × 942 + 1: the second substance of the table.
    EXPECT_EQ(result.settings->sample(), Substance::Boron);
}

// A hidden sample saved behind "zufällig": a seed near the one asked for chooses it, for every
// substance and at both ends of the seeds' range, and the file names no substance.
TEST(TaskFile, ASeedChoosesTheHiddenSampleSoTheFileNeedNotNameIt) {
    // The seeds include 0 and the two largest 64-bit values, so the seed that seedChoosing returns
    // near the range's ends must neither overflow nor wrap.
    const std::uint64_t seeds[] = {0, 1, 4, 5, 4711, 18446744073709551615u, 18446744073709551614u};
    for (const ms::SubstanceData& data : ms::substanceTable())
        for (const std::uint64_t seed : seeds) {
            TaskSettings settings;
            settings.seed = ms::presentation::seedChoosing(data.substance, seed);
            EXPECT_EQ(settings.sample(), data.substance) << data.name << " near " << seed;
            // The larger seed minus the smaller gives the distance, because unsigned subtraction
            // the other way would wrap to a huge number. The seed found must lie fewer than 5 away
            // from the one asked for.
            EXPECT_LT(settings.seed > seed ? settings.seed - seed : seed - settings.seed, 5u)
                << data.name << " near " << seed;
            // The written file must contain neither the substance's name nor "Substanz: " followed
            // by its symbol, so only the seed carries the sample.
            const std::string file = writeTaskFile(settings);
            EXPECT_EQ(file.find(data.name), std::string::npos) << file;
            EXPECT_EQ(file.find(std::string("Substanz: ") + data.symbol), std::string::npos)
                << file;
        }
}

// The two settings cover both kinds of task. One is a hidden mercury sample with a fixed B2, seed
// 0 and a two-line text with non-ASCII quotes and an umlaut. The other is a shown sample with a
// random substance, the largest seed, and only the prediction asked.
TEST(TaskFile, WhatTheWriterWritesReadsBackTheSame) {
    TaskSettings hidden;
    hidden.substance = Substance::Mercury;
    hidden.fixedB2 = 250;
    hidden.seed = 0;
    hidden.text = "Zeile eins mit „Anführung“ und ä\nZeile zwei";
    TaskSettings shown;
    shown.hidden = false;
    shown.substance = std::nullopt;
    shown.seed = 18446744073709551615u;
    shown.askMassNumbers = false;
    shown.askElement = false;
    shown.askPrediction = true;
    for (const TaskSettings& settings : {hidden, shown}) {
        const std::string file = writeTaskFile(settings);
        const auto result = readTaskFile(file);
        ASSERT_TRUE(result.settings) << result.problem << "\n" << file;
        // Comparing the whole TaskSettings with operator== checks every field, including ones this
        // test does not set.
        EXPECT_EQ(*result.settings, settings) << file;
    }
}

// A task text with control characters or overlong lines is written so that it can be read.
TEST(TaskFile, TheWriterNeverWritesAFileTheReaderRefuses) {
    // The text has an escape sequence, a tab, DEL, a 500-character line, a line of 200 blanks and
    // 150 letters ending in a two-byte character, and then 30 more lines, far more than the
    // reader's limit of 20.
    TaskSettings settings;
    settings.text = std::string("a\x1B[2Jb\t\x7F\n") + std::string(500, 'x') + "\n" +
                    std::string(200, ' ') + std::string(150, 'y') + "ü";
    for (int i = 0; i < 30; ++i)
        settings.text += "\nnoch eine Zeile mit Umlaut ü";
    const auto result = readTaskFile(writeTaskFile(settings));
    // Only acceptance is checked here. The text read back need not equal the one written.
    EXPECT_TRUE(result.settings) << result.problem;
}

} // namespace
