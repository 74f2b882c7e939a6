/*
 * Paints a 200 × 143 grayscale laboratory scene on a ToneCanvas and converts it to an RGB picture.
 * Each paint call pairs a distance function with a tone function; the sd helpers are negative
 * inside their shape. The scene is painted back to front: wall, wall fittings, bench, apparatus,
 * then the physicist. A later shape covers earlier ones where it lies, so the order of the calls
 * sets what is in front. Textures come from noise with fixed integer seeds, a distinct one per
 * texture. After painting, the whole canvas is softened, darkened towards the corners and given
 * grain.
 */
#include "photographs.h"
#include "tonecanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picgen {

namespace {

// roomLight and the final vignette both normalise positions by these sizes.
constexpr int kWidth = 200;
constexpr int kHeight = 143;

/// Rows of the bench: its top surface, the front edge and the floor line behind it.
constexpr double kBenchTop = 88;
constexpr double kBenchFront = 94;
constexpr double kBenchApronBottom = 103;
// The bench boxes are centred at x 74 with half-width 78, so they run from x −4, beyond the left
// edge, to kBenchRight.
constexpr double kBenchRight = 152;
constexpr double kFloor = 128;

/// Light comes through a window on the upper left: a gentle falloff across the room.
double roomLight(Vec p) {
    // The light falls off linearly: 1.0 at (0, 0), 0.725 at the centre (100, 71.5) and 0.45 at
    // (200, 143).
    const double dx = p.x / kWidth;
    const double dy = p.y / kHeight;
    return 1.0 - 0.30 * dx - 0.25 * dy;
}

// The noise is sampled at a point derived only from the integer brick column and row, so every
// pixel of one brick gets the same tone.
double hashTone(int i, int j, std::uint32_t seed) {
    return valueNoise(i * 7.31 + 0.5, j * 3.17 + 0.5, seed);
}

void paintBrickWall(ToneCanvas& c) {
    constexpr double kBrickWidth = 15;
    constexpr double kBrickHeight = 6;
    // A constant distance of −1 puts every pixel inside, so the wall covers the whole canvas.
    c.paint([](Vec) { return -1.0; },
            [](Vec p) {
                const int row = static_cast<int>(std::floor(p.y / kBrickHeight));
                // Odd rows are shifted half a brick. For p.x = 10 in row 1, the offset is 7.5,
                // giving col = floor(17.5 / 15) = 1 and u = 2.5.
                const double offset = (row % 2) * kBrickWidth / 2;
                const int col = static_cast<int>(std::floor((p.x + offset) / kBrickWidth));
                const double u = std::fmod(p.x + offset, kBrickWidth);
                const double v = std::fmod(p.y, kBrickHeight);
                // Mortar lines are 1.2 px wide along the left and top of each brick.
                const bool mortar = u < 1.2 || v < 1.2;
                const double grain = 0.05 * fractalNoise(p.x / 2.2, p.y / 2.2, 101, 3);
                const double brick = 0.40 + 0.06 * hashTone(col, row, 103) + grain;
                const double tone = mortar ? 0.58 + 0.04 * fractalNoise(p.x, p.y, 107, 2) : brick;
                // Soot and age: darker patches higher up and in the corners.
                const double stain = 0.06 * fractalNoise(p.x / 25, p.y / 18, 109);
                // The stain is added after the light falloff, so it is not dimmed by it.
                return tone * roomLight(p) + stain;
            });
}

/// A shelf on the wall with a few bottles, and a wall clock.
void paintWallThings(ToneCanvas& c) {
    // The shelf board runs over x 12–80 with its top at row 20.6; the thinner strip just below it
    // follows.
    c.paint([](Vec p) { return sdBox(p, {46, 22}, {34, 1.4}); }, [](Vec) { return 0.20; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdBox(p, {46, 24.5}, {34, 1.2});
        },
        [](Vec) { return 0.10; }, 1.6, 0.6);
    struct Bottle {
        double x;
        double width;
        double height;
        double tone;
    };
    for (const Bottle b :
         {Bottle{18, 3.2, 9, 0.22}, Bottle{27, 4, 12, 0.55}, Bottle{36, 3, 8, 0.18},
          Bottle{48, 5, 10, 0.62}, Bottle{60, 3.4, 13, 0.25}, Bottle{70, 4.5, 9, 0.50}}) {
        // The bottles stand on the shelf's top row, 22 − 1.4 = 20.6. For a height of 9, top is
        // 11.6, the body covers rows 12.1–21.1, and the neck covers rows 10.0–13.2 at 45 % of the
        // body width.
        const double top = 20.6 - b.height;
        c.paint(
            [&](Vec p) {
                return sdBox(p, {b.x, top + b.height / 2 + 0.5}, {b.width, b.height / 2}, 1.2);
            },
            [&](Vec p) { return b.tone + 0.18 * smoothstep(b.x + 1, b.x - b.width, p.x); }, 1.0);
        c.paint(
            [&](Vec p) {
                return sdBox(p, {b.x, top - 1.2}, {b.width * 0.45, 1.6});
            },
            [&](Vec) { return b.tone * 0.7; }, 1.0);
    }
    // Clock: a pale face in a dark rim, two hands.
    const Vec clock{108, 20};
    // The rim (radius 8.5) and the face (radius 6.8) leave a 1.7-wide dark ring. The face darkens
    // towards the lower right: at an offset of (+5, +5) its tone is 0.78 − 0.10 = 0.68.
    c.paint([&](Vec p) { return sdCircle(p, clock, 8.5); }, [](Vec) { return 0.12; }, 1.2);
    c.paint([&](Vec p) { return sdCircle(p, clock, 6.8); },
            [&](Vec p) { return 0.78 - 0.10 * ((p.x - clock.x + p.y - clock.y) / 10); }, 1.0);
    c.paint(
        [&](Vec p) {
            // One hand points almost straight up, 5 long; the other points right and slightly
            // down.
            return sdSegment(p, clock, {clock.x + 0.5, clock.y - 5}, 0.45);
        },
        [](Vec) { return 0.1; }, 1.0);
    c.paint(
        [&](Vec p) {
            return sdSegment(p, clock, {clock.x + 3.5, clock.y + 1.5}, 0.55);
        },
        [](Vec) { return 0.1; }, 1.0);
    // A conduit along the wall with a cable dropping to the bench.
    c.paint(
        [](Vec p) {
            return sdSegment(p, {0, 34}, {130, 34}, 1.0);
        },
        [](Vec) { return 0.22; }, 1.2);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {0, 33.4}, {130, 33.4}, 0.3);
        },
        [](Vec) { return 0.45; }, 1.0, 0.6);
    // The cable leaves the conduit at (124, 34) and ends at (116, 80), above the bench top.
    const std::vector<Vec> drop =
        smoothCurve(std::vector<Vec>{{124, 34}, {126, 50}, {122, 70}, {116, 80}});
    c.paint([&](Vec p) { return sdPolyline(p, drop, 0.6); }, [](Vec) { return 0.12; }, 1.0);
}

