#pragma once

#include <array>
#include <string_view>

/// Every text of the window "Info Ionenquelle". UTF-8; blanks are part of the texts.
namespace ms::texts::sourcewindow {

inline constexpr std::string_view kCaption = "Info Ionenquelle";
/// The elements and their isotopes, one line per entry; the blanks that align the columns
/// are part of the lines.
inline constexpr std::array<std::string_view, 24> kElements = {
    "In der Simulation werden folgende Elemente untersucht: ",
    "(es wird angenommen, dass die Ionen einfach positiv geladen sind)",
    "",
    "Litium (Li)     Ordnungszahl: 3    relative Atommasse: 6,941",
    "Li6 - 7,5%          Li7 - 92,5%",
    "",
    "Bor (B)         Ordnungszahl: 5    relative Atommasse: 10,811",
    "B10 - 19,9%      B11 - 80,1%",
    "",
    "Neon (Ne)   Ordnungszahl: 10   relative Atommasse: 20,1797",
    "",
    "Ne20 - 90,48%        Ne21 - 0,27%         Ne22 - 9,25%",
    "",
    "",
    "Magnesium (Mg)     Ordnungszahl: 12     relative Atommasse: 24,305",
    "",
    "Mg24 - 78,99%       Mg25 - 10,00%        Mg26 - 11,01%",
    "",
    "",
    "Quecksilber (Hg)     Ordnungszahl: 80     relative Atommasse: 200,59",
    "",
    "Hg196 - 0,15 %       HG198 - 9,97%         Hg199 - 16,87%",
    "Hg200 - 23,10%      Hg201 - 13,18%        Hg202 - 29,86%     ",
    "Hg204 - 6,87%",
};

/// What a screen reader says about the text.
namespace spoken {
inline constexpr std::string_view kElements = "Elemente und ihre Isotope";
} // namespace spoken

} // namespace ms::texts::sourcewindow
