/*
 * Draws the one-page measurement protocol with any QPainter. paint walks protocol::kParts in
 * order, moving a y cursor down the page as it draws lines of text, the apparatus picture from the
 * results menu, a table whose columns are fitted to the page width, and a chart rendered from a
 * temporary spectrum window; the name and date are then placed a fixed distance above the foot.
 * pdf runs paint into a QPdfWriter at 300 dpi in memory, and print runs it into a QPrinter at the
 * printer's resolution. Millimetres become device pixels through the dpi passed to paint.
 */
#include "protocolpage.h"

#include "massspectrumwindow.h"
#include "resultsmenu.h"
#include "unit1.h"

#include "catalogtext.h"
#include "platform.h"
#include "protocolpagemodel.h"
#include "texts/taskwindow.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <vector>

using ms::toolkit::catalogText;
namespace texts = ms::texts::taskwindow;

namespace {

namespace protocol = ms::presentation::protocolpage;

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

/// The page as the model describes it for the main window as it stands, dated today.
protocol::Page describe(TForm1& form) {
    // The date is read once, so the page carries a single date.
    const QDate today = QDate::currentDate();
    return protocol::describe(form.session(), form.chosenSubstance(), form.model().task,
                              form.ScrollBar1->value(), ms::toolkit::decimalSeparator(),
                              {today.day(), today.month(), today.year()});
}

/// Draws `image` into `target` by nearest neighbour, keeping its proportions; returns the
/// height used.
qreal drawPicture(QPainter& painter, const QImage& image, const QRectF& target) {
    // The smaller ratio makes the image fit both ways: an 800×400 image in a 1600×1000 target
    // scales by min(2, 2.5) = 2 to 1600×800, and 800 is returned.
    const qreal scale = std::min(target.width() / image.width(), target.height() / image.height());
    const QRectF place(target.left(), target.top(), image.width() * scale, image.height() * scale);
    // Nearest neighbour keeps the screen picture's pixels sharp when it is enlarged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(place, image);
    return place.height();
}

} // namespace

