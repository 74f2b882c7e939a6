/*
 * Fills %1 to %9 in one left-to-right pass, copying every other byte as it is.
 */
#include "textfill.h"

#include <cstddef>

namespace ms::presentation {

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            // With two values "%3" is copied unchanged, and "%0" never matches.
            if (index < values.size()) {
                out += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace ms::presentation
