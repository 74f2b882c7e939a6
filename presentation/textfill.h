#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ms::presentation {

/// A catalogue text with its place holders filled: %1 by the first value, %2 by the second and
/// so on (up to %9). A place holder without a value stays as it is; a value is never searched
/// for place holders itself.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace ms::presentation