void paintBench(ToneCanvas& c) {
    // Top, seen slightly from above, lit along its front edge.
    c.paint(
        [](Vec p) {
            // The top covers rows 88–94; its tone rises by up to 0.12 towards the front edge.
            return sdBox(p, {kBenchRight / 2 - 2, (kBenchTop + kBenchFront) / 2},
                         {kBenchRight / 2 + 2, (kBenchFront - kBenchTop) / 2});
        },
        [](Vec p) {
            const double wood = 0.04 * valueNoise(p.x / 9, p.y * 1.5, 201);
            return (0.46 + 0.12 * smoothstep(kBenchTop, kBenchFront, p.y) + wood) * roomLight(p);
        },
        1.0);
    // The front apron, in shadow under the overhang, with drawer fronts.
    c.paint(
        [](Vec p) {
            // The apron covers rows 94–103.
            return sdBox(p, {kBenchRight / 2 - 2, (kBenchFront + kBenchApronBottom) / 2},
                         {kBenchRight / 2 + 2, (kBenchApronBottom - kBenchFront) / 2});
        },
        [](Vec p) {
            const double grain = 0.04 * valueNoise(p.x / 14, p.y * 2, 203);
            return (0.24 + grain) * roomLight(p);
        },
        1.0);
    // Each drawer front is centred on the apron's middle row, (94 + 103) / 2 = 98.5, and gets a
    // knob of radius 1.1.
    for (const double x : {28.0, 76.0, 124.0}) {
        c.paint(
            [&](Vec p) {
                return sdBox(p, {x, 98.5}, {14, 3});
            },
            [](Vec) { return 0.16; }, 1.0, 0.7);
        c.paint([&](Vec p) { return sdCircle(p, {x, 98.5}, 1.1); }, [](Vec) { return 0.55; }, 1.0);
    }
    // Under the bench: dark, with its legs and a stretcher.
    c.paint(
        [](Vec p) {
            // The area under the bench covers rows 103–128.
            return sdBox(p, {kBenchRight / 2 - 2, (kBenchApronBottom + kFloor) / 2},
                         {kBenchRight / 2 + 2, (kFloor - kBenchApronBottom) / 2});
        },
        [](Vec p) { return 0.10 + 0.05 * fractalNoise(p.x / 10, p.y / 6, 205); }, 1.0);
    for (const double x : {4.0, kBenchRight - 4})
        c.paint(
            [&](Vec p) {
                // The legs span rows 102–134. The floor is painted later over everything below row
                // 128, so their lowest rows end up under it.
                return sdBox(p, {x, 118}, {3, 16});
            },
            [&](Vec p) { return (0.30 + 0.08 * smoothstep(x + 3, x - 3, p.x)) * roomLight(p); },
            1.0);
    // A stretcher between the legs at row 124, spanning x 4–156.
    c.paint([](Vec p) { return sdBox(p, {80, 124}, {76, 1.6}); }, [](Vec) { return 0.20; }, 1.0);
    // Floor boards.
    c.paint([](Vec p) { return kFloor - p.y; },
            [](Vec p) {
                // Dark board lines run diagonally where (x + 2.5y) mod 22 is under 1.2.
                const double boards = 0.05 * (std::fmod(p.x + p.y * 2.5, 22) < 1.2 ? -1 : 0);
                return (0.20 + 0.10 * smoothstep(kFloor, kHeight, p.y) + boards +
                        0.03 * fractalNoise(p.x / 12, p.y, 207)) *
                       roomLight(p);
            },
            1.0);
}

