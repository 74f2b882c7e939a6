#pragma once

#include "picture16.h"

#include <QImage>
#include <QWidget>

namespace ms::toolkit {

/// The 16 colours as the opaque colour table of an indexed QImage, in the order of Colour.
const QList<QRgb>& colourTable();

/// An image control: shows a 16-colour picture unscaled from its top-left corner, clipped
/// to the control (where the control is larger, the parent's background shows).
///
/// Mouse: reports moves with no button held, and keeps reporting them while the left
/// button pressed on it is held, also outside it; reports a click only for a left press
/// and a left release both on the control.
///
/// Drawing goes through canvas(); the control repaints only the rectangle that changed,
/// the next time events are processed.
///
/// Screen scale: the picture is drawn by nearest neighbour, never smoothed. At a whole-number
/// scale factor each picture pixel becomes a square of factor × factor screen pixels; at a
/// fractional factor the screen pixel whose centre lies at control position p shows the
/// picture pixel that contains p (a centre on the border between two shows the left or upper
/// one), so picture pixels are one or two screen pixels wide and every repaint, whole or
/// partial, shows the same screen pixels. The pointer reports the picture pixel shown under
/// it, by the same rule, so the plate measures the column the user sees under the pointer.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    /// Replaces the whole picture (a load) and repaints the control.
    void setPicture(Picture16 picture);
    const Picture16& picture() const { return picture_; }

    /// The canvas of the current picture. Whatever is drawn through it is repainted at the
    /// next event processing.
    Canvas& canvas() { return canvas_; }

    /// Shows a picture that is not a 16-colour picture (a photograph, the screenshot).
    void setImage(const QImage& image);

    /// Lets the keyboard point at the control's columns. The control then takes the focus by
    /// Tab (a click does not take it); while it has the focus a measuring cursor is painted
    /// over the picture (never into it) around the cursor column. Left and Right (and Up and
    /// Down, as on the scroll bars) move the cursor by one column, Page Up and Page Down by ten,
    /// Home and End to the first and last column; each move, and the focus arriving by the
    /// keyboard, is reported as a pointer move with no button to the cursor column (row: the middle
    /// row). Space, Return and Enter report a click. A pointer move over the control brings the
    /// cursor to the pointer's column.
    void setKeyboardCursor(bool on);
    /// The column of the measuring cursor (0 at the left edge).
    int cursorColumn() const { return cursorColumn_; }
    /// Moves the measuring cursor to a column (clamped to the control) and reports it as a
    /// key that moves it does.
    void pointCursorAt(int column);

    /// Marks a column over the picture (never into it): a dotted yellow and black column with a
    /// small wedge above it, as a prediction's place on the plate. −1: no mark.
    void setMarkColumn(int column);
    int markColumn() const { return markColumn_; }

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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void wrapPicture();
    void scheduleFlush();
    void flushDirty();
    void moveCursorTo(int column);
    void reportCursor();
    QRect cursorRect() const;
    QRect markRect() const;
    /// The control pixel a mouse event points at: the one the screen shows under the pointer,
    /// at every scale factor.
    QPoint pixelAt(const QMouseEvent* event) const;

    Picture16 picture_;
    Canvas canvas_{picture_};
    QImage image_;
    bool flushScheduled_ = false;
    bool leftPressedHere_ = false;
    bool keyboardCursor_ = false;
    int cursorColumn_ = 0;
    int markColumn_ = -1;
};

} // namespace ms::toolkit
