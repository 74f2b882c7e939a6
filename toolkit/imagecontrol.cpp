#include "imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

namespace ms::toolkit {

namespace {

QList<QRgb> paletteTable() {
    QList<QRgb> table;
    for (Rgb rgb : kPalette)
        table.append(qRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    return table;
}

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_StaticContents);
}

void ImageControl::setPicture(Picture16 picture) {
    picture_ = std::move(picture);
    canvas_.takeDirty();
    wrapPicture();
    update();
}

void ImageControl::setImage(const QImage& image) {
    picture_ = Picture16();
    image_ = image;
    update();
}

void ImageControl::setImageFile(std::span<const std::uint8_t> bytes) {
    setImage(QImage::fromData(bytes.data(), static_cast<int>(bytes.size())));
}

void ImageControl::wrapPicture() {
    if (picture_.isNull()) {
        image_ = QImage();
        return;
    }
    // The QImage shares the picture's memory: drawing on the picture shows at the next paint.
    image_ = QImage(picture_.bits(), picture_.width(), picture_.height(), picture_.stride(),
                    QImage::Format_Indexed8);
    static const QList<QRgb> table = paletteTable();
    image_.setColorTable(table);
}

Canvas& ImageControl::canvas() {
    if (!flushScheduled_) {
        flushScheduled_ = true;
        QMetaObject::invokeMethod(this, &ImageControl::flushDirty, Qt::QueuedConnection);
    }
    return canvas_;
}

void ImageControl::flushDirty() {
    flushScheduled_ = false;
    const PixelRect r = canvas_.takeDirty();
    if (!r.isEmpty())
        update(QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)));
}

void ImageControl::paintEvent(QPaintEvent* event) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    const QRect r = event->rect() & image_.rect();
    if (!r.isEmpty())
        painter.drawImage(r, image_, r);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        leftPressedHere_ = true;
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Qt keeps sending moves to the control while any button pressed on it is held; outside
    // it only the left button's drag counts.
    if (event->buttons() != Qt::NoButton && !leftPressedHere_ && !rect().contains(p))
        return;
    emit mouseMoved(event->buttons(), event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressedHere = leftPressedHere_;
    leftPressedHere_ = false;
    if (wasPressedHere && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace ms::toolkit
