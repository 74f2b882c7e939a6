#include "massspectrumwindow.h"

#include "buildfromrows.h"

#include "spectrumwindowrows.h"
#include "texts/spectrumwindow.h"

#include "catalogtext.h"
#include "classiccolours.h"
#include "controls.h"
#include "numberformat.h"
#include "platform.h"
#include "spectrumtable.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace ms::toolkit;
namespace texts = ms::texts::spectrumwindow;

namespace {

/// Colours of the chart: the counted ions, nature's share, the share of the run's rule.
const QColor kCountedColour = clBlue;
const QColor kNatureColour = clGreen;
const QColor kRuleColour = clRed;

/// Layout of the window, in pixels at 96 dpi.
constexpr int kMargin = 8;
constexpr int kLineHeight = 16;
constexpr int kAxisLabelWidth = 40;

/// Height below the chart: the legend, the table's header and rows, the ion numbers.
int heightBelowChart(const ms::MassSpectrum& s) {
    return kLineHeight * (4 + static_cast<int>(s.lines.size())) + 28;
}

/// The top of the share axis in percent: a multiple of 10 above every bar and error bar.
int axisTop(const ms::MassSpectrum& s) {
    double highest = 0;
    for (const ms::SpectrumLine& l : s.lines)
        highest = std::max({highest, l.share + l.shareError, l.naturalShare, l.drawnShare});
    const int top = static_cast<int>(std::ceil(highest * 100 / 10 - 1e-9)) * 10;
    return std::clamp(top, 10, 100);
}

/// Draws the bar chart into `area`: one slot per mass number from the lightest to the
/// heaviest isotope, so that mass numbers without an isotope show as gaps.
void drawChart(QPainter& p, const QRect& area, const ms::MassSpectrum& s) {
    const int top = axisTop(s);
    const int tickStep = top <= 50 ? 10 : 20;
    const QRect plot = area.adjusted(kAxisLabelWidth, kLineHeight + 10, 0, -2 * kLineHeight - 4);
    const auto yOf = [&](double share) {
        return plot.bottom() - static_cast<int>(std::lround(share * 100 / top * plot.height()));
    };

    p.setPen(clWindowText);
    for (int t = 0; t <= top; t += tickStep) {
        const int y = yOf(t / 100.0);
        p.setPen(QColor(0xA0, 0xB8, 0xA0));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(clWindowText);
        p.drawText(QRect(area.left(), y - kLineHeight / 2, kAxisLabelWidth - 6, kLineHeight),
                   Qt::AlignRight | Qt::AlignVCenter, catalogText(texts::kShareTick).arg(t));
    }
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawText(QRect(area.left(), area.top(), area.width(), kLineHeight),
               Qt::AlignLeft | Qt::AlignTop, catalogText(texts::kShareAxis));

    const int first = s.lines.front().massNumber;
    const int slotCount = s.lines.back().massNumber - first + 1;
    const double slotWidth = static_cast<double>(plot.width()) / slotCount;
    const int barWidth = std::max(4, static_cast<int>(slotWidth * 0.3));
    for (const ms::SpectrumLine& l : s.lines) {
        const int centre = plot.left() + static_cast<int>((l.massNumber - first + 0.5) * slotWidth);
        // The counted share, left of the slot's centre, with its error bar.
        const QRect counted(QPoint(centre - barWidth - 1, yOf(l.share)),
                            QPoint(centre - 2, plot.bottom()));
        p.fillRect(counted, kCountedColour);
        if (l.count > 0) {
            const int x = counted.center().x();
            const int high = yOf(l.share + l.shareError);
            const int low = yOf(std::max(0.0, l.share - l.shareError));
            p.setPen(QPen(clBlack, 1));
            p.drawLine(x, high, x, low);
            p.drawLine(x - 3, high, x + 3, high);
            p.drawLine(x - 3, low, x + 3, low);
        }
        // The count above its bar, clear of the error bar and of the rule's line.
        const int labelBottom = std::min(yOf(l.share + l.shareError), yOf(l.drawnShare) - 1);
        p.setPen(kCountedColour);
        p.drawText(QRect(counted.left() - 20, labelBottom - kLineHeight - 1, counted.width() + 40,
                         kLineHeight),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::number(l.count));
        // Nature's share, right of the centre.
        const QRect natural(QPoint(centre + 1, yOf(l.naturalShare)),
                            QPoint(centre + barWidth, plot.bottom()));
        p.fillRect(natural, kNatureColour);
        // The share of the run's rule, a line across both bars.
        const int ruleY = yOf(l.drawnShare);
        p.setPen(QPen(kRuleColour, 2));
        p.drawLine(counted.left() - 3, ruleY, natural.right() + 3, ruleY);
        p.setPen(clWindowText);
        p.drawText(QRect(centre - 30, plot.bottom() + 3, 60, kLineHeight), Qt::AlignHCenter,
                   QString::number(l.massNumber));
    }
    p.drawText(QRect(plot.left(), plot.bottom() + 3 + kLineHeight, plot.width(), kLineHeight),
               Qt::AlignRight, catalogText(texts::kMassNumberAxis));
}

/// The legend: a sample of each colour with its meaning.
void drawLegend(QPainter& p, int left, int y) {
    struct Entry {
        QColor colour;
        bool line;
        QString text;
    };
    const Entry entries[] = {
        {kCountedColour, false, catalogText(texts::kLegendCounted)},
        {kNatureColour, false, catalogText(texts::kLegendNature)},
        {kRuleColour, true, catalogText(texts::kLegendRule)},
    };
    int x = left;
    for (const Entry& e : entries) {
        if (e.line) {
            p.setPen(QPen(e.colour, 2));
            p.drawLine(x, y + kLineHeight / 2, x + 12, y + kLineHeight / 2);
        } else {
            p.fillRect(QRect(x, y + 3, 12, 10), e.colour);
        }
        p.setPen(clWindowText);
        const QRect text(x + 16, y, 400, kLineHeight);
        QRect used;
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, e.text, &used);
        x = used.right() + 16;
    }
}

