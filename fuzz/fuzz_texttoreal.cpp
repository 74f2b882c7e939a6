// Text to real: any text either reads as a finite real or raises the conversion error with
// the text in its message; and the separator is the only thing that tells the two regional
// notations apart.

#include "fuzzcheck.h"
#include "numberformat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::optional<double> read(const std::string& text, char separator) {
    try {
        return ms::textToReal(text, separator);
    } catch (const ms::ConversionError& e) {
        FUZZ_CHECK(e.text() == text);
        // The message is a C string: it ends at a zero byte of the text.
        const std::string message = "'" + text + "' is not a valid floating point value";
        FUZZ_CHECK(std::string(e.what()) == message.c_str());
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> comma = read(text, ',');
    if (comma)
        FUZZ_CHECK(std::isfinite(*comma));

    // The same text with every comma written as a point reads the same under a point, as
    // long as it had no point of its own.
    if (text.find('.') == std::string::npos) {
        std::string pointText = text;
        for (char& c : pointText)
            if (c == ',')
                c = '.';
        const std::optional<double> point = read(pointText, '.');
        FUZZ_CHECK(comma.has_value() == point.has_value());
        if (comma)
            FUZZ_CHECK(std::signbit(*comma) == std::signbit(*point) && *comma == *point);
    }
    return 0;
}
