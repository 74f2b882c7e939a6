#include "markers.h"

#include <QFont>
#include <QPainter>

namespace screenshot {

namespace {

/// The digit's black pixels, cropped to their bounding box (white elsewhere).
QImage digitInk(int digit, int pixelHeight) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    QImage canvas(2 * pixelHeight, 2 * pixelHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(canvas.rect(), Qt::AlignCenter, QString::number(digit));
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return canvas.copy(ink);
}

} // namespace

void paintNumberedOval(QImage& image, const QRect& box, int digit) {
    // Centre and half axes of the inscribed ellipse, in pixel units; pixel (x, y) covers
    // x .. x + 1, so its centre is at x + 0.5.
    const double cx = box.left() + box.width() / 2.0;
    const double cy = box.top() + box.height() / 2.0;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const double dx = (x + 0.5 - cx) / a;
            const double dy = (y + 0.5 - cy) / b;
            if (dx * dx + dy * dy <= 1.0)
                image.setPixel(x, y, qRgb(255, 255, 255));
        }

    // The digit about three fifths of the oval's height, its ink centred.
    const QImage ink = digitInk(digit, box.height() * 3 / 5 + 2);
    const int left = box.left() + (box.width() - ink.width()) / 2;
    const int top = box.top() + (box.height() - ink.height()) / 2;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (ink.pixel(x, y) != qRgb(255, 255, 255))
                image.setPixel(left + x, top + y, qRgb(0, 0, 0));
}

} // namespace screenshot
