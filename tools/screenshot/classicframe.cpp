/*
 * Composes a screenshot of a client image inside a classic window frame. framedWindow fills a
 * canvas larger by the border on every side plus the title bar, draws a two-pixel raised edge
 * around it, a horizontal gradient bar, the icon, three caption buttons from right to left and the
 * bold white caption, then copies the client image below the bar. raisedEdge and captionButton are
 * helpers that share the gray palette constants.
 */
#include "classicframe.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace screenshot {

namespace {

const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kLight(0xDF, 0xDF, 0xDF);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kCaptionLeft(0x00, 0x00, 0x80);
const QColor kCaptionRight(0x10, 0x84, 0xD0);

/// A raised edge two pixels deep around the rectangle: white and `innerLight` along the
/// top and left, black and gray along the bottom and right.
void raisedEdge(QPainter& p, QRect r, const QColor& outerLight, const QColor& innerLight) {
    // The light lines stop one pixel short of the far corners, so the dark bottom and right lines
    // own the top-right and bottom-left corners.
    const auto edge = [&](QRect e, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(e.topLeft(), e.topRight() - QPoint(1, 0));
        p.drawLine(e.topLeft(), e.bottomLeft() - QPoint(0, 1));
        p.setPen(bottomRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    };
    edge(r, outerLight, Qt::black);
    // The inner ring sits one pixel in: for a 16 × 14 button it spans 14 × 12.
    edge(r.adjusted(1, 1, -1, -1), innerLight, kShadow);
}

enum class Glyph { Minimise, Maximise, Close };

/// A 16 × 14 caption button with its black glyph.
void captionButton(QPainter& p, QPoint at, Glyph glyph) {
    const QRect r(at, QSize(16, 14));
    p.fillRect(r, kFace);
    raisedEdge(p, r, Qt::white, kLight);
    const int x = at.x();
    const int y = at.y();
    switch (glyph) {
    case Glyph::Minimise:
        // A bar 6 px wide and 2 px high near the bottom: columns x + 4 to x + 9, rows y + 9 and y
        // + 10.
        p.fillRect(QRect(x + 4, y + 9, 6, 2), Qt::black);
        break;
    case Glyph::Maximise:
        p.setPen(Qt::black);
        // A stroked QRect covers its size plus the pen width, so this outline spans 9 × 9 px; the
        // line at y + 3 doubles the top edge.
        p.drawRect(QRect(x + 3, y + 2, 8, 8));
        p.drawLine(x + 3, y + 3, x + 11, y + 3);
        break;
    case Glyph::Close:
        // Two diagonals, each two pixels wide.
        for (int i = 0; i < 7; ++i) {
            // Row i has one stroke at x + 4 + i and one at x + 10 − i; at i = 3 both start at x +
            // 7, where the diagonals cross.
            p.fillRect(QRect(x + 4 + i, y + 3 + i, 2, 1), Qt::black);
            p.fillRect(QRect(x + 10 - i, y + 3 + i, 2, 1), Qt::black);
        }
        break;
    }
}

} // namespace

QImage framedWindow(const QImage& client, const QString& caption, const QIcon& icon) {
    // Example: a 100 × 50 client gives a 108 × 77 window, 8 px wider and 27 px taller.
    const QSize outer(client.width() + 2 * kFrameBorder,
                      client.height() + 2 * kFrameBorder + kTitleBar);
    QImage window(outer, QImage::Format_RGB32);
    window.fill(kFace);
    QPainter p(&window);
    // The frame's outer ring uses the face colour and white, unlike the buttons, which use white
    // and kLight.
    raisedEdge(p, window.rect(), kFace, Qt::white);

    // Title bar: 18 rows of caption colour, then one row of the frame's face.
    const QRect bar(kFrameBorder, kFrameBorder, client.width(), kTitleBar - 1);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, kCaptionLeft);
    gradient.setColorAt(1, kCaptionRight);
    p.fillRect(bar, gradient);
    if (!icon.isNull())
        p.drawPixmap(QRect(bar.left() + 2, bar.top() + 1, 16, 16), icon.pixmap(16, 16));
    // Close spans right − 15 to right; maximise starts 18 px further left, leaving a 2-px gap;
    // minimise starts 16 px further, touching maximise.
    const int right = bar.right() - 1;
    captionButton(p, {right - 15, bar.top() + 2}, Glyph::Close);
    captionButton(p, {right - 15 - 18, bar.top() + 2}, Glyph::Maximise);
    captionButton(p, {right - 15 - 18 - 16, bar.top() + 2}, Glyph::Minimise);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box starts after the 16-px icon and a gap, and its width ends 2 px before the
    // minimise button.
    const QRect text(bar.left() + 21, bar.top(), right - 15 - 18 - 16 - 2 - (bar.left() + 21),
                     bar.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);

    // The client goes last, at (4, 23), just below the bar's line of face colour.
    p.drawImage(kFrameBorder, kFrameBorder + kTitleBar, client);
    return window;
}

} // namespace screenshot