/// A glass vessel: a dark rim, see-through body and a bright reflection.
void paintGlass(ToneCanvas& c, auto distance, Vec highlightFrom, Vec highlightTo) {
    // The body, then the rim, then the highlight, so the rim and highlight sit over the body.
    c.paint(
        distance, [](Vec) { return 0.62; }, 1.0, 0.35);
    // |d + 0.6| − 0.6 is negative only for −1.2 < d < 0, which is a 1.2-wide band just inside the
    // outline. At d = −0.6 it gives −0.6 (inside the band); at d = −1.5 it gives 0.3, and at d =
    // 0.1 it gives 0.1 (both outside).
    c.paint([&](Vec p) { return std::abs(distance(p) + 0.6) - 0.6; }, [](Vec) { return 0.18; }, 1.0,
            0.8);
    c.paint([&](Vec p) { return sdSegment(p, highlightFrom, highlightTo, 0.6); },
            [](Vec) { return 0.95; }, 1.2, 0.9);
}

void paintApparatus(ToneCanvas& c) {
    // A heavy base plate with an electromagnet: two wound coils on an iron yoke.
    c.paint(
        [](Vec p) {
            // The base plate spans x 48–108 and rows 83–89.
            return sdBox(p, {78, 86}, {30, 3}, 0.8);
        },
        [](Vec p) {
            return 0.30 + 0.16 * smoothstep(84, 83, p.y) + 0.05 * smoothstep(100, 50, p.x);
        },
        1.0);
    c.paint([](Vec p) { return sdBox(p, {78, 81}, {20, 2.5}); }, [](Vec) { return 0.16; }, 1.0);
    // Coils at x 66 and 90, each spanning rows 60–80, with a cap on top at row 59.
    for (const double x : {66.0, 90.0}) {
        c.paint(
            [&](Vec p) {
                return sdBox(p, {x, 70}, {7, 10}, 2.0);
            },
            [&](Vec p) {
                // The windings alternate with a period of 1.6 rows. `round` peaks at x − 2, left
                // of the coil's centre, and reaches 0 at x + 6; at the centre it gives 0.22 · 0.75
                // = 0.165.
                const double windings = 0.06 * (std::fmod(p.y, 1.6) < 0.7 ? 1 : -1);
                const double round = 0.22 * (1 - std::abs((p.x - x + 2) / 8));
                return 0.12 + round + windings;
            },
            1.0);
        c.paint([&](Vec p) { return sdBox(p, {x, 59}, {5, 1.6}); }, [](Vec) { return 0.42; }, 1.0);
    }
    // Between the pole pieces: the discharge tube, a long glass cylinder on two stands.
    for (const double x : {48.0, 108.0}) {
        c.paint([&](Vec p) { return sdBox(p, {x, 76}, {1.2, 8}); }, [](Vec) { return 0.22; }, 1.0);
        c.paint([&](Vec p) { return sdBox(p, {x, 84}, {4, 1.2}); }, [](Vec) { return 0.18; }, 1.0);
        c.paint([&](Vec p) { return sdBox(p, {x, 68}, {2.5, 2}); }, [](Vec) { return 0.30; }, 1.0);
    }
    const auto tube = [](Vec p) {
        // A capsule from x 42 to 114 with radius 4.6, covering rows 61.4–70.6.
        return sdSegment(p, {42, 66}, {114, 66}, 4.6);
    };
    paintGlass(c, tube, {44, 63.5}, {112, 63.5});
    // The bulb at the tube's left end repeats paintGlass's three steps by hand, because its
    // highlight is a circle and paintGlass draws a segment.
    c.paint([](Vec p) { return sdCircle(p, {38, 66}, 6.2); }, [](Vec) { return 0.6; }, 1.0, 0.35);
    c.paint(
        [](Vec p) {
            return std::abs(sdCircle(p, {38, 66}, 6.2) + 0.6) - 0.6;
        },
        [](Vec) { return 0.18; }, 1.0, 0.8);
    c.paint([](Vec p) { return sdCircle(p, {36, 63.5}, 1.4); }, [](Vec) { return 0.95; }, 1.2, 0.9);
    // Electrodes sealed into the ends.
    c.paint(
        [](Vec p) {
            return sdSegment(p, {30, 66}, {36, 66}, 0.7);
        },
        [](Vec) { return 0.15; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {114, 66}, {121, 66}, 0.7);
        },
        [](Vec) { return 0.15; }, 1.0);

    // A galvanometer on the left: a wooden box with a round dial.
    c.paint(
        [](Vec p) {
            // The galvanometer box spans x 7–29 and rows 64–88.
            return sdBox(p, {18, 76}, {11, 12}, 1.0);
        },
        [](Vec p) {
            return 0.28 + 0.10 * smoothstep(18, 8, p.x) + 0.04 * valueNoise(p.x / 3, p.y / 9, 301);
        },
        1.0);
    c.paint([](Vec p) { return sdCircle(p, {18, 74}, 7.5); }, [](Vec) { return 0.10; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdCircle(p, {18, 74}, 6.5);
        },
        [](Vec p) { return 0.85 - 0.12 * smoothstep(68, 80, p.y); }, 1.0);
    // Scale marks every 0.3 rad from −0.9 to 0.9 (sine and cosine of those angles).
    constexpr Vec kMarkDirections[] = {
        {-0.78333, 0.62161}, {-0.56464, 0.82534}, {-0.29552, 0.95534}, {0, 1},
        {0.29552, 0.95534},  {0.56464, 0.82534},  {0.78333, 0.62161}};
    for (const Vec d : kMarkDirections) {
        // Rows grow downwards, so d.y is subtracted to make positive values point up. For d = {0,
        // 1}, the mark runs from (18, 69.6) to (18, 68.4).
        const Vec a{18 + 5.6 * d.x, 74 - 5.6 * d.y};
        const Vec b{18 + 4.4 * d.x, 74 - 4.4 * d.y};
        c.paint([&](Vec p) { return sdSegment(p, a, b, 0.3); }, [](Vec) { return 0.2; }, 0.9);
    }
    c.paint(
        [](Vec p) {
            // The needle runs from its pivot below the dial centre up to the right.
            return sdSegment(p, {18, 76}, {20.5, 69.5}, 0.35);
        },
        [](Vec) { return 0.05; }, 0.9);
    // The terminals; two of the cables below start at these points.
    c.paint([](Vec p) { return sdCircle(p, {11, 85}, 1.3); }, [](Vec) { return 0.6; }, 1.0);
    c.paint([](Vec p) { return sdCircle(p, {25, 85}, 1.3); }, [](Vec) { return 0.6; }, 1.0);

    // A retort stand with a clamp holding a flask, behind the tube on the right.
    c.paint(
        [](Vec p) {
            // The rod spans rows 40–86 with its foot at 86.5. The clamp arm at row 47 ends at x
            // 119, next to the flask's neck.
            return sdSegment(p, {128, 40}, {128, 86}, 0.9);
        },
        [](Vec p) { return 0.30 + 0.2 * smoothstep(128.5, 127.3, p.x); }, 1.0);
    c.paint([](Vec p) { return sdBox(p, {130, 86.5}, {7, 1.5}); }, [](Vec) { return 0.15; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {128, 47}, {119, 47}, 0.8);
        },
        [](Vec) { return 0.25; }, 1.0);
    const auto flask = [](Vec p) {
        // min of the two distances unites the round body and the neck into one shape.
        return std::min(sdCircle(p, {117, 55}, 5.5), sdBox(p, {117, 45}, {1.8, 5.5}));
    };
    c.paint(
        flask, [](Vec p) { return 0.35 + 0.25 * smoothstep(60, 52, p.y); }, 1.0, 0.55);
    // The same inner-band trick as in paintGlass, here 1.0 wide.
    c.paint([&](Vec p) { return std::abs(flask(p) + 0.5) - 0.5; }, [](Vec) { return 0.15; }, 1.0,
            0.8);
    c.paint([](Vec p) { return sdCircle(p, {115, 53}, 1.2); }, [](Vec) { return 0.95; }, 1.2, 0.9);

    // Battery jars at the far left end of the bench.
    for (const double x : {137.0, 145.0}) {
        // Each jar spans rows 74.5–87.5, with a dark lid at row 74 where cables attach.
        c.paint(
            [&](Vec p) {
                return sdBox(p, {x, 81}, {3.2, 6.5}, 1.0);
            },
            [&](Vec p) { return 0.50 + 0.2 * smoothstep(x + 2, x - 3, p.x); }, 1.0, 0.8);
        c.paint([&](Vec p) { return sdBox(p, {x, 74}, {2.2, 1}); }, [](Vec) { return 0.15; }, 1.0);
    }

    // Rubber tubing from the tube's end to a pump under the bench, and cables.
    const std::vector<Vec> hose =
        smoothCurve(std::vector<Vec>{{31, 66}, {26, 70}, {33, 84}, {38, 92}, {40, 104}, {36, 120}});
    // A thick dark hose first, then a thin lighter line along its middle.
    c.paint([&](Vec p) { return sdPolyline(p, hose, 1.7); },
            [](Vec p) { return 0.12 + 0.05 * valueNoise(p.x / 2, p.y / 2, 303); }, 1.2);
    c.paint([&](Vec p) { return sdPolyline(p, hose, 0.45); }, [](Vec) { return 0.35; }, 1.0, 0.6);
    c.paint(
        [](Vec p) {
            // The pump box spans x 26–46 and rows 113.5–126.5.
            return sdBox(p, {36, 120}, {10, 6.5}, 1.5);
        },
        [](Vec p) { return 0.26 + 0.10 * smoothstep(40, 28, p.x); }, 1.0);
    c.paint([](Vec p) { return sdCircle(p, {54, 116}, 7); }, [](Vec) { return 0.05; }, 1.0);
    c.paint(
        [](Vec p) {
            // A ring from radius 5.1 to 6.9 around the wheel's dark disc.
            return std::abs(sdCircle(p, {54, 116}, 6)) - 0.9;
        },
        [](Vec p) { return 0.30 + 0.1 * smoothstep(58, 50, p.x); }, 1.0);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {54, 116}, {58, 111}, 0.7);
        },
        [](Vec) { return 0.35; }, 1.0);
    // The control points join parts painted above: the galvanometer's terminals, the right
    // electrode's end at (121, 66), and the jar lids at rows 74.
    const std::vector<std::vector<Vec>> cables = {
        {{25, 85}, {36, 90}, {50, 90}, {60, 84}},
        {{11, 85}, {7, 92}, {8, 104}, {12, 114}},
        {{121, 66}, {130, 71}, {137, 74}},
        {{145, 74}, {149, 80}, {150, 92}, {147, 104}, {148, 116}},
        {{96, 82}, {104, 89}, {112, 89}, {118, 86}},
    };
    for (const auto& cable : cables) {
        const std::vector<Vec> curve = smoothCurve(cable);
        c.paint([&](Vec p) { return sdPolyline(p, curve, 0.55); }, [](Vec) { return 0.07; }, 1.0);
    }
}