namespace ProtocolPage {

void paint(TForm1& form, QPainter& painter, const QRectF& page, int dpi) {
    const auto mm = [dpi](qreal millimetres) {
        // At 300 dpi, 25.4 mm gives 300 px and 3 mm gives about 35.4 px.
        return millimetres * dpi / 25.4;
    };
    const protocol::Page described = describe(form);
    // Null when the form has no ResultsMenu child; the apparatus picture is then left out and
    // takes no space.
    const ResultsMenu* menu = form.findChild<ResultsMenu*>();
    qreal y = page.top();
    const qreal left = page.left();
    const qreal width = page.width();

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPointSizeF(16);
    title.setBold(true);
    QFont heading(title);
    heading.setPointSizeF(11);
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPointSizeF(9);
    // Draws one text line in a box as tall as the font's line height and moves y below it.
    const auto line = [&](const QFont& font, const std::string& text) {
        painter.setFont(font);
        // Metrics for the painter's device give heights in that device's pixels, whatever its
        // resolution.
        const qreal h = QFontMetricsF(font, painter.device()).height();
        painter.drawText(QRectF(left, y, width, h), Qt::AlignLeft | Qt::AlignVCenter, qt(text));
        y += h;
    };

    painter.setPen(Qt::black);
    for (const protocol::Part part : protocol::kParts) {
        switch (part) {
        case protocol::Part::Title:
            line(title, described.title);
            y += mm(1);
            break;
        case protocol::Part::Substance:
            line(body, described.substance);
            y += mm(3);
            break;
        case protocol::Part::Apparatus:
            // The apparatus and plate as they stand, pixel for pixel.
            if (menu)
                y += drawPicture(painter, menu->picture(),
                                 QRectF(left, y, width, mm(protocol::kApparatusHeightMm))) +
                     mm(3);
            break;
        case protocol::Part::TableHeading:
            line(heading, described.tableHeading);
            break;
        case protocol::Part::Table: {
            const auto& rows = described.table;
            painter.setFont(body);
            // Table rows are 1.2 times the body font's line height.
            const qreal h = QFontMetricsF(body, painter.device()).height() * 1.2;
            // Each column as wide as its widest cell (bold in the header), all of them
            // stretched or shrunk to the page's width.
            QFont bold = body;
            bold.setBold(true);
            std::vector<qreal> widths;
            // Rows may have different lengths; widths grows to the longest row, and row 0, the
            // header, is measured bold. Each width gets 3 mm of padding.
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const QFontMetricsF metrics(r == 0 ? bold : body, painter.device());
                if (widths.size() < rows[r].size())
                    widths.resize(rows[r].size(), 0);
                for (std::size_t c = 0; c < rows[r].size(); ++c)
                    widths[c] =
                        std::max(widths[c], metrics.horizontalAdvance(qt(rows[r][c])) + mm(3));
            }
            qreal total = 0;
            for (const qreal w : widths)
                total += w;
            // With no cells the factor stays 1; otherwise, for example, columns totalling 1000 px
            // on a 2000-px page are each doubled.
            const qreal stretch = total > 0 ? width / total : 1;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                painter.setFont(r == 0 ? bold : body);
                qreal x = left;
                for (std::size_t c = 0; c < rows[r].size(); ++c) {
                    const qreal cell = widths[c] * stretch;
                    // 1 mm is kept free at each cell's right edge.
                    painter.drawText(QRectF(x, y, cell - mm(1), h),
                                     Qt::AlignLeft | Qt::AlignVCenter, qt(rows[r][c]));
                    x += cell;
                }
                // A rule below every row, across the full page width.
                painter.drawLine(QPointF(left, y + h), QPointF(left + width, y + h));
                y += h;
            }
            y += mm(3);
            break;
        }
        case protocol::Part::SpectrumHeading:
            line(heading, described.spectrumHeading);
            break;
        case protocol::Part::Spectrum: {
            // The chart as its window draws it when it first opens, naming nothing of a hidden
            // sample.
            MassSpectrumWindow chart(
                form.session(), [&form] { return form.chosenSubstance(); },
                [name = qt(described.spectrum.substanceName)](ms::Substance) { return name; });
            chart.setHiddenSample(described.spectrum.hiddenSample);
            // Twice the window's size with a device pixel ratio of 2, so render draws in the
            // window's own coordinates at double resolution.
            QImage image(chart.size() * 2, QImage::Format_RGB32);
            image.setDevicePixelRatio(2);
            image.fill(Qt::white);
            chart.render(&image);
            // The room left above the space kept below the spectrum, but never less than the
            // minimum height, even if that runs past it.
            const qreal room = std::max<qreal>(mm(protocol::kSpectrumMinimumHeightMm),
                                               page.bottom() - mm(protocol::kBelowSpectrumMm) - y);
            // Smooth scaling here, since the double-resolution chart is usually shrunk or
            // stretched.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // The chart keeps its proportions and fits both the page width and the room.
            const qreal scale = std::min(width / chart.width(), room / chart.height());
            painter.drawImage(QRectF(left, y, chart.width() * scale, chart.height() * scale),
                              image);
            y += chart.height() * scale + mm(2);
            break;
        }
        case protocol::Part::Prediction:
            if (described.prediction)
                line(body, *described.prediction);
            break;
        case protocol::Part::Name:
            // The name and the date at the foot of the page.
            y = page.bottom() - mm(protocol::kFootMm);
            line(heading, described.name);
            y += mm(3);
            break;
        case protocol::Part::Date:
            line(heading, described.date);
            break;
        }
    }
}

QByteArray pdf(TForm1& form, const QPageLayout& layout) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(300);
        writer.setTitle(catalogText(texts::kProtocolTitle));
        writer.setCreator(QStringLiteral("Massenspektrograph"));
        QPainter painter(&writer);
        // Painting starts at the paint rectangle's top-left, so the rectangle is moved to the
        // origin, in pixels at the same 300 dpi.
        paint(form, painter,
              QRectF(writer.pageLayout().paintRectPixels(300))
                  .translated(-writer.pageLayout().paintRectPixels(300).topLeft()),
              300);
    }
    return bytes;
}

bool print(TForm1& form, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Starts at (0, 0) with the printer's page rectangle size in device pixels, matching the
    // printer's resolution passed on.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    paint(form, painter, page, printer.resolution());
    // end() reports whether the painter finished the print job.
    return painter.end();
}

} // namespace ProtocolPage
