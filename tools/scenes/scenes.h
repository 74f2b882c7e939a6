#pragma once

#include "ionrun.h"

#include <cstdint>

class TForm1;

/// Scenes of the main window, driven as a user drives it, for tests, benchmarks and tools.
/// Each works on the window given (the program's Form1 by default).
namespace scenes {

/// How long a run may go without flying an ion before a wait gives up on it. Milliseconds.
inline constexpr int kHangTimeout = 30000;

/// Handles events until the window's ion run has ended (complete, cancelled or by closing) or
/// the window is gone. Returns false when no ion flew in a span of kHangTimeout: the run hangs.
bool waitForRunEnd(TForm1* form = nullptr);

/// Clicks the visible start button and waits for the run's end; false when it hangs.
bool runVisibleSubstance(TForm1* form = nullptr);

/// "Run substance S at B2 with seed N": chooses `substance` in the substance box, sets B2 to
/// `b2Millitesla`, seeds the program's random stream with `seed`, clicks the start button and
/// waits for the run's end. (A mercury run seeds itself again from the clock.) False when it
/// hangs.
bool runSubstance(ms::Substance substance, int b2Millitesla, std::uint64_t seed,
                  TForm1* form = nullptr);

/// "Measure at column C": moves the pointer over the plate to `column` (row `row`) and clicks
/// there with the left button, as a user does.
void measureAt(int column, int row = 40, TForm1* form = nullptr);

/// Measures the line of `massNumber` where the latest run of `substance` landed it; false when
/// no ion of that line has landed.
bool measureLine(ms::Substance substance, int massNumber, TForm1* form = nullptr);

} // namespace scenes
