#pragma once

#include <QByteArray>
#include <QPageLayout>

class QPainter;
class QPrinter;
class QRectF;
class TForm1;

/// The measurement protocol as one A4 page: a title with the substance (or "Probe X") and the
/// fields, the apparatus and plate as they stand, the results table, the spectrum chart (naming
/// nothing of a hidden sample), the prediction beside
/// its line, and lines for the student's name and the date.
namespace ProtocolPage {

/// Paints the page into `page` (device pixels of `painter`, whose device has `dpi`).
void paint(TForm1& form, QPainter& painter, const QRectF& page, int dpi);

/// The page as a PDF document in memory, laid out by `layout`.
QByteArray pdf(TForm1& form, const QPageLayout& layout);

/// Prints the page; false when the printer did not take it.
bool print(TForm1& form, QPrinter& printer);

} // namespace ProtocolPage
