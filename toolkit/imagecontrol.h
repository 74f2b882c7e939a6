#pragma once

#include "picture16.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <span>

namespace ms::toolkit {

/// An image control: shows a 16-colour picture unscaled from its top-left corner, clipped
/// to the control (where the control is larger, the parent's background shows).
///
/// Mouse: reports moves with no button held, and keeps reporting them while the left
/// button pressed on it is held, also outside it; reports a click only for a left press
/// and a left release both on the control.
///
/// Drawing goes through canvas(); the control repaints only the rectangle that changed,
/// the next time events are processed.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    /// Replaces the whole picture (a load) and repaints the control.
    void setPicture(Picture16 picture);
    const Picture16& picture() const { return picture_; }

    /// The canvas of the current picture. Whatever is drawn through it is repainted at the
    /// next event processing.
    Canvas& canvas();

    /// Shows a picture that is not a 16-colour picture (a photograph, the screenshot).
    void setImage(const QImage& image);
    /// Shows a picture given as the bytes of an image file Qt reads (a built-in photograph).
    void setImageFile(std::span<const std::uint8_t> bytes);

signals:
    /// A pointer move, in control pixels (may lie outside the control while dragging).
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    /// A left press and release, both on the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void wrapPicture();
    void flushDirty();

    Picture16 picture_;
    Canvas canvas_{picture_};
    QImage image_;
    bool flushScheduled_ = false;
    bool leftPressedHere_ = false;
};

} // namespace ms::toolkit
