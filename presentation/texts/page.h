#pragma once

#include <string_view>

/// The texts of the browser page's own parts, which a desktop window gets from its frame. UTF-8.
namespace ms::texts::page {

/// What a screen reader calls the close button in the title bar of a window inside the page.
inline constexpr std::string_view kCloseButton = "Schließen";

/// The tooltip of a resizable window's grip at its bottom-right corner, naming the key that
/// sizes the window from the keyboard.
inline constexpr std::string_view kResizeHint = "Größe ändern (Alt+F8)";
/// What a screen reader says while a window is sized from the keyboard: %1 its width and %2 its
/// height in pixels.
inline constexpr std::string_view kSizeNow = "Größe %1 × %2 Pixel";

} // namespace ms::texts::page
