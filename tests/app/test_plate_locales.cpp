// The plate under the user's regional setting: the distance, the mass and a typed distance
// use its decimal separator. ctest runs this program under de_DE, en_US and C; the C locale
// has no regional setting and falls back to the German comma.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "platform.h"

#include <cstdlib>
#include <string>

namespace {

/// The separator the environment asks for: a point for English (US), else the comma.
QChar expectedSeparator() {
    const char* locale = std::getenv("LC_ALL");
    return locale && std::string(locale).rfind("en_US", 0) == 0 ? QLatin1Char('.')
                                                                : QLatin1Char(',');
}

/// A text written with the comma, in the expected separator.
QString local(const char* commaText) {
    return QString::fromUtf8(commaText).replace(QLatin1Char(','), expectedSeparator());
}

/// A text written with the comma, in the separator that the setting does not use.
QString foreign(const char* commaText) {
    return QString::fromUtf8(commaText).replace(
        QLatin1Char(','),
        expectedSeparator() == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','));
}

class PlateLocale : public PlateTest {};

TEST_F(PlateLocale, SeparatorFollowsTheSetting) {
    EXPECT_EQ(QChar::fromLatin1(ms::toolkit::decimalSeparator()), expectedSeparator())
        << "LC_ALL=" << (std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "");
}

TEST_F(PlateLocale, DistanceAndMassUseTheSeparator) {
    hover(1);
    EXPECT_EQ(distance(), local("12,75"));
    measure(282);
    EXPECT_EQ(distance(), "83");
    EXPECT_EQ(massFields(), allFive(local("20,0")));
    setB2(250);
    measure(300);
    EXPECT_EQ(distance(), local("87,5"));
    EXPECT_EQ(massFields(), allFive(local("131,9")));
    EXPECT_TRUE(errors.boxes.isEmpty());
}

TEST_F(PlateLocale, TypedDistanceIsReadInTheSetting) {
    hover(282);
    typeDistance(local("41,5"));
    clickHere(282);
    EXPECT_EQ(massFields(), allFive(local("10,0")));
    EXPECT_TRUE(errors.boxes.isEmpty());
    typeDistance(local("1,25E2"));
    clickHere(282);
    EXPECT_EQ(massFields(), allFive(local("30,2")));
    EXPECT_TRUE(errors.boxes.isEmpty());
}

TEST_F(PlateLocale, TheOtherSeparatorIsNoNumber) {
    hover(282);
    typeDistance(foreign("82,75"));
    clickHere(282);
    EXPECT_EQ(
        errors.boxes,
        QStringList(
            QStringLiteral("'%1' is not a valid floating point value.").arg(foreign("82,75"))));
    EXPECT_EQ(massFields(), allFive(""));
}

} // namespace
