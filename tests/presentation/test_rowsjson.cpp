// The rows as JSON, as the end-to-end harness reads them: texts keep every character, and
// every window and control is there with its place.

#include "rowsjson.h"
#include "windowrows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ms::presentation::jsonString;

TEST(RowsJson, StringsEscapeWhatJsonForbidsAndKeepEverythingElse) {
    struct Case {
        const char* what;
        std::string_view text;
        std::string_view json;
    };
    const Case cases[] = {
        {"plain", "Abbruch", "\"Abbruch\""},
        {"blanks kept", "     Neon (Ne)", "\"     Neon (Ne)\""},
        {"quote", "Unter 'Info Filter' \"x\"", "\"Unter 'Info Filter' \\\"x\\\"\""},
        {"backslash", "a\\b", "\"a\\\\b\""},
        {"line break", "a\nb", "\"a\\nb\""},
        {"control character", "a\x01z", "\"a\\u0001z\""},
        {"UTF-8 as it is", "Austrittsöffnung e·E", "\"Austrittsöffnung e·E\""},
        {"empty", "", "\"\""},
    };
    // The case's label, streamed after the expectation, names the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(jsonString(c.text), c.json) << c.what;
}

TEST(RowsJson, EveryWindowAndControlIsListedWithItsPlace) {
    // The test searches the serialised text for substrings instead of parsing it, so it depends on
    // the exact ", " and ": " spacing and on the key order that rowsAsJson writes.
    const std::string json = ms::presentation::rowsAsJson(ms::presentation::allWindowRows());
    for (const ms::presentation::WindowRows* window : ms::presentation::allWindowRows()) {
        EXPECT_NE(json.find("{\"name\": " + jsonString(window->name) +
                            ", \"caption\": " + jsonString(window->caption)),
                  std::string::npos)
            << window->name;
        for (const ms::presentation::ControlRow& row : window->controls) {
            // A place is written as a bracketed array of left, top, width and height, for example
            // [8, 43, 759, 595].
            const std::string place =
                "[" + std::to_string(row.place.left) + ", " + std::to_string(row.place.top) + ", " +
                std::to_string(row.place.width) + ", " + std::to_string(row.place.height) + "]";
            // Name, parent and place must stand next to each other in this order, but the search
            // covers the whole text and not only this window's entry.
            EXPECT_NE(json.find("\"name\": " + jsonString(row.name) + ", \"parent\": " +
                                jsonString(row.parent) + ", \"place\": " + place),
                      std::string::npos)
                << window->name << "." << row.name;
        }
    }
}

} // namespace