// --- The physicist --------------------------------------------------------------------------

double suitTone(Vec p, double litSide) {
    // litSide moves the base tone by 0.10 per unit: −0.3 gives 0.10 and 0.9 gives 0.22, before the
    // cloth noise is added.
    const double cloth = 0.03 * fractalNoise(p.x / 3, p.y / 6, 401);
    return 0.13 + 0.10 * litSide + cloth;
}

void paintPhysicist(ToneCanvas& c) {
    // The floor and wall beside the bench are lit a little, so the legs stand out.
    c.paint(
        [](Vec p) {
            return sdBox(p, {176, 125}, {24, 18});
        },
        [](Vec p) { return 0.30 + 0.06 * fractalNoise(p.x / 8, p.y / 8, 409); }, 6.0, 0.35);

    // Legs: trousers standing beside the bench's end, the far leg in shadow.
    const std::vector<Vec> farLeg = {{176, 92}, {188, 90}, {190, 137}, {182, 138}};
    // The far leg is painted first, so the near leg overlaps it.
    const std::vector<Vec> nearLeg = {{162, 93}, {176, 92}, {171, 138}, {163, 139}};
    c.paint([&](Vec p) { return sdPolygon(p, farLeg); }, [](Vec p) { return suitTone(p, -0.3); },
            1.2);
    c.paint([&](Vec p) { return sdPolygon(p, nearLeg); },
            [](Vec p) { return suitTone(p, 0.9 * smoothstep(171, 163, p.x)); }, 1.2);
    c.paint(
        [](Vec p) {
            // A crease line down the near trouser leg.
            return sdSegment(p, {168, 100}, {167, 137}, 0.4);
        },
        [](Vec) { return 0.30; }, 1.2, 0.5);
    c.paint(
        [](Vec p) {
            // The shoes; the near one is painted second and lies in front.
            return sdBox(p, {187, 139.5}, {6.5, 2.2}, 1.8);
        },
        [](Vec) { return 0.05; }, 1.2);
    c.paint(
        [](Vec p) {
            return sdBox(p, {163, 140.5}, {8, 2.0}, 1.8);
        },
        [](Vec) { return 0.07; }, 1.2);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {157, 139.6}, {164, 139.6}, 0.4);
        },
        [](Vec) { return 0.45; }, 1.0, 0.6);

    // The bent back: jacket from the collar over the curved spine down to the tails.
    const std::vector<Vec> jacket = smoothOutline(std::vector<Vec>{{143, 53},
                                                                   {148, 47},
                                                                   {157, 44.5},
                                                                   {168, 48},
                                                                   {178, 57},
                                                                   {185, 70},
                                                                   {189, 86},
                                                                   {189, 104},
                                                                   {176, 105},
                                                                   {160, 102},
                                                                   {156, 90},
                                                                   {150, 77},
                                                                   {144, 64}});
    // The jacket's outline is smoothed from the listed points before the polygon distance is
    // taken.
    c.paint([&](Vec p) { return sdPolygon(p, jacket); },
            [](Vec p) {
                // The back catches the window light along its top.
                const double ridge = 38 + (p.x - 140) * 0.72;
                // The ridge rises 0.72 rows per column: at x 160 it lies at row 52.4. Pixels
                // within 11 rows of it are lit, up to 0.9 on the ridge, which gives suitTone ≈
                // 0.22 there.
                const double lit = smoothstep(11, 0, std::abs(p.y - ridge)) * 0.9;
                return suitTone(p, lit);
            },
            1.2);
    const std::vector<Vec> seam =
        smoothCurve(std::vector<Vec>{{160, 47}, {172, 57}, {180, 72}, {182, 88}, {181, 104}});
    c.paint([&](Vec p) { return sdPolyline(p, seam, 0.35); }, [](Vec) { return 0.05; }, 1.0, 0.7);
    c.paint(
        [](Vec p) {
            // A dark line across the back near its lower end, then a short light line below it.
            return sdSegment(p, {158, 92}, {182, 89}, 0.4);
        },
        [](Vec) { return 0.06; }, 1.4, 0.5);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {157, 96}, {160, 102}, 0.3);
        },
        [](Vec) { return 0.35; }, 1.0, 0.4);

    // The far arm, in shadow, reaching to the tube's stand.
    const std::vector<Vec> farArm =
        smoothCurve(std::vector<Vec>{{146, 60}, {141, 70}, {134, 78}, {126, 80}});
    // The far arm is painted before the near arm, the neck and the head, so they cover it where
    // they overlap.
    c.paint([&](Vec p) { return sdPolyline(p, farArm, 3.2); },
            [](Vec p) { return suitTone(p, -0.5); }, 1.2);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {122.5, 80}, 3.2, 2.0);
        },
        [](Vec) { return 0.42; }, 1.1);

    // The near arm reaches down to the apparatus; the hand rests on the base by the coil.
    const std::vector<Vec> arm =
        smoothCurve(std::vector<Vec>{{153, 53}, {154, 64}, {148, 75}, {138, 82}, {129, 84}});
    c.paint([&](Vec p) { return sdPolyline(p, arm, 4.3); },
            [](Vec p) {
                // The product of two ramps lights the arm only where it lies both high and towards
                // the left.
                return suitTone(p, 0.7 * smoothstep(84, 58, p.y) * smoothstep(158, 148, p.x));
            },
            1.2);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {140, 80}, {147, 74}, 0.4);
        },
        [](Vec) { return 0.05; }, 1.2, 0.5);
    c.paint(
        [](Vec p) {
            // The cuff at the arm's end (about 129, 84), then the hand and its fingers to the left
            // of it.
            return sdEllipse(p, {128.5, 84}, 1.8, 2.8);
        },
        [](Vec) { return 0.86; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {123, 84.6}, 4.4, 2.5);
        },
        [](Vec p) { return 0.60 + 0.16 * smoothstep(126, 119, p.x); }, 1.2);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {119.5, 85.8}, {116.8, 86.6}, 0.9);
        },
        [](Vec) { return 0.58; }, 1.0);

    // Neck and the white collar.
    c.paint(
        [](Vec p) {
            // The neck is painted before the head, so the head circle covers its upper end.
            return sdSegment(p, {138, 55}, {145, 52}, 3.2);
        },
        [](Vec) { return 0.40; }, 1.2);
    c.paint(
        [](Vec p) {
            return sdSegment(p, {144.2, 55.2}, {147, 50.5}, 1.0);
        },
        [](Vec) { return 0.82; }, 1.0);

    // The head, bowed down to the left over the apparatus: the face looks down at the tube,
    // the hair covers the crown and the back of the head.
    const Vec head{135.5, 51};
    c.paint([&](Vec p) { return sdCircle(p, head, 6.6); },
            [&](Vec p) {
                // The face is brighter on the left, towards the window.
                const double lit = smoothstep(head.x + 5, head.x - 6, p.x);
                return 0.32 + 0.42 * lit + 0.02 * fractalNoise(p.x, p.y, 403);
            },
            1.2);
    // The hairline runs from the forehead (upper left) to behind the ear (lower right).
    const auto hairline = [](Vec p) {
        // The hairline is a 45° line through (130.5, 46.5); multiplying by 0.7071 turns the offset
        // into a true distance. It is negative above and to the right of that line. At the head's
        // centre (135.5, 51) it gives (4.5 − 5) · 0.7071 ≈ −0.35, just on the hair side.
        return ((p.y - 46.5) - (p.x - 130.5)) * 0.7071;
    };
    c.paint(
        [&](Vec p) {
            // max of two distances intersects the shapes, so the hair covers only the part of a
            // slightly larger circle that lies on the crown's side of the hairline.
            return std::max(sdCircle(p, {head.x + 0.4, head.y - 0.3}, 6.9), hairline(p));
        },
        [](Vec p) {
            // The hair is greyer near the hairline, fading out over 4 px from it.
            const double grey = smoothstep(4, 0, std::abs(((p.y - 46.5) - (p.x - 130.5)) * 0.7071));
            return 0.11 + 0.07 * fractalNoise(p.x / 1.1, p.y / 2.8, 405) + 0.12 * grey;
        },
        1.1);
    c.paint(
        [](Vec p) {
            // The ear, painted over the hair.
            return sdEllipse(p, {137.6, 53.2}, 1.4, 2.0);
        },
        [](Vec) { return 0.48; }, 1.0);
    // The face in profile: brow and eye, the nose pointing down, moustache, chin.
    c.paint(
        [](Vec p) {
            return sdSegment(p, {130.8, 50.6}, {132.6, 51.6}, 0.45);
        },
        [](Vec) { return 0.15; }, 1.0, 0.9);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {129.3, 55.2}, 1.5, 2.2);
        },
        [](Vec) { return 0.70; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {131.2, 58.0}, 2.3, 1.3);
        },
        [](Vec) { return 0.10; }, 1.0);
    c.paint(
        [](Vec p) {
            return sdEllipse(p, {133.6, 59.8}, 2.0, 1.5);
        },
        [](Vec) { return 0.50; }, 1.1);
}

} // namespace

// The scenes are painted back to front, and the finish is applied only after all painting.
ms::pictures::RgbPicture drawLaboratory() {
    ToneCanvas c(kWidth, kHeight);
    paintBrickWall(c);
    paintWallThings(c);
    paintBench(c);
    paintApparatus(c);
    paintPhysicist(c);
    // An old print: soft, darker at the corners, with grain.
    c.soften(1);
    c.apply([](Vec p, double t) {
        // dx and dy run from −1 at the edges to 1. The factor is 1 at the centre, 0.89 at the
        // middle of each edge and 0.78 at the corners, where dx² + dy² = 2.
        const double dx = (p.x - kWidth / 2.0) / (kWidth / 2.0);
        const double dy = (p.y - kHeight / 2.0) / (kHeight / 2.0);
        return t * (1 - 0.22 * (dx * dx + dy * dy) / 2);
    });
    c.addGrain(0.02, 9);
    return c.toRgb();
}

} // namespace picgen
