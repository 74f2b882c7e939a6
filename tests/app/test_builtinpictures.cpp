// The built-in pictures are checked at start-up: a missing or damaged one is a fault of the
// build, and the program stops before any window exists, naming it.

#include "builtinpictures.h"
#include "picturecatalogue.h"
#include "picturelibrary.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

/// The program's own files, with some of them taken away or replaced.
class AlteredFiles {
public:
    AlteredFiles& without(std::string name) {
        replaced_[std::move(name)] = {};
        return *this;
    }
    AlteredFiles& damaged(std::string name) {
        replaced_[std::move(name)] = {'B', 'M', 1, 2, 3};
        return *this;
    }
    ms::pictures::FileLookup lookup() const {
        return [this](std::string_view fileName) -> std::span<const std::uint8_t> {
            const auto it = replaced_.find(std::string(fileName));
            if (it != replaced_.end())
                return it->second;
            return ms::pictures::resource(fileName);
        };
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> replaced_;
};

TEST(BuiltInPictures, AllOfTheProgramsOwnDecode) {
    EXPECT_EQ(ms::pictures::decodeCatalogue(ms::pictures::resource).fault, "");
}

struct BrokenCase {
    std::string name;
    std::string file;
    bool missing; ///< missing, or present but damaged
};

class BrokenPicture : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPicture, IsNamedWithWhatIsWrong) {
    const BrokenCase& c = GetParam();
    AlteredFiles files;
    if (c.missing)
        files.without(c.file);
    else
        files.damaged(c.file);
    const std::string message = ms::pictures::decodeCatalogue(files.lookup()).fault;
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(message.find(c.missing ? "is missing" : "cannot be decoded"), std::string::npos)
        << message;
    EXPECT_NE(message.find("fault of its build"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPicture,
    ::testing::Values(BrokenCase{"ApparatusMissing", "aufbau1.bmp", true},
                      BrokenCase{"PlateDamaged", "photoplatte.bmp", false},
                      BrokenCase{"FilterPictureMissing", "filterohnefeld.bmp", true},
                      BrokenCase{"GlyphDamaged", "cancelglyph.bmp", false},
                      BrokenCase{"PortraitDamaged", "portrait.bmp", false},
                      BrokenCase{"PhotographMissing", "laboratory.bmp", true},
                      BrokenCase{"IconDamaged", "mainicon.ico", false},
                      BrokenCase{"ScreenshotDamaged", "screenshot.jpg", false},
                      BrokenCase{"ScreenshotMissing", "screenshot.jpg", true}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// A picture asked for by name that the program does not have stops it too, with the message.
TEST(BuiltInPicturesDeathTest, UnknownPictureStopsTheProgramNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(builtin::picture("nosuchpicture"), ::testing::ExitedWithCode(70),
                "nosuchpicture.bmp is missing or cannot be decoded");
    EXPECT_EXIT(builtin::glyph("nosuch"), ::testing::ExitedWithCode(70), "nosuchglyph.bmp");
}

TEST(BuiltInPictures, LoadsGiveFreshCopies) {
    ms::Picture16 first = builtin::picture("aufbau1");
    first.setPixel(0, 0, ms::Colour::Red);
    EXPECT_TRUE(builtin::picture("AUFBAU1") == *ms::pictures::load("aufbau1"));
    EXPECT_FALSE(builtin::glyph("start").isNull());
}

// The program starts decoding its pictures on a thread of its own before Qt starts; the
// windows then get exactly what a decoding in their own thread gives.
TEST(BuiltInPictures, DecodingStartedAheadKeepsWhatTheCallingThreadDecodes) {
    const char* const images[] = {"portrait.bmp", "laboratory.bmp", "mainicon.ico",
                                  "screenshot.jpg"};
    builtin::requireAll(); // takes the decoding that this test program started, if any
    builtin::requireAll(); // nothing is pending now: decoded in this thread
    std::vector<QImage> here;
    for (const char* image : images)
        here.push_back(builtin::image(image));

    builtin::startDecoding();
    builtin::startDecoding(); // a second start while the first runs changes nothing
    builtin::requireAll();
    for (std::size_t i = 0; i < here.size(); ++i) {
        const QImage ahead = builtin::image(images[i]);
        EXPECT_FALSE(ahead.isNull()) << images[i];
        EXPECT_EQ(ahead.format(), here[i].format()) << images[i];
        EXPECT_TRUE(ahead == here[i]) << images[i];
        EXPECT_NE(ahead.constBits(), here[i].constBits()) << images[i] << " was not decoded again";
    }
    for (const char* name : {"aufbau1", "photoplatte", "filter", "filterohnebfeld",
                             "filterohneelfeld", "filterohnefeld"})
        EXPECT_TRUE(builtin::picture(name) == *ms::pictures::load(name)) << name;
    for (const char* name : {"start", "cancel", "new"})
        EXPECT_TRUE(builtin::glyph(name) == *ms::pictures::loadGlyph(name)) << name;
}

} // namespace