/// The table: one row per line with its count, the shares and the measured mass.
void drawTable(QPainter& p, int left, int width, int y, const ms::MassSpectrum& s) {
    const double columns[] = {0, 0.10, 0.25, 0.39, 0.59, 0.71, 0.86};
    QStringList header;
    for (const std::string_view cell : texts::kTableHeader)
        header << catalogText(cell);
    const auto row = [&](const QStringList& cells, int top) {
        for (int i = 0; i < cells.size(); ++i) {
            const int x = left + static_cast<int>(columns[i] * width);
            p.drawText(QRect(x, top, width, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       cells[i]);
        }
    };
    p.setPen(clWindowText);
    row(header, y);
    p.drawLine(left, y + kLineHeight, left + width, y + kLineHeight);
    int line = 0;
    for (const ms::SpectrumLine& l : s.lines) {
        y += kLineHeight;
        QStringList cells;
        for (const std::string& cell : ms::spectrumtable::row(l, line++, decimalSeparator()))
            cells << QString::fromStdString(cell);
        if (!l.measuredMass)
            cells.back() = catalogText(texts::kNotMeasured);
        row(cells, y);
    }
}

} // namespace

MassSpectrumWindow::MassSpectrumWindow(ms::presentation::Session& session, SubstanceSource current,
                                       NameSource name, QWidget* parent)
    : QWidget(parent), session_(session), watch_(session.watch([this] {
          // Repainted at the next event processing, showing every change since the last.
          if (isVisible())
              update();
      })),
      current_(std::move(current)), name_(std::move(name)) {
    buildFromRows(this, ms::presentation::kSpectrumWindowRows);
    setMinimumSize(ms::presentation::kSpectrumWindowMinimum.width,
                   ms::presentation::kSpectrumWindowMinimum.height);
}

MassSpectrumWindow::~MassSpectrumWindow() {
    session_.unwatch(watch_);
}

ms::MassSpectrum MassSpectrumWindow::spectrum() const {
    return ms::massSpectrum(session_.record(current_()));
}

void MassSpectrumWindow::paintEvent(QPaintEvent*) {
    const ms::MassSpectrum s = spectrum();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);

    QString title = name_(s.substance);
    if (s.hasRun)
        title += catalogText(texts::kTitleFluxDensity).arg(s.b2Millitesla);
    else
        title += catalogText(texts::kTitleNoRun);
    QFont big = font();
    big.setPixelSize(13);
    p.setFont(big);
    p.setPen(clWindowText);
    p.drawText(QRect(area.left(), area.top(), area.width(), kLineHeight + 2),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(font());

    const int chartTop = area.top() + kLineHeight + 6;
    const QRect chart(area.left(), chartTop, area.width(),
                      area.bottom() - chartTop - heightBelowChart(s) + 1);
    drawChart(p, chart, s);

    int y = chart.bottom() + 6;
    drawLegend(p, area.left(), y);
    y += kLineHeight + 8;
    drawTable(p, area.left(), area.width(), y, s);
    y += kLineHeight * (static_cast<int>(s.lines.size()) + 1) + 6;
    p.drawText(QRect(area.left(), y, area.width(), kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               catalogText(texts::kIonNumbers)
                   .arg(s.ionsFlown)
                   .arg(s.ionsAtPassSpeed)
                   .arg(s.ionsMissingPlate));
}
