/*
 * Supplies the geometry, curves, noise and tone grid the pictures are drawn with. The sd functions
 * give signed distances, negative inside a shape; smoothOutline and smoothCurve sample spline
 * points for sdPolygon and sdPolyline; valueNoise and fractalNoise give repeatable noise in [−1,
 * 1] from a hashed integer lattice. ToneCanvas keeps one grey tone per pixel that callers fill,
 * soften, grain and convert; tones may leave 0…1 until toRgb clamps them.
 */
#include "tonecanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace picgen {

namespace {

// Only +, −, ×, ÷ and the square root are used, which IEEE arithmetic rounds the same way
// on every machine, so the pictures come out bit for bit the same everywhere.
double length(Vec v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
Vec sub(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

/// Distance from p to the segment a–b.
double segmentDistance(Vec p, Vec a, Vec b) {
    const Vec pa = sub(p, a);
    const Vec ba = sub(b, a);
    const double len2 = dot(ba, ba);
    // h is the projection of p onto the segment, clamped to its ends; a zero-length segment
    // measures to a. For p (1, 1) and segment (0, 0)–(2, 0), h is 0.5 and the distance 1.
    const double h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0, 1.0) : 0.0;
    return length({pa.x - ba.x * h, pa.y - ba.y * h});
}

/// A well-mixed 32-bit hash of a lattice point and a seed.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // Unsigned 32-bit arithmetic wraps, so the result is the same on every machine, negative
    // coordinates included.
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

/// The lattice value at (x, y) in [−1, 1].
double lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // 0 maps to −1 and 4294967295 to exactly 1, since 2 × 2147483647.5 = 4294967295.
    return hash(x, y, seed) / 2147483647.5 - 1.0;
}

} // namespace

double smoothstep(double edge0, double edge1, double x) {
    // Edges may be reversed, making the ramp fall from 1 to 0. For edges 0 and 1, x 0.25 gives
    // 0.15625.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

double sdCircle(Vec p, Vec centre, double radius) {
    return length(sub(p, centre)) - radius;
}

double sdEllipse(Vec p, Vec centre, double rx, double ry) {
    // The result is 0 on the ellipse and exact along both axes: with rx 4 and ry 2, a point 8 px
    // right of the centre gives k 2, r 4 and distance 4.
    const Vec q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
    const double k = length(q);
    if (k == 0)
        return -std::min(rx, ry);
    // Scale the distance in the unit circle by the radius in the direction of p.
    const double r = length({q.x / k * rx, q.y / k * ry});
    return (k - 1) * r;
}

double sdBox(Vec p, Vec centre, Vec half, double round) {
    // Shrinking the box by round and subtracting round at the end rounds the corners with that
    // radius. For half (2.6, 2.4) and round 1.3 the centre gives −2.4, the distance to the nearer
    // edge.
    const Vec d{std::abs(p.x - centre.x) - half.x + round,
                std::abs(p.y - centre.y) - half.y + round};
    const double outside = length({std::max(d.x, 0.0), std::max(d.y, 0.0)});
    const double inside = std::min(std::max(d.x, d.y), 0.0);
    return outside + inside - round;
}

double sdSegment(Vec p, Vec a, Vec b, double radius) {
    return segmentDistance(p, a, b) - radius;
}

double sdPolyline(Vec p, std::span<const Vec> points, double radius) {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < points.size(); ++i)
        d = std::min(d, segmentDistance(p, points[i - 1], points[i]));
    return d - radius;
}

double sdPolygon(Vec p, std::span<const Vec> points) {
    double d = std::numeric_limits<double>::infinity();
    bool inside = false;
    // j trails i, so the first pass measures the closing edge from the last point to the first.
    // Each edge crossed by a ray to the right of p flips inside; the test only divides when a.y
    // and b.y differ.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec a = points[j];
        const Vec b = points[i];
        d = std::min(d, segmentDistance(p, a, b));
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -d : d;
}

std::vector<Vec> bezier(Vec a, Vec control, Vec b, int steps) {
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        points.push_back({u * u * a.x + 2 * u * t * control.x + t * t * b.x,
                          u * u * a.y + 2 * u * t * control.y + t * t * b.y});
    }
    return points;
}

