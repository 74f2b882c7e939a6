#include "protocolpage.h"

#include "massspectrumwindow.h"
#include "resultsmenu.h"
#include "unit1.h"

#include "catalogtext.h"
#include "platform.h"
#include "texts/taskwindow.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <vector>

using ms::toolkit::catalogText;
namespace texts = ms::texts::taskwindow;

namespace {

/// The program's name of the chosen substance, "Probe X" while hidden.
QString substanceName(TForm1& form) {
    const QAbstractButton* item = form.RadioGroup1->item(form.RadioGroup1->itemIndex());
    return item ? item->text() : QString();
}

/// Draws `image` into `target` by nearest neighbour, keeping its proportions; returns the
/// height used.
qreal drawPicture(QPainter& painter, const QImage& image, const QRectF& target) {
    const qreal scale = std::min(target.width() / image.width(), target.height() / image.height());
    const QRectF place(target.left(), target.top(), image.width() * scale, image.height() * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(place, image);
    return place.height();
}

} // namespace

namespace ProtocolPage {

void paint(TForm1& form, QPainter& painter, const QRectF& page, int dpi) {
    const auto mm = [dpi](qreal millimetres) {
        return millimetres * dpi / 25.4;
    };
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
    const auto line = [&](const QFont& font, const QString& text) {
        painter.setFont(font);
        const qreal h = QFontMetricsF(font, painter.device()).height();
        painter.drawText(QRectF(left, y, width, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += h;
    };

    painter.setPen(Qt::black);
    line(title, catalogText(texts::kProtocolTitle));
    y += mm(1);
    line(body, catalogText(texts::kProtocolSubstance)
                   .arg(substanceName(form), QString::number(form.ScrollBar1->value())));
    y += mm(3);

    // The apparatus and plate as they stand, pixel for pixel.
    if (menu)
        y += drawPicture(painter, menu->picture(), QRectF(left, y, width, mm(95))) + mm(3);

    // The results table, one row per line.
    line(heading, catalogText(texts::kProtocolTable));
    if (menu) {
        const QStringList rows = menu->resultsTable().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        painter.setFont(body);
        const qreal h = QFontMetricsF(body, painter.device()).height() * 1.2;
        // Each column as wide as its widest cell (bold in the header), all of them stretched
        // or shrunk to the page's width.
        QFont bold = body;
        bold.setBold(true);
        std::vector<qreal> widths;
        for (int r = 0; r < rows.size(); ++r) {
            const QFontMetricsF metrics(r == 0 ? bold : body, painter.device());
            const QStringList cells = rows[r].split(QLatin1Char('\t'));
            if (widths.size() < static_cast<std::size_t>(cells.size()))
                widths.resize(static_cast<std::size_t>(cells.size()), 0);
            for (int c = 0; c < cells.size(); ++c)
                widths[static_cast<std::size_t>(c)] =
                    std::max(widths[static_cast<std::size_t>(c)],
                             metrics.horizontalAdvance(cells[c]) + mm(3));
        }
        qreal total = 0;
        for (const qreal w : widths)
            total += w;
        const qreal stretch = total > 0 ? width / total : 1;
        for (int r = 0; r < rows.size() && r < 24; ++r) {
            const QStringList cells = rows[r].split(QLatin1Char('\t'));
            painter.setFont(r == 0 ? bold : body);
            qreal x = left;
            for (int c = 0; c < cells.size(); ++c) {
                const qreal cell = widths[static_cast<std::size_t>(c)] * stretch;
                painter.drawText(QRectF(x, y, cell - mm(1), h), Qt::AlignLeft | Qt::AlignVCenter,
                                 cells[c]);
                x += cell;
            }
            painter.drawLine(QPointF(left, y + h), QPointF(left + width, y + h));
            y += h;
        }
    }
    y += mm(3);

    // The spectrum chart, as its window draws it, naming nothing of a hidden sample.
    {
        line(heading, catalogText(texts::kProtocolSpectrum));
        MassSpectrumWindow chart(
            form.session(), [&form] { return form.chosenSubstance(); },
            [&form](ms::Substance) { return substanceName(form); });
        chart.setHiddenSample(form.model().task.hidesSample());
        QImage image(chart.size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        chart.render(&image);
        const qreal bottomRoom = mm(22);
        const qreal room = std::max<qreal>(mm(30), page.bottom() - bottomRoom - y);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const qreal scale = std::min(width / chart.width(), room / chart.height());
        painter.drawImage(QRectF(left, y, chart.width() * scale, chart.height() * scale), image);
        y += chart.height() * scale + mm(2);
    }

    const std::string compared = form.model().task.comparePrediction(
        form.session().record(form.chosenSubstance()), ms::toolkit::decimalSeparator());
    if (!compared.empty())
        line(body, catalogText(texts::kProtocolPrediction).arg(QString::fromStdString(compared)));

    // The name and the date at the foot of the page.
    y = page.bottom() - mm(14);
    line(heading, catalogText(texts::kProtocolName));
    y += mm(3);
    line(heading, catalogText(texts::kProtocolDate)
                      .arg(QLocale(QLocale::German)
                               .toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy"))));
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
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    paint(form, painter, page, printer.resolution());
    return painter.end();
}

} // namespace ProtocolPage
