/*
 * Draws each ion's mass number and speed and keeps the per-line counts of a run.
 * IonRunTally::drawIon passes the mass number it carries from the previous ion to the substance's
 * rule, then draws the speed code, so each ion takes its mass draws before its speed draw. count
 * maps a mass number to its line through lineOf.
 */
#include "ionrun.h"

#include "extendedreal.h"
#include "massnumberrules.h"
#include "substances.h"

namespace ms {

namespace {

bool isOneOf(Substance substance, int massNumber) {
    return lineOf(substance, massNumber) >= 0;
}

} // namespace

namespace rules {

int lithium(int, const DrawFunction& draw) {
    return draw(100) % 14 == 0 ? 6 : 7;
}

int boron(int, const DrawFunction& draw) {
    return draw(100) % 5 == 0 ? 10 : 11;
}

int neon(int previous, const DrawFunction& draw) {
    int massNumber = previous;
    // The first ion of a run draws again while its draw decides nothing.
    do {
        // Example: r = 24 gives 20, then 22; r = 0 fails the first test, passes the other two and
        // ends at 21.
        const int r = draw(100);
        if (r % 11 != 0)
            massNumber = 20;
        if (r % 12 == 0)
            massNumber = 22;
        if (r % 50 == 0)
            massNumber = 21;
    } while (!isOneOf(Substance::Neon, massNumber));
    return massNumber;
}

int magnesium(int previous, const DrawFunction& draw) {
    int massNumber = previous;
    int r = draw(100);
    do {
        if (r % 5 != 0)
            massNumber = 24;
        // Example: draws 3, 40, 7 give 24, then 25, and 7 leaves 25.
        r = draw(100);
        if (r % 10 == 0)
            massNumber = 25;
        r = draw(100);
        if (r % 10 == 0)
            massNumber = 26;
    } while (!isOneOf(Substance::Magnesium, massNumber));
    return massNumber;
}

int mercury(int previous, const DrawFunction& draw) {
    int massNumber = previous;
    do {
        for (const MercuryTest& test : kMercuryTests)
            if ((draw(100) + 1) % test.divisor == 0)
                massNumber = test.massNumber;
    } while (!isOneOf(Substance::Mercury, massNumber));
    return massNumber;
}

} // namespace rules

std::span<const int> massNumbers(Substance substance) {
    return substanceData(substance).massNumbers;
}

int lineOf(Substance substance, int massNumber) {
    const std::span<const int> all = massNumbers(substance);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == massNumber)
            return static_cast<int>(i);
    return -1;
}

int drawMassNumber(Substance substance, int previous, const DrawFunction& draw) {
    return substanceData(substance).rule(previous, draw);
}

int drawSpeedCode(const DrawFunction& draw) {
    const int s = draw(125) + 1;
    return s % 5 == 0 ? s : kPassSpeedCode;
}

double speedOfCode(int speedCode) {
    // Code 80 gives 80 / 10 × 10000 = 80000 m/s; code 5 gives 5000 m/s.
    return static_cast<double>(static_cast<ExtendedReal>(speedCode) / 10.0 * 10000.0);
}

PlateMark drawPlateMark(int pixelX, const DrawFunction& draw) {
    PlateMark mark;
    // With R(3) = 0, 1 or 2, the mark lies one column left of, on, or right of pixelX −
    // kGapFromExit.
    mark.x = draw(3) + pixelX - plate::kGapFromExit - 1;
    mark.y = draw(plate::kHeight);
    return mark;
}

IonRunTally::IonRunTally(Substance substance)
    : substance_(substance), counters_(massNumbers(substance).size(), 0) {}

IonDraw IonRunTally::drawIon(const DrawFunction& draw) {
    IonDraw ion;
    // Stored back so that the next ion's rule receives it as previous.
    massNumber_ = drawMassNumber(substance_, massNumber_, draw);
    ion.massNumber = massNumber_;
    ion.speedCode = drawSpeedCode(draw);
    ion.speed = speedOfCode(ion.speedCode);
    return ion;
}

int IonRunTally::count(int massNumber) {
    const int line = lineOf(substance_, massNumber);
    if (line >= 0)
        ++counters_[static_cast<std::size_t>(line)];
    return line;
}

} // namespace ms
