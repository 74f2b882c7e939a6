#pragma once

#include <array>
#include <string_view>

/// Every text of the window "Info Filter" and what a screen reader says about its controls.
/// UTF-8; blanks are part of the texts.
namespace ms::texts::filterwindow {

inline constexpr std::string_view kCaption = "Info Filter";
/// The explanation above the picture; every line but the seventh and the last ends in a
/// blank, and the fifth holds three middle dots.
inline constexpr std::array<std::string_view, 10> kExplanation = {
    "Ein Geschwindkeitsfilter besteht aus einem Kondensator, in dem ",
    "ein Magnetfeld wirkt, dessen Feldlinien senkrecht auf den ",
    "Feldlinien des el. Feldes stehen. Keine Kraft wirkt auf ein ",
    "geladenes Teilchen, wenn die el.Kraft gleich der Lorentzkraft ",
    "ist:   e·E=e·B·v;  d.h. Teilchen mit der Geschwindigkeit v=E/B ",
    "durchfliegen das Filter unabgelenkt - unabhängig von ihrer ",
    "Masse.",
    "Das Filter im Massenspektrograph ist so dimensioniert, dass ",
    "Teilchen mit der Geschwindigkeit v= 100/0.00125 =80000m/s ",
    "das Filter unabgelenkt durchfliegen.",
};

inline constexpr std::string_view kFieldStrength = "Feldstärke E:";
inline constexpr std::string_view kFluxDensity = "Magnetfeld B:";
inline constexpr std::string_view kSpeed = "Geschwindigkeit v:";
inline constexpr std::string_view kMassNumber = "Anzahl Nukleonen:";
/// The fixed texts either side of the mass number in the ion source box.
inline constexpr std::string_view kMassPrefix = "m=";
inline constexpr std::string_view kMassSuffix = "Nukl.";

/// What a screen reader says about the controls.
namespace spoken {
inline constexpr std::string_view kPicture = "Geschwindigkeitsfilter";
inline constexpr std::string_view kPictureDescription =
    "Kondensator mit gekreuztem Magnetfeld über der Ionenquelle; die Bahn des Ions ist blau "
    "eingezeichnet";
inline constexpr std::string_view kExplanation = "Erklärung des Geschwindigkeitsfilters";
inline constexpr std::string_view kFieldStrength = "Feldstärke E";
inline constexpr std::string_view kFieldStrengthDescription =
    "Elektrische Feldstärke in V/m, 0 bis 400";
inline constexpr std::string_view kFluxDensity = "Magnetfeld B";
inline constexpr std::string_view kFluxDensityDescription =
    "Magnetische Flussdichte in Hundertstel Millitesla, 0 bis 300 (0 bis 3 mT)";
inline constexpr std::string_view kSpeed = "Geschwindigkeit v";
inline constexpr std::string_view kSpeedDescription =
    "Geschwindigkeit des Ions in 1000 m/s, 10 bis 150";
inline constexpr std::string_view kMassNumber = "Anzahl Nukleonen";
inline constexpr std::string_view kMassNumberDescription = "Massenzahl des Ions, 1 bis 200";
inline constexpr std::string_view kFieldStrengthValue = "Feldstärke E in V/m";
inline constexpr std::string_view kFluxDensityValue = "Magnetfeld B in mT";
inline constexpr std::string_view kSpeedValue = "Geschwindigkeit v in 1000 m/s";
inline constexpr std::string_view kMassPrefix = "Beschriftung m=";
inline constexpr std::string_view kMassSuffix = "Beschriftung Nukl.";
} // namespace spoken

} // namespace ms::texts::filterwindow
