#pragma once

#include "palette.h"

#include <cstddef>
#include <vector>

namespace ms::pictures {

/// A true-colour picture of width × height pixels, each 0xRRGGBB, rows top-down: pixel
/// (0, 0) is the top-left pixel, x grows to the right, y downward.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    RgbPicture() = default;
    RgbPicture(int w, int h, Rgb fill = 0)
        : width(w), height(h),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    /// The colour at (x, y); the caller keeps (x, y) inside the picture.
    Rgb pixel(int x, int y) const { return pixels[index(x, y)]; }
    void setPixel(int x, int y, Rgb c) { pixels[index(x, y)] = c; }

    friend bool operator==(const RgbPicture&, const RgbPicture&) = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

} // namespace ms::pictures