std::vector<Vec> bezier(Vec a, Vec c1, Vec c2, Vec b, int steps) {
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        const double w0 = u * u * u;
        const double w1 = 3 * u * u * t;
        const double w2 = 3 * u * t * t;
        const double w3 = t * t * t;
        points.push_back({w0 * a.x + w1 * c1.x + w2 * c2.x + w3 * b.x,
                          w0 * a.y + w1 * c1.y + w2 * c2.y + w3 * b.y});
    }
    return points;
}

namespace {

// Uniform Catmull–Rom segment from p1 at t 0 to p2 at t 1, with p0 and p3 setting the tangents.
Vec catmullRom(Vec p0, Vec p1, Vec p2, Vec p3, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const auto blend = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (3 * b - a - 3 * c + d) * t3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

std::vector<Vec> smoothOutline(std::span<const Vec> points, int steps) {
    std::vector<Vec> out;
    const std::size_t n = points.size();
    // Indices wrap, so the curve passes through every input point and closes back to the first; n
    // points give n × steps samples, none repeated.
    for (std::size_t i = 0; i < n; ++i)
        for (int s = 0; s < steps; ++s)
            out.push_back(catmullRom(points[(i + n - 1) % n], points[i], points[(i + 1) % n],
                                     points[(i + 2) % n], static_cast<double>(s) / steps));
    return out;
}

std::vector<Vec> smoothCurve(std::span<const Vec> points, int steps) {
    std::vector<Vec> out;
    const std::size_t n = points.size();
    if (n < 2)
        return {points.begin(), points.end()};
    // At each end a point serves as its own outer neighbour; the final point is appended once,
    // giving (n − 1) × steps + 1 samples.
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (int s = 0; s < steps; ++s)
            out.push_back(catmullRom(points[i == 0 ? 0 : i - 1], points[i], points[i + 1],
                                     points[std::min(i + 2, n - 1)],
                                     static_cast<double>(s) / steps));
    out.push_back(points.back());
    return out;
}

double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    // Bilinear blend of the four surrounding lattice values with smoothstep weights; on integer
    // coordinates the lattice value itself comes back.
    const double tx = smoothstep(0, 1, x - fx);
    const double ty = smoothstep(0, 1, y - fy);
    const double top = mix(lattice(ix, iy, seed), lattice(ix + 1, iy, seed), tx);
    const double bottom = mix(lattice(ix, iy + 1, seed), lattice(ix + 1, iy + 1, seed), tx);
    return mix(top, bottom, ty);
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0;
    double total = 0;
    double weight = 0.5;
    double scale = 1;
    // Each octave doubles the frequency, halves the weight and takes the next seed; dividing by
    // the summed weights (0.875 for three octaves) keeps the result within [−1, 1].
    for (int i = 0; i < octaves; ++i) {
        sum += weight * valueNoise(x * scale, y * scale, seed + static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5;
        scale *= 2;
    }
    return sum / total;
}

ToneCanvas::ToneCanvas(int width, int height, double tone)
    : width_(width), height_(height),
      tones_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), tone) {}

// Separable [1 2 1] / 4 blur, horizontal then vertical; each half reads a copy so updated pixels
// don't feed their neighbours, and border pixels repeat.
void ToneCanvas::soften(int passes) {
    std::vector<double> copy;
    const auto at = [&](int x, int y) {
        return copy[index(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
    };
    for (int pass = 0; pass < passes; ++pass) {
        copy = tones_;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                tones_[index(x, y)] = (at(x - 1, y) + 2 * at(x, y) + at(x + 1, y)) / 4;
        copy = tones_;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                tones_[index(x, y)] = (at(x, y - 1) + 2 * at(x, y) + at(x, y + 1)) / 4;
    }
}

void ToneCanvas::addGrain(double strength, std::uint32_t seed) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            tones_[index(x, y)] += strength * lattice(x, y, seed);
}

ms::pictures::RgbPicture ToneCanvas::toRgb() const {
    ms::pictures::RgbPicture picture(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Tone 0.5 gives 127.5, rounded to 128 and packed as 131, 128, 125 from high byte to
            // low; channel clamps, so black becomes 3, 0, 0.
            const int g = static_cast<int>(std::lround(std::clamp(tone(x, y), 0.0, 1.0) * 255));
            const auto channel = [](int v) {
                return static_cast<ms::Rgb>(std::clamp(v, 0, 255));
            };
            picture.setPixel(x, y, (channel(g + 3) << 16) | (channel(g) << 8) | channel(g - 3));
        }
    return picture;
}

} // namespace picgen
