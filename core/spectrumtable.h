#pragma once

#include "massspectrum.h"

#include <array>
#include <optional>
#include <string>

/// The table of the window "Massenspektrum" as text, cell by cell: the same figures for the
/// painted table and for a screen reader, in the same columns.
namespace ms::spectrumtable {

inline constexpr int kColumns = 7;

/// "Linie", "Massenzahl", "Anzahl", "Anteil", "Natur", "Simulation", "gemessen".
const std::array<std::string, kColumns>& header();

/// The decimals that show `uncertainty` with one significant digit, at least 2 and at most 4.
int decimalsFor(double uncertainty);

/// A count with its uncertainty: "137 ± 4,6"; an empty line just "0", whose share has an
/// upper bound instead.
std::string countText(const SpectrumLine& line, char separator);

/// A share in percent with its uncertainty, one decimal: "(84,6 ± 2,6) %"; an empty line its
/// 95 % upper bound, "< 1,8 %"; "–" while the run has counted no ion.
std::string shareText(const SpectrumLine& line, char separator);

/// A measured mass with its uncertainty, both with decimalsFor(Δm): "m = 21,99 u ± 0,06 u".
std::string massText(double massU, double deltaU, char separator);

/// The measured mass of a line as the table shows it: massText(), followed by the field it was
/// read in where that is not the run's field `runMillitesla` ("m = 40,00 u ± 0,12 u bei
/// 80 mT"), so that a reading after B2 was moved does not pass for one in the run's field.
std::string measuredText(const MeasuredMass& mass, int runMillitesla, char separator);

/// The cells of line `index` (0 for the lightest isotope): "1.Linie", "20", "137 ± 4,6",
/// "(84,6 ± 2,6) %", "90,48 %", "81,0 %" and the measured mass (measuredText() with the field
/// of the line's run) "m = 20,05 u ± 0,05 u" or "nicht gemessen".
std::array<std::string, kColumns> row(const SpectrumLine& line, int index, char separator);

/// The mean atomic mass beside the standard atomic weight: "mittlere Atommasse m = 20,17 u ±
/// 0,05 u, IUPAC: 20,180 u"; before every line with ions is measured: "mittlere Atommasse:
/// erst alle Linien messen, IUPAC: 20,180 u". Without `withStandardWeight` (a hidden sample,
/// which the standard weight would name) the text ends before ", IUPAC".
std::string meanMassText(const MassSpectrum& spectrum, char separator,
                         bool withStandardWeight = true);

} // namespace ms::spectrumtable
