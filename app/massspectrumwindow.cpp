/*
 * Draws the spectrum chart that the presentation layer lays out. At every paint it takes the
 * session's record of the substance current_ returns now, builds the drawing options (name,
 * decimal separator, hidden sample), asks spectrumchart::draw for primitives at the window's
 * present size, and paints them in order with a visitor that maps inks, rectangles and alignments
 * to Qt. The session watch made in the constructor asks for a repaint while the window is visible,
 * and the destructor removes that watch.
 */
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

namespace chart = ms::presentation::spectrumchart;

// Named inks get the classic palette colours; Grid breaks out of the switch to the colour rgbOf
// gives.
QColor colourOf(chart::Ink ink) {
    switch (ink) {
    case chart::Ink::WindowText:
        return clWindowText;
    case chart::Ink::Counted:
        return clBlue;
    case chart::Ink::Nature:
        return clGreen;
    case chart::Ink::Rule:
        return clRed;
    case chart::Ink::ErrorBar:
        return clBlack;
    case chart::Ink::Grid:
        break;
    }
    return QColor(QRgb(chart::rgbOf(ink)));
}

QRect toQt(const ms::presentation::Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// Anything other than Left or Centre aligns right and anything other than Top or Middle aligns
// bottom; for example, Centre with Middle gives AlignHCenter | AlignVCenter.
int alignmentOf(const chart::Label& l) {
    const int horizontal = l.align == chart::Align::Left     ? Qt::AlignLeft
                           : l.align == chart::Align::Centre ? Qt::AlignHCenter
                                                             : Qt::AlignRight;
    const int vertical = l.valign == chart::VAlign::Top      ? Qt::AlignTop
                         : l.valign == chart::VAlign::Middle ? Qt::AlignVCenter
                                                             : Qt::AlignBottom;
    return horizontal | vertical;
}

/// Draws the primitives in order with the window's font and, for the title, its 13-px font.
class PrimitivePainter {
public:
    PrimitivePainter(QPainter& p, const QFont& normal, const QFont& title)
        : p_(p), normal_(normal), title_(title) {}

    void operator()(const chart::Fill& f) { p_.fillRect(toQt(f.rect), colourOf(f.ink)); }
    void operator()(const chart::Stroke& s) {
        p_.setPen(QPen(colourOf(s.ink), s.width));
        p_.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
    void operator()(const chart::Label& l) {
        p_.setFont(l.font == chart::Font::Title ? title_ : normal_);
        p_.setPen(colourOf(l.ink));
        p_.drawText(toQt(l.box), alignmentOf(l), QString::fromStdString(l.text));
    }

private:
    QPainter& p_;
    // References only: the fonts must outlive the painter, as paintEvent's local fonts do.
    const QFont& normal_;
    const QFont& title_;
};

} // namespace

MassSpectrumWindow::MassSpectrumWindow(ms::presentation::Session& session, SubstanceSource current,
                                       NameSource name, QWidget* parent)
    : QWidget(parent), session_(session), watch_(session.watch([this] {
          // Repainted at the next event processing, showing every change since the last.
          if (isVisible())
              update();
      })),
      current_(std::move(current)), name_(std::move(name)) {
    // The window's child controls come from the presentation layer's row table.
    buildFromRows(this, ms::presentation::kSpectrumWindowRows);
    setMinimumSize(ms::presentation::kSpectrumWindowMinimum.width,
                   ms::presentation::kSpectrumWindowMinimum.height);
}

MassSpectrumWindow::~MassSpectrumWindow() {
    // Without this the session would keep calling a lambda that captures a destroyed window.
    session_.unwatch(watch_);
}

ms::MassSpectrum MassSpectrumWindow::spectrum() const {
    // Computed afresh at each call, so it follows the run and any change of the current substance.
    return ms::massSpectrum(session_.record(current_()));
}

ms::presentation::spectrumchart::Options MassSpectrumWindow::options() const {
    chart::Options o;
    o.substanceName = name_(current_()).toStdString();
    o.separator = decimalSeparator();
    o.hiddenSample = hiddenSample_;
    return o;
}

void MassSpectrumWindow::setHiddenSample(bool hidden) {
    hiddenSample_ = hidden;
    // The change shows at the next paint.
    update();
}

QFont MassSpectrumWindow::titleFont() const {
    QFont title = font();
    // A pixel size, so the title is 13 px whatever point size the window's font has.
    title.setPixelSize(13);
    return title;
}

std::vector<chart::Primitive> MassSpectrumWindow::primitives() const {
    const QFont title = titleFont();
    const QFont normal = font();
    // Measures with the same font that painting uses, in a 400-px-wide box one chart line tall, so
    // the layout's widths match the drawn text.
    const auto textWidth = [&](std::string_view text, chart::Font f) {
        const QFontMetrics metrics(f == chart::Font::Title ? title : normal);
        return metrics
            .boundingRect(QRect(0, 0, 400, chart::kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
            .width();
    };
    // Laid out for the window's size at this moment; a resize leads to a new layout at the next
    // paint.
    return chart::draw(spectrum(), options(), width(), height(), textWidth);
}

void MassSpectrumWindow::paintEvent(QPaintEvent*) {
    const QFont title = titleFont();
    // Both fonts live in this scope for as long as the painter that refers to them.
    const QFont normal = font();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    PrimitivePainter painter(p, normal, title);
    // std::visit calls the operator() that matches each primitive's kind, in drawing order.
    for (const chart::Primitive& primitive : primitives())
        std::visit(painter, primitive);
}
