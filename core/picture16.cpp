#include "picture16.h"

#include <algorithm>
#include <cstdlib>

namespace ms {

namespace {
__extension__ using Wide = __int128;
} // namespace

Picture16::Picture16(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), stride_((width_ + 3) & ~3),
      bits_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_),
            static_cast<std::uint8_t>(fill)) {}

void Picture16::fillRect(int x0, int y0, int x1, int y1, Colour c) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            bits_[index(x, y)] = static_cast<std::uint8_t>(c);
}

PixelRect Canvas::takeDirty() {
    PixelRect r = dirty_;
    dirty_ = {};
    return r;
}

// Only a pixel that takes a new colour counts as changed: drawing over a path already drawn
// (every ion of one isotope follows the same circle) leaves nothing to repaint.
// The pen's square is formed in 64 bits and clipped to the picture first, so that a point near
// the ends of the integer range cannot overflow and a wide pen costs only what it covers.
void Canvas::plot(int x, int y) {
    const long long before = (penWidth_ - 1) / 2;
    const long long after = penWidth_ - 1 - before;
    const long long x0 = std::max<long long>(x - before, 0);
    const long long y0 = std::max<long long>(y - before, 0);
    const long long x1 = std::min<long long>(x + after, picture_->width() - 1);
    const long long y1 = std::min<long long>(y + after, picture_->height() - 1);
    for (long long yy = y0; yy <= y1; ++yy)
        for (long long xx = x0; xx <= x1; ++xx)
            setPixel(static_cast<int>(xx), static_cast<int>(yy), penColour_);
}

void Canvas::drawSegment(int x, int y) {
    const int x0 = penX_;
    const int y0 = penY_;
    penX_ = x;
    penY_ = y;
    if (x0 == x && y0 == y) {
        plot(x, y);
        return;
    }
    // Trivial rejection: both ends beyond the same edge (widened by the pen).
    const int margin = penWidth_ / 2 + 1;
    const int w = picture_->width();
    const int h = picture_->height();
    if ((x0 < -margin && x < -margin) || (y0 < -margin && y < -margin) ||
        (x0 >= w + margin && x >= w + margin) || (y0 >= h + margin && y >= h + margin))
        return;
    drawClippedSegment(x0, y0, x, y);
}

// Draws the segment pixel by pixel. Along the major axis every coordinate from start to
// end is visited; the minor offset after i steps is i·d/D rounded half away from the start,
// computed in closed form, so the pixels drawn do not depend on the clipping below.
void Canvas::drawClippedSegment(int x0, int y0, int x1, int y1) {
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const long long major = xMajor ? adx : ady;
    const long long minor = xMajor ? ady : adx;
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long startMajor = xMajor ? x0 : y0;
    const long long startMinor = xMajor ? y0 : x0;
    const int margin = penWidth_ / 2 + 1;
    const long long limit = (xMajor ? picture_->width() : picture_->height()) + margin;

    // Only the steps whose major coordinate lies within [-margin, limit] can touch the picture.
    long long iFrom = 0;
    long long iTo = major;
    const long long lo = -margin;
    if (sMajor > 0) {
        iFrom = std::max(iFrom, lo - startMajor);
        iTo = std::min(iTo, limit - startMajor);
    } else {
        iFrom = std::max(iFrom, startMajor - limit);
        iTo = std::min(iTo, startMajor - lo);
    }
    for (long long i = iFrom; i <= iTo; ++i) {
        const long long m = startMajor + sMajor * i;
        // 128 bits: i and minor may each approach 2^32.
        const auto offset =
            static_cast<long long>((Wide{2} * i * minor + major) / (Wide{2} * major));
        const long long n = startMinor + sMinor * offset;
        plot(static_cast<int>(xMajor ? m : n), static_cast<int>(xMajor ? n : m));
    }
}

} // namespace ms
