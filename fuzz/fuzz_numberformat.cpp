// The number formats: the input's first eight bytes are the bits of a 64-bit real, the
// ninth chooses the separator and the fixed format's decimals. The general format of a
// finite real reads back as a real written the same way, within fifteen digits of it; a
// fixed-format text that reads back is written the same way again.

#include "bitcast.h"
#include "fuzzcheck.h"
#include "numberformat.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool readsBack(const std::string& text, char separator, double& value) {
    try {
        value = ms::textToReal(text, separator);
        return true;
    } catch (const ms::ConversionError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8)
        return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    const double x = ms::bitCast<double>(bits);
    const std::uint8_t choice = size > 8 ? data[8] : 0;
    const char separator = choice & 1 ? '.' : ',';
    const int decimals = 1 + (choice >> 1 & 1);

    const std::string general = ms::formatGeneral(x, separator);
    double back = 0;
    if (std::isfinite(x)) {
        FUZZ_CHECK(readsBack(general, separator, back));
        FUZZ_CHECK(ms::formatGeneral(back, separator) == general);
        // Half a unit of the fifteenth digit, at most 5E-15 of the value, and the rounding
        // of the decimal text to a 64-bit real, at most 1.2E-16 of it.
        if (std::fabs(x) >= 0x1p-1022)
            FUZZ_CHECK(std::fabs(back - x) <= 5.2e-15 * std::fabs(x));
    } else {
        FUZZ_CHECK(!readsBack(general, separator, back));
    }

    const std::string fixed = ms::formatFixed(x, decimals, separator);
    if (readsBack(fixed, separator, back))
        FUZZ_CHECK(ms::formatFixed(back, decimals, separator) == fixed);
    return 0;
}
