#pragma once

#include <string_view>

/// The texts of the browser page's own parts, which a desktop window gets from its frame. UTF-8.
namespace ms::texts::page {

/// What a screen reader calls the close button in the title bar of a window inside the page.
inline constexpr std::string_view kCloseButton = "Schließen";

} // namespace ms::texts::page
