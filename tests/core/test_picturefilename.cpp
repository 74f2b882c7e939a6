// The save dialog's rules for a picture's file name: ".png" added where the name has no
// extension, another extension and a name too long for the file system reported.

#include "picturefilename.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    std::string name;
    std::string chosen;
    /// The path written to; empty where the name is refused.
    std::string path;
    /// A part of the problem's text where the name is refused.
    std::string problem;
};

class PictureName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureName, IsCompletedOrRefusedWithAReason) {
    const NameCase& c = GetParam();
    const ms::PictureFileName result = ms::pictureFileName(c.chosen);
    EXPECT_EQ(result.path, c.path);
    if (c.problem.empty())
        EXPECT_EQ(result.problem, "");
    else
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << result.problem;
}

const std::string longest(251, 'n'); // 255 bytes with ".png"

/// A name of n letters "ä", two bytes each in UTF-8.
std::string umlauts(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\xC3\xA4";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Names, PictureName,
    ::testing::Values(
        NameCase{"Png", "/tmp/bild.png", "/tmp/bild.png", ""},
        NameCase{"PngInCapitals", "/tmp/BILD.PNG", "/tmp/BILD.PNG", ""},
        NameCase{"NoExtension", "/tmp/bild", "/tmp/bild.png", ""},
        NameCase{"TrailingDot", "/tmp/bild.", "/tmp/bild.png", ""},
        NameCase{"NoFolder", "bild", "bild.png", ""},
        NameCase{"HiddenName", "/tmp/.bild", "/tmp/.bild.png", ""},
        NameCase{"DotInTheFolderOnly", "/tmp/lauf.d/bild", "/tmp/lauf.d/bild.png", ""},
        NameCase{"DecimalNumber", "/tmp/Lauf 3.5", "/tmp/Lauf 3.5.png", ""},
        NameCase{"DecimalWithUnit", "/tmp/B2 = 0.04 T", "/tmp/B2 = 0.04 T.png", ""},
        NameCase{"Umlauts", "/tmp/Übung.größe", "/tmp/Übung.größe.png", ""},
        NameCase{"Jpeg", "/tmp/bild.jpg", "", "endet aber auf „.jpg“"},
        NameCase{"TextFile", "/tmp/bild.txt", "", "mit der Endung „.png“"},
        NameCase{"PngThenOther", "/tmp/bild.png.bmp", "", "„.bmp“"},
        NameCase{"FolderOnly", "/tmp/", "", "Dateinamen"},
        NameCase{"LongestThatFits", "/tmp/" + longest, "/tmp/" + longest + ".png", ""},
        NameCase{"OneByteTooLong", "/tmp/" + longest + "n", "", "höchstens 255 Bytes"},
        NameCase{"UmlautsCountTwoBytesEach", "/tmp/" + umlauts(126), "", "der Name hat 256"}),
    [](const auto& info) { return info.param.name; });

// The same rules for the task file and the protocol: their own extension kept in any case,
// however long, added where missing; another refused with the kind's own words.
struct KindCase {
    std::string name;
    const ms::SavedFileKind* kind;
    std::string chosen;
    std::string path;
    std::string problem;
};

class SavedName : public ::testing::TestWithParam<KindCase> {};

TEST_P(SavedName, IsCompletedOrRefusedWithAReason) {
    const KindCase& c = GetParam();
    const ms::PictureFileName result = ms::savedFileName(c.chosen, *c.kind);
    EXPECT_EQ(result.path, c.path);
    if (c.problem.empty())
        EXPECT_EQ(result.problem, "");
    else
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << result.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SavedName,
    ::testing::Values(
        KindCase{"TaskNoExtension", &ms::kTaskFile, "/tmp/Probe 3", "/tmp/Probe 3.msaufgabe", ""},
        KindCase{"TaskOwnExtension", &ms::kTaskFile, "/tmp/a.MSAufgabe", "/tmp/a.MSAufgabe", ""},
        KindCase{"TaskAsText", &ms::kTaskFile, "/tmp/a.txt", "",
                 "Die Aufgabe wird als Aufgabendatei"},
        KindCase{"TaskAsPng", &ms::kTaskFile, "/tmp/a.png", "", "Endung „.msaufgabe“"},
        KindCase{"PdfNoExtension", &ms::kPdfFile, "/tmp/Protokoll", "/tmp/Protokoll.pdf", ""},
        KindCase{"PdfCapitals", &ms::kPdfFile, "/tmp/P.PDF", "/tmp/P.PDF", ""},
        KindCase{"PdfAsPng", &ms::kPdfFile, "/tmp/P.png", "", "als PDF-Datei"},
        KindCase{"PngStillPng", &ms::kPngFile, "/tmp/b", "/tmp/b.png", ""}),
    [](const auto& info) { return info.param.name; });

} // namespace
