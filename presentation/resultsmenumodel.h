#pragma once

#include "session.h"

#include "ionrun.h"
#include "picture16.h"

#include <cstdint>
#include <optional>
#include <string>

/// What the main window's results menu makes, without a front end: the results table that
/// "Ergebnisse kopieren" puts on the clipboard and the picture that "Bild speichern …" saves.
namespace ms::presentation::resultsmenu {

/// The results as tab-separated rows under a German header (ms::resultsTableHeader), in the
/// order of the substance box: the `current` substance and every other that has had a run,
/// each under its item's text ("Neon (Ne)"). A hidden sample lists its own counted or measured
/// lines alone, under "Probe X": another substance's rows or an empty line's mass number would tell
/// which it is. Numbers with `separator`.
std::string resultsTable(const Session& session, Substance current, bool hiddenSample,
                         char separator);

/// The results of every substance that has had a run as a CSV file for a spreadsheet in the
/// German setting (ms::resultscsv), under a header with the `current` substance's item text,
/// B2 in millitesla, the filter's fields, the `date` as the user's calendar shows it and the
/// task's `seed` where one made the runs. A hidden sample's file holds its own lines alone,
/// under "Probe X".
std::string resultsCsv(const Session& session, Substance current, int b2Millitesla,
                       std::string date, std::optional<std::uint64_t> seed, bool hiddenSample);

/// The apparatus picture with the plate laid over it, its top-left corner at column
/// `plateLeft` and row `plateTop` of the apparatus picture, pixel for pixel: the picture of
/// the apparatus as the main window shows it. Pixels.
Picture16 apparatusWithPlate(const Picture16& apparatus, const Picture16& plate, int plateLeft,
                             int plateTop);

} // namespace ms::presentation::resultsmenu
