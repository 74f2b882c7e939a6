#include "imagecontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ms::toolkit {

const QList<QRgb>& colourTable() {
    static const QList<QRgb> table = [] {
        QList<QRgb> t;
        for (Rgb rgb : kPalette)
            t.append(qRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        return t;
    }();
    return table;
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_StaticContents);
    // The first pixel that takes a new colour schedules the repaint: drawing that changes
    // nothing (a run's ions mostly follow paths already drawn) costs the event loop nothing.
    canvas_.setChangeListener([this] { scheduleFlush(); });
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

void ImageControl::wrapPicture() {
    if (picture_.isNull()) {
        image_ = QImage();
        return;
    }
    // The QImage shares the picture's memory: drawing on the picture shows at the next paint.
    image_ = QImage(picture_.bits(), picture_.width(), picture_.height(), picture_.stride(),
                    QImage::Format_Indexed8);
    image_.setColorTable(colourTable());
}

void ImageControl::scheduleFlush() {
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QMetaObject::invokeMethod(this, &ImageControl::flushDirty, Qt::QueuedConnection);
}

void ImageControl::flushDirty() {
    flushScheduled_ = false;
    const PixelRect r = canvas_.takeDirty();
    if (!r.isEmpty())
        update(QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)));
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!image_.isNull() && event->rect().intersects(image_.rect())) {
        // The whole picture with the same mapping at every paint, clipped to the region that
        // needs it: a partial repaint shows exactly the screen pixels of a full one. Without
        // smooth transformation the painter scales by nearest neighbour.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (devicePixelRatioF() == 1.0) {
            // Qt hands a picture fill of 96 rows or more to helper threads and waits for them,
            // which costs a repaint more than the fill itself. At this scale the picture maps
            // onto whole screen pixels, so bands of fewer rows, each clipped to its own rows,
            // give the same pixels.
            constexpr int kBandRows = 64;
            for (const QRect& r : event->region())
                for (int top = r.top(); top <= r.bottom(); top += kBandRows) {
                    painter.setClipRect(
                        QRect(r.left(), top, r.width(), std::min(kBandRows, r.bottom() + 1 - top)));
                    painter.drawImage(QPoint(0, 0), image_);
                }
            painter.setClipping(false);
        } else {
            painter.drawImage(QPoint(0, 0), image_);
        }
    }
    if (markColumn_ >= 0) {
        // Dots alternating yellow and black, so the mark shows on the plate and on its lines,
        // under a wedge of five, three and one pixels.
        for (int y = 0; y < height(); ++y)
            painter.fillRect(QRect(markColumn_, y, 1, 1), y % 4 < 2 ? Qt::yellow : Qt::black);
        for (int row = 0; row < 3; ++row)
            painter.fillRect(QRect(markColumn_ - 2 + row, row, 5 - 2 * row, 1), Qt::yellow);
    }
    if (keyboardCursor_ && hasFocus()) {
        // Two dotted white columns on either side of the cursor column, which stays visible.
        const QRect r = cursorRect();
        for (int y = 0; y < height(); y += 2) {
            painter.fillRect(QRect(r.left(), y, 1, 1), Qt::white);
            painter.fillRect(QRect(r.right(), y, 1, 1), Qt::white);
        }
    }
}

void ImageControl::setKeyboardCursor(bool on) {
    keyboardCursor_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update(cursorRect());
}

void ImageControl::setMarkColumn(int column) {
    if (column == markColumn_)
        return;
    if (markColumn_ >= 0)
        update(markRect());
    markColumn_ = column;
    if (markColumn_ >= 0)
        update(markRect());
}

QRect ImageControl::markRect() const {
    return QRect(markColumn_ - 2, 0, 5, height());
}

QRect ImageControl::cursorRect() const {
    return QRect(cursorColumn_ - 1, 0, 3, height());
}

void ImageControl::moveCursorTo(int column) {
    column = std::clamp(column, 0, std::max(0, width() - 1));
    if (column == cursorColumn_)
        return;
    update(cursorRect());
    cursorColumn_ = column;
    update(cursorRect());
}

void ImageControl::pointCursorAt(int column) {
    moveCursorTo(column);
    reportCursor();
}

void ImageControl::reportCursor() {
    emit mouseMoved(Qt::NoButton, Qt::NoModifier, cursorColumn_, height() / 2);
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    if (!keyboardCursor_ || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = std::max(0, width() - 1);
    int target = -1;
    switch (event->key()) {
    // Up and Down move the cursor as they move the window's scroll bars: up to the left, as
    // Page Up does.
    case Qt::Key_Left:
    case Qt::Key_Up:
        target = cursorColumn_ - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target = cursorColumn_ + 1;
        break;
    case Qt::Key_PageUp:
        target = cursorColumn_ - 10;
        break;
    case Qt::Key_PageDown:
        target = cursorColumn_ + 10;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    moveCursorTo(target);
    reportCursor();
}

void ImageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!keyboardCursor_)
        return;
    update(cursorRect());
    // Coming back to the window or from a menu changes nothing; arriving by the keyboard
    // points at the cursor column.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        reportCursor();
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (keyboardCursor_)
        update(cursorRect());
}

QPoint ImageControl::pixelAt(const QMouseEvent* event) const {
    // Qt hands a control its position rounded to whole logical pixels; the window's position
    // keeps the fraction. The pointer on device pixel d lies at d / factor, that pixel's left
    // edge; its centre lies half a device pixel further, inside the picture pixel the screen
    // shows there. A centre on the border between two picture pixels (only at fractional
    // factors) shows the left or upper one, as Qt's nearest-neighbour scaling draws it.
    QPointF position = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    // An event made by a program rather than by the window system may carry the control's own
    // position as its window position; the rounded position is then all there is to go by.
    if ((position - event->position()).manhattanLength() > 1.0)
        position = event->position();
    const qreal half = 0.5 / devicePixelRatioF();
    const auto index = [half](qreal p) {
        return static_cast<int>(std::ceil(p + half - 1e-6)) - 1;
    };
    return QPoint(index(position.x()), index(position.y()));
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        leftPressedHere_ = true;
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = pixelAt(event);
    // Qt keeps sending moves to the control while any button pressed on it is held; outside
    // it only the left button's drag counts.
    if (event->buttons() != Qt::NoButton && !leftPressedHere_ && !rect().contains(p))
        return;
    if (keyboardCursor_ && rect().contains(p))
        moveCursorTo(p.x());
    emit mouseMoved(event->buttons(), event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressedHere = leftPressedHere_;
    leftPressedHere_ = false;
    if (wasPressedHere && rect().contains(pixelAt(event)))
        emit clicked();
}

} // namespace ms::toolkit
