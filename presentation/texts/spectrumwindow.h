#pragma once

#include <array>
#include <string_view>

/// Every text of the window "Massenspektrum". UTF-8; blanks are part of the texts. %1, %2, %3
/// stand for the numbers put in when the window paints.
namespace ms::texts::spectrumwindow {

inline constexpr std::string_view kCaption = "Massenspektrum";

/// After the substance's name in the title: the flux density of the run's B2 in mT.
inline constexpr std::string_view kTitleFluxDensity = "      B2 = %1 mT";
/// After the substance's name in the title while the substance has no run.
inline constexpr std::string_view kTitleNoRun = "      noch kein Lauf";

/// The chart's vertical axis: its name and a tick's label (%1 the share in percent).
inline constexpr std::string_view kShareAxis = "Anteil";
inline constexpr std::string_view kShareTick = "%1 %";
/// The chart's horizontal axis.
inline constexpr std::string_view kMassNumberAxis = "Massenzahl";

/// The legend: the counted bars, nature's bars and the rule's line; under it, which
/// uncertainty the error bars show and why: the counted ions share themselves out among the
/// lines, so a line's share spreads binomially from run to run (widened where the rule repeats
/// the previous ion's isotope), and a line without an ion shows how large its share may be.
inline constexpr std::string_view kLegendCounted = "gezählt (Fehlerbalken ±σ)";
inline constexpr std::string_view kLegendErrorBars =
    "±σ: binomiale Streuung des Anteils von Lauf zu Lauf; ohne Ion: obere 95-%-Grenze";
inline constexpr std::string_view kLegendNature = "Natur (IUPAC)";
inline constexpr std::string_view kLegendRule = "Zufallsregel der Simulation";

/// The table's header, one text a column.
inline constexpr std::array<std::string_view, 7> kTableHeader = {
    "Linie", "Massenzahl", "Anzahl", "Anteil", "Natur", "Simulation", "gemessen"};
/// The table's cell in place of a mass not measured.
inline constexpr std::string_view kNotMeasured = "–";

/// The ion numbers below the table: started, at the filter's pass speed, missing the plate.
inline constexpr std::string_view kIonNumbers =
    "Ionen gestartet: %1      mit 80000 m/s (gezählt): %2      ohne Spur auf der Photoplatte: %3";

/// What a screen reader says about the window's parts.
namespace spoken {
inline constexpr std::string_view kTable = "Tabelle der Linien";
inline constexpr std::string_view kTableDescription =
    "Je Linie Massenzahl, Anzahl mit Fehler, Anteil mit Fehler, natürlicher Anteil, Anteil der "
    "Simulation und gemessene Masse";
inline constexpr std::string_view kChartDescription =
    "Balkendiagramm über der Massenzahl: gezählter Anteil jeder Linie mit Fehlerbalken ±σ "
    "(binomiale Streuung des Anteils von Lauf zu Lauf, bei einer Linie ohne Ion die obere "
    "95-%-Grenze), natürlicher Anteil (IUPAC) und Anteil der Zufallsregel der Simulation";
} // namespace spoken

} // namespace ms::texts::spectrumwindow
