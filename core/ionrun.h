#pragma once

#include "plategeometry.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace ms {

/// The five substances of the ion source.
enum class Substance { Lithium, Boron, Neon, Magnesium, Mercury };

/// R(n): one uniform integer from 0 to n − 1 of the program's random stream. The rules below
/// take it as a parameter so that every draw can be given a chosen value.
using DrawFunction = std::function<int(int n)>;

/// Ions per run.
inline constexpr int kIonsPerRun = 200;
/// The speed code of the pass speed: s × 1000 m/s = 80000 m/s.
inline constexpr int kPassSpeedCode = 80;

/// The isotope mass numbers of a substance, lightest first: the order of its plate lines
/// ("1.Linie", "2.Linie", ...) and of its counter fields.
std::span<const int> massNumbers(Substance substance);

/// Position of `massNumber` among the substance's mass numbers, or −1 if it is not one of them.
int lineOf(Substance substance, int massNumber);

/// One test of the mercury attempt: a draw R(100) + 1 divisible by `divisor` sets `massNumber`.
struct MercuryTest {
    int divisor;
    int massNumber;
};
/// The mercury attempt's tests, in the order of its draws. A later hit overwrites an earlier one.
inline constexpr std::array<MercuryTest, 7> kMercuryTests{
    {{49, 196}, {10, 198}, {7, 199}, {4, 200}, {8, 201}, {3, 202}, {14, 204}}};

/// Draws one ion's mass number by the substance's rule. `previous` is the mass number of the
/// run's previous ion, 0 for the first ion; where the draws decide nothing, the previous value
/// stays. The first ion of a run always gets one of the substance's mass numbers: where its
/// draws leave it without one, the rule draws again (for magnesium the repeated attempt reuses
/// the last draw of the attempt before it for its first test).
///
///   lithium    r = R(100): r divisible by 14 → 6, else 7.
///   boron      r = R(100): r divisible by 5 → 10, else 11.
///   neon       r = R(100): not divisible by 11 → 20; divisible by 12 → 22; by 50 → 21
///              (later tests overwrite earlier ones; 11, 22, …, 99 decide nothing).
///   magnesium  r = R(100); attempt: r not divisible by 5 → 24; r = R(100) divisible by 10
///              → 25; r = R(100) divisible by 10 → 26.
///   mercury    attempt of seven draws r = R(100) + 1, tested in order: divisible by 49 → 196,
///              10 → 198, 7 → 199, 4 → 200, 8 → 201, 3 → 202, 14 → 204.
int drawMassNumber(Substance substance, int previous, const DrawFunction& draw);

/// Draws the speed code s: s = R(125) + 1; every s not divisible by 5 becomes 80. So 101 of
/// the 125 values give the pass speed code 80, and each of 5, 10, …, 75, 85, …, 125 comes
/// with one value.
int drawSpeedCode(const DrawFunction& draw);

/// The ion's speed for a speed code: s / 10 × 10000 m/s, formed in extended precision (as the
/// integrator's assignments) and stored as double; exact for every code that occurs.
double speedOfCode(int speedCode);

/// One mark on the plate, in plate pixels. It may lie outside the plate; then it is not drawn.
struct PlateMark {
    int x = 0;
    int y = 0;
};

/// Draws the mark of an ion that landed at offset `pixelX` from the filter exit:
/// x = R(3) + pixelX − 51 (the three columns around the landing column pixelX − 50), then
/// y = R(80) (any row of the plate), in this order.
PlateMark drawPlateMark(int pixelX, const DrawFunction& draw);

/// What one ion of a run gets from the random stream.
struct IonDraw {
    int massNumber = 0;
    int speedCode = 0;
    /// m/s
    double speed = 0;
    bool atPassSpeed() const { return speedCode == kPassSpeedCode; }
};

/// The bookkeeping of one run of a substance: the mass number carried from ion to ion and one
/// counter per plate line. A run starts with no mass number and all counters at 0.
class IonRunTally {
public:
    explicit IonRunTally(Substance substance);

    /// Draws the next ion: its mass number, then its speed.
    IonDraw drawIon(const DrawFunction& draw);

    /// Counts an ion of the given mass number on its line. Returns the line (index into
    /// massNumbers()), or −1 for a mass number the substance does not have (nothing counted).
    int count(int massNumber);

    /// The counters, one per mass number in the order of massNumbers().
    const std::vector<int>& counters() const { return counters_; }

private:
    Substance substance_;
    int massNumber_ = 0;
    std::vector<int> counters_;
};

} // namespace ms
