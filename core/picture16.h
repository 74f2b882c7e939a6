#pragma once

#include "palette.h"
#include "pixelrect.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ms {

/// A width × height picture of palette indices (16-colour palette, see palette.h).
///
/// Rows are stored top-down, each padded to a multiple of 4 bytes, so that a QImage of
/// Format_Indexed8 can wrap the same memory without copying. Pixel (0, 0) is the top-left
/// pixel; x grows to the right, y downward.
class Picture16 {
public:
    Picture16() = default;
    Picture16(int width, int height, Colour fill = Colour::Black);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Bytes from one row to the next (width rounded up to a multiple of 4).
    int stride() const { return stride_; }
    bool isNull() const { return width_ == 0 || height_ == 0; }
    bool contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }

    /// The colour at (x, y); the caller keeps (x, y) inside the picture.
    Colour pixel(int x, int y) const { return static_cast<Colour>(bits_[index(x, y)]); }
    /// Sets one pixel; a point outside the picture is ignored.
    void setPixel(int x, int y, Colour c) {
        if (contains(x, y))
            bits_[index(x, y)] = static_cast<std::uint8_t>(c);
    }
    /// Fills the rectangle x0..x1, y0..y1 (both ends included), clipped to the picture.
    void fillRect(int x0, int y0, int x1, int y1, Colour c);
    void fill(Colour c) { fillRect(0, 0, width_ - 1, height_ - 1, c); }

    std::uint8_t* bits() { return bits_.data(); }
    const std::uint8_t* bits() const { return bits_.data(); }

    friend bool operator==(const Picture16&, const Picture16&) = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> bits_;
};

/// Draws onto a Picture16 with a pen, as a classic canvas does: pen colour, pen width,
/// move-to, line-to and single pixels, all clipped to the picture.
///
/// Line-to draws every pixel of the segment from the pen position to the end point,
/// both ends included, and leaves the pen at the end point. A segment whose ends are the
/// same pixel, or which lies wholly outside the picture, costs a comparison and nothing
/// more. The canvas remembers the rectangle it changed, so that a window repaints only that,
/// and tells a listener when that rectangle stops being empty, so that the window knows when
/// to repaint.
class Canvas {
public:
    explicit Canvas(Picture16& picture) : picture_(&picture) {}

    void setPenColour(Colour c) { penColour_ = c; }
    /// Pen width in pixels (at least 1); a wider pen draws a square of that side per point.
    void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    int penWidth() const { return penWidth_; }

    void moveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    void lineTo(int x, int y) {
        // A path of short steps moves mostly to a neighbouring pixel: such a segment is its
        // two ends, the pixels drawSegment would plot, in the same order.
        if (penWidth_ == 1 && isNeighbour(x, penX_) && isNeighbour(y, penY_)) {
            const int x0 = penX_;
            const int y0 = penY_;
            moveTo(x, y);
            setPixel(x0, y0, penColour_);
            setPixel(x, y, penColour_);
            return;
        }
        drawSegment(x, y);
    }
    int penX() const { return penX_; }
    int penY() const { return penY_; }

    /// Sets one pixel to colour c (not the pen colour); outside the picture it does nothing.
    void setPixel(int x, int y, Colour c) {
        if (picture_->contains(x, y) && picture_->pixel(x, y) != c) {
            picture_->setPixel(x, y, c);
            const bool first = dirty_.isEmpty();
            dirty_.unite(x, y);
            if (first && changeListener_)
                changeListener_();
        }
    }

    /// The rectangle of the pixels that took a new colour since the last call, then forgets it.
    PixelRect takeDirty();
    const PixelRect& dirty() const { return dirty_; }
    /// Calls `listener` whenever a pixel takes a new colour while the changed rectangle is
    /// empty: once after each takeDirty() that something changes, never for drawing that
    /// changes nothing.
    void setChangeListener(std::function<void()> listener) {
        changeListener_ = std::move(listener);
    }

private:
    /// Whether two coordinates are equal or differ by one (formed in 64 bits: no overflow).
    static bool isNeighbour(int a, int b) {
        const long long d = static_cast<long long>(a) - b;
        return d >= -1 && d <= 1;
    }
    /// Line-to for any segment: from the pen to (x, y), clipped.
    void drawSegment(int x, int y);
    void plot(int x, int y);
    void drawClippedSegment(int x0, int y0, int x1, int y1);

    Picture16* picture_;
    Colour penColour_ = Colour::Black;
    int penWidth_ = 1;
    int penX_ = 0;
    int penY_ = 0;
    PixelRect dirty_;
    std::function<void()> changeListener_;
};

} // namespace ms
