/*
 * Paints a head-and-shoulders portrait into a grey ToneCanvas by layering shapes in painter's
 * order, backdrop first and features last, so each paint lies over earlier ones where they
 * overlap. Every layer pairs a signed distance function, negative inside the shape, with a tone
 * function of the pixel position built from roundLight shading, smoothstep ramps and seeded noise.
 * The figure is laid out about the column kAxis: outlines are given as left halves and closed by
 * their mirror images, and the left side is kept lighter than the right.
 */
#include "photographs.h"
#include "tonecanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace picgen {

namespace {

constexpr int kWidth = 85;
constexpr int kHeight = 121;
/// The figure is symmetric about this column; the light comes from the upper left.
constexpr double kAxis = 42.5;

// Reflects across the axis: x 34 becomes 2 × 42.5 − 34 = 51, y is kept.
Vec mirrored(Vec p) {
    return {2 * kAxis - p.x, p.y};
}

/// A left-half outline completed by its mirror image, as one closed outline.
std::vector<Vec> symmetricOutline(const std::vector<Vec>& leftHalfTopToBottom) {
    // The left half is followed by its mirror taken bottom to top, so the points go once round the
    // figure; points on the axis are not repeated. For the jacket, {33, 75} returns as {52, 75}
    // and {kAxis, 73} appears once.
    std::vector<Vec> points = leftHalfTopToBottom;
    for (auto it = leftHalfTopToBottom.rbegin(); it != leftHalfTopToBottom.rend(); ++it)
        if (std::abs(it->x - kAxis) > 1e-9)
            points.push_back(mirrored(*it));
    return smoothOutline(points);
}

std::vector<Vec> mirroredAll(std::vector<Vec> points) {
    for (Vec& p : points)
        p = mirrored(p);
    return points;
}

/// Lambert shading of a rounded form seen from the front: q is the position within the
/// form, −1 … 1 across and down; the light comes from the upper left and the front.
double roundLight(double qx, double qy) {
    // Treats q as a point on a unit hemisphere: z is its height, 0 outside the unit disc, and (qx,
    // qy, z) is the normal. At q (0, 0) facing is 0.77 and the result about 0.80; at (−0.5, −0.4)
    // facing is about 1 and so is the result; at (1, 0) facing is −0.5 and only the scattered
    // 0.0625 remains.
    const double r2 = qx * qx + qy * qy;
    const double z = std::sqrt(std::max(0.0, 1 - std::min(r2, 1.0)));
    const double n = std::sqrt(qx * qx + qy * qy + z * z);
    if (n == 0)
        return 0.78;
    const double lx = -0.50, ly = -0.40, lz = 0.77;
    const double facing = (qx * lx + qy * ly + z * lz) / n;
    // Mostly direct light, with some light scattered into the shadow side.
    return 0.75 * std::max(0.0, facing) + 0.25 * (0.5 + 0.5 * facing);
}

void paintBackground(ToneCanvas& c) {
    // A distance of −1 everywhere puts every pixel inside, so the backdrop covers the canvas. At
    // (30, 45) the glow is 1 and the tone about 0.28; outside the ellipse with semi-axes 60 and 75
    // around it the tone is about 0.09.
    c.paint([](Vec) { return -1.0; },
            [](Vec p) {
                // A studio backdrop, lighter behind the sitter's left shoulder.
                const double dx = (p.x - 30) / 60;
                const double dy = (p.y - 45) / 75;
                const double glow = 1 - std::min(1.0, dx * dx + dy * dy);
                return 0.09 + 0.19 * glow * glow + 0.03 * fractalNoise(p.x / 16, p.y / 16, 11);
            });
}

void paintJacket(ToneCanvas& c) {
    const std::vector<Vec> jacket = symmetricOutline({
        {-4, 124},
        {-4, 100},
        {2, 91},
        {12, 84},
        {24, 79.5},
        {33, 75},
        {kAxis, 73},
    });
    c.paint([&](Vec p) { return sdPolygon(p, jacket); },
            [](Vec p) {
                // Shoulders catch the light on the left; cloth folds from the noise.
                const double qx = (p.x - kAxis) / 48;
                const double qy = (p.y - 112) / 36;
                const double light = roundLight(qx, qy);
                const double folds = fractalNoise(p.x / 7, p.y / 13, 21);
                return 0.07 + 0.22 * light + 0.03 * folds;
            },
            1.4);

    // Lapels: lit edges that meet at the button.
    const std::vector<Vec> lapel = {{34.5, 75}, {38.2, 94}, {42.5, 106}, {38.5, 110},
                                    {29, 92},   {24, 81},   {28, 78}};
    for (const auto& shape : {lapel, mirroredAll(lapel)})
        c.paint([&](Vec p) { return sdPolygon(p, shape); },
                [](Vec p) {
                    // Brightness runs across the picture, not per lapel: x 26.5 gives (50.5 −
                    // 26.5) / 24 = 1 and tone 0.22, while anything right of x 74.5 clamps to −1
                    // and tone 0.08.
                    const double light = std::clamp((kAxis + 8 - p.x) / 24, -1.0, 1.0);
                    return 0.15 + 0.07 * light + 0.02 * fractalNoise(p.x / 4, p.y / 8, 23);
                },
                1.2);
    // The crease along each lapel's outer edge.
    const std::vector<Vec> crease = {{27.5, 79}, {30.5, 91}, {39, 109.5}};
    // A rim of light along the left shoulder separates the jacket from the backdrop.
    const std::vector<Vec> rim =
        smoothCurve(std::vector<Vec>{{0, 93}, {8, 86.5}, {18, 81.5}, {28, 77.5}});
    c.paint([&](Vec p) { return sdPolyline(p, rim, 0.8); }, [](Vec) { return 0.34; }, 2.0, 0.55);
    for (const auto& line : {crease, mirroredAll(crease)})
        c.paint([&](Vec p) { return sdPolyline(p, line, 0.4); }, [](Vec) { return 0.05; }, 1.0,
                0.7);
    // A dark button disc, then a small highlight set up and to the left of its centre, toward the
    // light.
    c.paint([](Vec p) { return sdCircle(p, {42.5, 112.5}, 1.4); }, [](Vec) { return 0.04; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdCircle(p, {42.2, 112.1}, 0.5);
        },
        [](Vec) { return 0.3; }, 0.8, 0.7);
}

void paintShirtAndTie(ToneCanvas& c) {
    const std::vector<Vec> front = {{36, 74}, {49, 74}, {47, 93}, {42.5, 104}, {38, 93}};
    c.paint(
        [&](Vec p) { return sdPolygon(p, front); },
        [](Vec p) { return 0.70 - 0.22 * smoothstep(80, 104, p.y) + 0.05 * ((kAxis - p.x) / 6); },
        1.0);
    // The blade widens below the knot and vanishes under the closed jacket.
    const std::vector<Vec> blade = smoothOutline(std::vector<Vec>{{41, 81.5},
                                                                  {44, 81.5},
                                                                  {46.3, 93},
                                                                  {45.6, 102},
                                                                  {42.5, 105.5},
                                                                  {39.4, 102},
                                                                  {38.7, 93}},
                                                 4);
    c.paint([&](Vec p) { return sdPolygon(p, blade); },
            [](Vec p) {
                // Noise along x + y with a fixed second coordinate varies only across the
                // diagonal, giving slanted stripes.
                const double stripe = 0.5 + 0.5 * valueNoise((p.x + p.y) * 0.9, 0.5, 5);
                // The stripes show fully left of x 39.5 and fade out by x 45.5, so the tie darkens
                // toward the shadow side.
                return 0.12 + 0.07 * stripe * smoothstep(0, 1, (kAxis + 3 - p.x) / 6);
            },
            1.0);
    c.paint(
        [](Vec p) {
            return sdBox(p, {42.5, 79.3}, {2.6, 2.4}, 1.3);
        },
        [](Vec p) { return 0.13 + 0.10 * std::clamp((kAxis + 2 - p.x) / 4, 0.0, 1.0); }, 1.0);
}

void paintNeckAndCollar(ToneCanvas& c) {
    const std::vector<Vec> neck = {{36, 54}, {49, 54}, {49.6, 75}, {35.4, 75}};
    c.paint([&](Vec p) { return sdPolygon(p, neck); },
            [](Vec p) {
                // The chin throws a shadow onto the throat.
                const double shade = smoothstep(63, 71, p.y);
                // Tone is 0.13 down to y 63 and 0.33 from y 71 on, scaled by 1.35 on the lit left
                // and 0.65 on the right once 7 px from the axis.
                return (0.13 + 0.20 * shade) *
                       (1 + 0.35 * std::clamp((kAxis - p.x) / 7, -1.0, 1.0));
            },
            1.4);
    // A stiff standing collar, its wings turned down beside the knot.
    const std::vector<Vec> collar = {{35, 69.5}, {50, 69.5},   {51, 77}, {45.5, 79.5},
                                     {42.5, 77}, {39.5, 79.5}, {34, 77}};
    c.paint([&](Vec p) { return sdPolygon(p, collar); },
            [](Vec p) {
                // Reversed edges make smoothstep fall: 1 at y 68.5 and above, 0.5 at y 70, 0 from
                // y 71.5, so the top band of the collar is 0.16 darker.
                return 0.74 + 0.08 * std::clamp((kAxis - p.x) / 9, -1.0, 1.0) -
                       0.16 * smoothstep(71.5, 68.5, p.y);
            },
            1.0);
    const std::vector<Vec> wing = {{38.6, 77.2}, {41.6, 78.2}, {40.2, 82}, {37.2, 80.6}};
    for (const auto& shape : {wing, mirroredAll(wing)})
        c.paint([&](Vec p) { return sdPolygon(p, shape); },
                [](Vec p) { return 0.74 + 0.08 * std::clamp((kAxis - p.x) / 5, -1.0, 1.0); }, 0.9);
}

// The head: an egg-shaped face, hair combed back, ears, and the features.
const std::vector<Vec>& faceOutline() {
    // Held in a static because the face's distance function reads it for every pixel, and building
    // it there would smooth the outline again each time.
    static const std::vector<Vec> outline = symmetricOutline({
        {kAxis, 17.5},
        {34, 19},
        {29.2, 24},
        {27.2, 32},
        {27.6, 40},
        {28.6, 47},
        {30.6, 53},
        {33.4, 58.6},
        {37.2, 63.2},
        {kAxis, 65.4},
    });
    return outline;
}

double faceShade(Vec p) {
    const double qx = (p.x - kAxis) / 15.5;
    const double qy = (p.y - 38) / 36;
    const double light = roundLight(qx, qy);
    const double skin = 0.025 * fractalNoise(p.x / 2.5, p.y / 2.5, 31);
    // Hollows at the temples: up to 0.10 darker from 9 to 14.5 px beside the axis, fully above y
    // 24 and gone below y 40.
    const double temples =
        0.10 * smoothstep(9, 14.5, std::abs(p.x - kAxis)) * smoothstep(40, 24, p.y);
    return 0.06 + 0.84 * light + skin - temples;
}

void paintEars(ToneCanvas& c) {
    // Ears go down before the face, whose outline then covers their inner side; the left ear (side
    // −1) is the lit one.
    for (const double side : {-1.0, 1.0}) {
        const Vec centre{kAxis + side * 15.2, 41.5};
        c.paint([&](Vec p) { return sdEllipse(p, centre, 2.6, 6); },
                [&](Vec p) { return (side < 0 ? 0.52 : 0.26) - 0.08 * smoothstep(40, 47, p.y); },
                1.2);
        c.paint(
            [&](Vec p) {
                return sdEllipse(p, {centre.x + side * 0.3, 41}, 1.1, 3.6);
            },
            [&](Vec) { return side < 0 ? 0.36 : 0.18; }, 1.2, 0.7);
    }
}

void paintHair(ToneCanvas& c) {
    // The outline runs down the outer edge to the sideburn at y 37.5, then back up along the
    // hairline, so mirrored it is a band around the forehead rather than a filled cap.
    const std::vector<Vec> mass = symmetricOutline({
        {kAxis, 12},
        {34.5, 12.8},
        {28.8, 16},
        {25.8, 22.5},
        {25.4, 31},
        {26.6, 37.5},
        {28, 36},
        {28.6, 29},
        {31, 24},
        {35.5, 21.4},
        {39.5, 21.6},
        {kAxis, 22.4},
    });
    c.paint([&](Vec p) { return sdPolygon(p, mass); },
            [](Vec p) {
                // Combed back: strands run front to back, grey at the temples.
                const double strands = fractalNoise(p.x / 1.2, p.y / 5, 41);
                const double waves = valueNoise(p.x / 4, p.y / 1.6, 43);
                const double grey = smoothstep(8, 15, std::abs(p.x - kAxis));
                const double light = roundLight((p.x - kAxis) / 17, (p.y - 26) / 16);
                return 0.05 + 0.14 * grey + 0.30 * light * light + 0.05 * strands + 0.03 * waves;
            },
            1.6);
}

void paintEyes(ToneCanvas& c) {
    for (const double side : {-1.0, 1.0}) {
        const double x = kAxis + side * 6.4;
        const bool lit = side < 0;
        // Sockets, brows, lids, eyeballs, irises, catchlights.
        c.paint(
            [&](Vec p) {
                return sdEllipse(p, {x, 36.5}, 4.6, 3.2);
            },
            [&](Vec) { return lit ? 0.42 : 0.22; }, 3.4, 0.8);
        // Runs from 4.6 px toward the nose to 3.8 px outward, the direction flipping with side so
        // each brow mirrors the other.
        const std::vector<Vec> brow = smoothCurve(std::vector<Vec>{
            {x - side * 4.6, 33.4}, {x - side * 1.0, 32.0}, {x + side * 3.8, 32.4}});
        c.paint([&](Vec p) { return sdPolyline(p, brow, 0.85); },
                [&](Vec p) { return 0.10 + 0.05 * fractalNoise(p.x, p.y, 61); }, 1.3);
        c.paint(
            [&](Vec p) {
                return sdEllipse(p, {x, 37.4}, 2.5, 1.1);
            },
            [&](Vec) { return lit ? 0.66 : 0.42; }, 0.9);
        c.paint(
            [&](Vec p) {
                return sdCircle(p, {x + 0.15, 37.4}, 1.05);
            },
            [](Vec) { return 0.07; }, 0.8);
        c.paint(
            [&](Vec p) {
                return sdEllipse(p, {x, 36.3}, 2.7, 0.5);
            },
            [](Vec) { return 0.08; }, 0.9, 0.85);
        c.paint(
            [&](Vec p) {
                // The catchlight sits above and left of the iris centre, toward the light.
                return sdCircle(p, {x - 0.35, 37.0}, 0.4);
            },
            [](Vec) { return 0.92; }, 0.6, 0.7);
        c.paint(
            [&](Vec p) {
                return sdEllipse(p, {x, 39.6}, 2.8, 0.7);
            },
            [&](Vec) { return lit ? 0.46 : 0.26; }, 1.4, 0.45);
    }
}

void paintNoseAndMouth(ToneCanvas& c) {
    c.paint(
        [](Vec p) {
            return sdSegment(p, {44.3, 38.5}, {45.8, 46.5}, 1.5);
        },
        [](Vec) { return 0.30; }, 2.4, 0.7);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {41.7, 38}, {41.5, 45.5}, 0.9);
        },
        [](Vec) { return 0.82; }, 2.0, 0.55);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {43, 49}, 4.5, 1.6);
        },
        [](Vec) { return 0.22; }, 1.8, 0.9);
    c.paint([](Vec p) { return sdCircle(p, {42, 47}, 1.6); }, [](Vec) { return 0.80; }, 1.8, 0.7);
    for (const double side : {-1.0, 1.0})
        c.paint(
            [&](Vec p) {
                return sdEllipse(p, {kAxis + side * 2.2, 49.1}, 1.1, 0.6);
            },
            [](Vec) { return 0.08; }, 0.9);
    // Folds from the nose to the corners of the moustache.
    c.paint(
        [](Vec p) {
            return sdSegment(p, {37.5, 47}, {35, 52}, 0.5);
        },
        [](Vec) { return 0.40; }, 1.6, 0.5);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {47.5, 47}, {50, 52}, 0.6);
        },
        [](Vec) { return 0.18; }, 1.6, 0.6);

    // A full moustache drooping past the corners of the mouth.
    const std::vector<Vec> moustache = symmetricOutline({
        {kAxis, 49.6},
        {39, 49.4},
        {35.2, 51},
        {32.2, 54.4},
        {31.2, 57.6},
        {33.4, 56.6},
        {36.6, 55.2},
        {kAxis, 55.0},
    });
    // The half-outline dips to the droop at y 57.6 and returns along the upper lip, so mirrored it
    // forms one shape over the mouth.
    c.paint([&](Vec p) { return sdPolygon(p, moustache); },
            [](Vec p) {
                const double strands = fractalNoise(p.x / 0.8, p.y / 3.5, 51);
                return 0.09 + 0.07 * strands + 0.07 * std::clamp((kAxis - p.x) / 9, -1.0, 1.0);
            },
            1.1);
    c.paint(
        [](Vec p) {
            // Below the moustache, in order down the face: the dark line of the mouth, the lit
            // lower lip, its shadow, and a chin highlight a little left of the axis.
            return sdEllipse(p, {kAxis, 56.2}, 4.2, 0.55);
        },
        [](Vec) { return 0.08; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {kAxis, 57.7}, 3.0, 0.9);
        },
        [](Vec) { return 0.52; }, 1.2);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {kAxis, 59.4}, 3.2, 0.8);
        },
        [](Vec) { return 0.28; }, 1.6, 0.6);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {41.6, 61.8}, 4.0, 2.0);
        },
        [](Vec) { return 0.70; }, 2.4, 0.6);
    // The jaw turns away from the light into shadow on the right.
    c.paint([](Vec p) { return sdEllipse(p, {52, 56}, 3.5, 7); }, [](Vec) { return 0.18; }, 4, 0.5);
}

} // namespace

ms::pictures::RgbPicture drawPortrait() {
    // Each call lays its shapes over everything painted before, so this order sets the overlaps:
    // shirt and tie over the collar, face over the ears, hair over the forehead.
    ToneCanvas c(kWidth, kHeight);
    paintBackground(c);
    paintJacket(c);
    paintNeckAndCollar(c);
    paintShirtAndTie(c);
    paintEars(c);
    c.paint([](Vec p) { return sdPolygon(p, faceOutline()); }, faceShade, 1.5);
    paintHair(c);
    paintEyes(c);
    paintNoseAndMouth(c);
    // Grain is added after the blur so it stays sharp from pixel to pixel.
    c.soften(1);
    c.addGrain(0.015, 7);
    return c.toRgb();
}

} // namespace picgen
