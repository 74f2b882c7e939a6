#pragma once

class MassSpectrumWindow;

/// Makes everything the window "Massenspektrum" paints readable by a screen reader, without
/// changing a pixel: three parts that Tab reaches in turn, each lying over what it reads and
/// painting nothing: the chart, named by a one-sentence summary ("Neon, B2 = 40 mT: 162 Ionen
/// gezählt, drei Linien; die stärkste bei Massenzahl 20 mit 137 Ionen"), the table as an
/// accessible table (a row per line, the painted columns, cell by cell) and the totals under
/// it as text. They follow the run as the painted window does.
void makeSpectrumReadable(MassSpectrumWindow& window);
