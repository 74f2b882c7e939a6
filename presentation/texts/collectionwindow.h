#pragma once

#include <array>
#include <string_view>

/// Every text of the window "KALMIROX". UTF-8; blanks are part of the texts.
namespace ms::texts::collectionwindow {

inline constexpr std::string_view kCaption = "KALMIROX";
/// The first line ends with a blank, the second with three.
inline constexpr std::array<std::string_view, 2> kCollection = {
    "Die Sammlung KALMIROX besteht aus über 40 ", "Simulationsprogrammen. Mehr darüber unter:   "};
/// The address of the collection's site: plain text, not a link.
inline constexpr std::string_view kAddress = "www.kalmirox.de";

/// What a screen reader says about the controls.
namespace spoken {
inline constexpr std::string_view kCollection = "Sammlung KALMIROX";
inline constexpr std::string_view kAddress = "Internetadresse der Sammlung";
} // namespace spoken

} // namespace ms::texts::collectionwindow
