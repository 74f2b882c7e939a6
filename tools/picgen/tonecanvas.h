#pragma once

#include "rgbpicture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace picgen {

/// A point or a vector in pixel units: x to the right, y downward. Pixel (i, j) covers
/// [i, i + 1) × [j, j + 1); its centre is (i + 0.5, j + 0.5).
struct Vec {
    double x = 0;
    double y = 0;
};

// Signed distances in pixels from p to the edge of a shape: negative inside, positive
// outside. Painting with them gives edges that are soft over a chosen width.

double sdCircle(Vec p, Vec centre, double radius);
/// An axis-parallel ellipse; exact on the axes, a close estimate elsewhere.
double sdEllipse(Vec p, Vec centre, double rx, double ry);
/// An axis-parallel box with corners rounded by `round` px.
double sdBox(Vec p, Vec centre, Vec half, double round = 0);
/// A stroke of `radius` px around the segment a–b (rounded ends).
double sdSegment(Vec p, Vec a, Vec b, double radius);
/// A stroke of `radius` px around the polyline through `points`.
double sdPolyline(Vec p, std::span<const Vec> points, double radius);
/// A closed polygon (any winding, not necessarily convex).
double sdPolygon(Vec p, std::span<const Vec> points);

/// Points along the quadratic Bézier curve a–control–b, for strokes and outlines.
std::vector<Vec> bezier(Vec a, Vec control, Vec b, int steps = 16);
/// Points along the cubic Bézier curve a–c1–c2–b.
std::vector<Vec> bezier(Vec a, Vec c1, Vec c2, Vec b, int steps = 24);

/// A smooth closed outline through `points` (a Catmull–Rom spline), as a polygon of
/// `steps` points per given point.
std::vector<Vec> smoothOutline(std::span<const Vec> points, int steps = 6);
/// A smooth open curve through `points` (a Catmull–Rom spline).
std::vector<Vec> smoothCurve(std::span<const Vec> points, int steps = 6);

/// Smooth value noise in [−1, 1] with features about one unit apart; the same for the
/// same seed on every run.
double valueNoise(double x, double y, std::uint32_t seed);
/// Sum of `octaves` value noises, each of half the size and half the weight of the one
/// before; about [−1, 1].
double fractalNoise(double x, double y, std::uint32_t seed, int octaves = 4);

double smoothstep(double edge0, double edge1, double x);
double mix(double a, double b, double t);

/// A black-and-white picture being painted: one tone per pixel, 0 black … 1 white.
class ToneCanvas {
public:
    ToneCanvas(int width, int height, double tone = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    double tone(int x, int y) const { return tones_[index(x, y)]; }
    void setTone(int x, int y, double t) { tones_[index(x, y)] = t; }

    /// Paints shade(p) where distance(p) < 0. Over the shape's edge the new tone blends
    /// into the old one across `soft` px; `opacity` scales the whole stroke.
    template <class Distance, class Shade>
    void paint(Distance distance, Shade shade, double soft = 1.0, double opacity = 1.0) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const Vec p{x + 0.5, y + 0.5};
                const double d = distance(p);
                if (d >= soft * 0.5)
                    continue;
                const double cover = opacity * smoothstep(soft * 0.5, -soft * 0.5, d);
                double& t = tones_[index(x, y)];
                t = mix(t, shade(p), cover);
            }
    }

    /// Changes every tone by f(p, old tone).
    template <class Filter> void apply(Filter f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                tones_[index(x, y)] = f(Vec{x + 0.5, y + 0.5}, tones_[index(x, y)]);
    }

    /// Softens the whole picture: each pass blurs with the weights 1, 2, 1 across and down.
    void soften(int passes = 1);

    /// Film grain: adds noise of the given strength from a fixed seed.
    void addGrain(double strength, std::uint32_t seed);

    /// The picture as 24-bit colour: a gray with a faint warm cast (red and blue differ
    /// from green by at most 3 levels), tones clipped to [0, 1].
    ms::pictures::RgbPicture toRgb() const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<double> tones_;
};

} // namespace picgen
