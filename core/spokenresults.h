#pragma once

#include "massspectrum.h"

#include <optional>
#include <string>
#include <string_view>

/// The results of the experiment as German sentences for a screen reader: numbers as the
/// fields show them (decimal separator of the user's setting, unit after a blank), counts with
/// their noun in the right number ("1 Ion", "4 Ionen").
namespace ms::spoken {

/// The element's name as a sentence says it: "Lithium", "Bor", "Neon", "Magnesium",
/// "Quecksilber".
std::string_view elementName(Substance substance);

/// A distance from the filter exit as the field "cm" shows it, with its unit: "82,75 cm".
std::string distance(double centimetres, char separator);

/// "1 Ion", "137 Ionen", "0 Ionen".
std::string ions(int count);

/// What a measurement says: "gemessene Masse 20,0 u", with the mass as the mass fields show it.
std::string measuredMass(std::string_view massText);

/// One line of a run as the plate's line list says it: "Linie 2: 20,75 cm, 4 Ionen". A line
/// whose ions have not landed yet has no distance: "Linie 3: 0 Ionen".
std::string line(int number, std::optional<double> distanceCm, int count, char separator);

/// The distance of a line from the filter exit, once one of its ions has landed: its landing
/// offset in pixels at 0.25 cm each. cm.
std::optional<double> lineDistance(const RunRecord& record, int lineIndex);

/// The number by which line `lineIndex` (lightest first) of `record` is said: its place among
/// all the substance's lines, or with `countedLinesOnly` (a hidden sample) its place among the
/// lines with an ion, as the hidden sample's evaluation box numbers them, so that no gap in the
/// numbers tells of a line without an ion.
int lineNumber(const RunRecord& record, int lineIndex, bool countedLinesOnly);

/// What the end of a run says: "Lauf beendet" or "Lauf abgebrochen", the ions flown and
/// counted, then every line with its distance and count, lightest first: "Lauf beendet: 200
/// Ionen geflogen, 162 gezählt. Linie 1: 41,5 cm, 137 Ionen. Linie 2: …". With
/// `countedLinesOnly` (a hidden sample) the lines without an ion are left out, as the spectrum
/// window leaves them out, and the others numbered by lineNumber().
std::string runEnd(const RunRecord& record, bool cancelled, char separator,
                   bool countedLinesOnly = false);

/// One sentence for the whole spectrum: "Neon, B2 = 40 mT: 162 Ionen gezählt, drei Linien;
/// die stärkste bei Massenzahl 20 mit 137 Ionen". Before the first run: "Neon: noch kein
/// Lauf"; with nothing counted yet: "Neon, B2 = 40 mT: noch keine Ionen gezählt".
std::string spectrumSummary(const MassSpectrum& spectrum);

/// The same sentence naming the substance `name`, for a sample whose element is not to be
/// told ("Probe X, B2 = 40 mT: 23 Ionen gezählt, zwei Linien; die stärkste bei Massenzahl 7 mit
/// 21 Ionen"). It speaks of the counted lines alone, as the sentence above does: the lines
/// without an ion, whose mass numbers would name the element, are never said.
std::string spectrumSummary(const MassSpectrum& spectrum, std::string_view name);

/// The totals under the spectrum's table as one text: "Ionen gestartet: 200, mit 80000 m/s
/// (gezählt): 162, ohne Spur auf der Photoplatte: 38".
std::string spectrumTotals(const MassSpectrum& spectrum);

} // namespace ms::spoken
