#pragma once

#include "massspectrum.h"

#include <array>
#include <string>

/// The table of the window "Massenspektrum" as text, cell by cell, for a screen reader: the
/// same figures as the painted table, in the same columns.
namespace ms::spectrumtable {

inline constexpr int kColumns = 7;

/// "Linie", "Massenzahl", "Anzahl", "Anteil", "Natur", "Simulation", "gemessen".
const std::array<std::string, kColumns>& header();

/// The cells of line `index` (0 for the lightest isotope): "1.Linie", "20", "137 ± 11,7",
/// "84,6 % ± 7,2", "90,48 %", "81,0 %" and the measured mass "20,0 u" or "nicht gemessen".
std::array<std::string, kColumns> row(const SpectrumLine& line, int index, char separator);

} // namespace ms::spectrumtable
