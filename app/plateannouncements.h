#pragma once

#include "ionrun.h"

/// What the plate and the runs say to a screen reader, as notifications (see Announcer):
/// with the plate focused, the distance at each move of the measuring cursor ("82,75 cm") and
/// the mass of each measurement ("gemessene Masse 20,0 u"); Ctrl+Right and Ctrl+Left move the
/// cursor to the next and previous line of the latest run and say it ("Linie 2: 87 cm,
/// 2 Ionen"); the end of every run says how it ended and what each line got. During a run the
/// main window's fields hold their news back until the run's end (FieldNewsDuringRun).
namespace PlateAnnouncements {

/// Connects the main window's plate. Called once the main window exists.
void connectPlate();

/// Says the end of a run of `substance`; `cancelled` when "Abbruch" ended it.
void runEnded(ms::Substance substance, bool cancelled);

} // namespace PlateAnnouncements
