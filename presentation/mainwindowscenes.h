#pragma once

#include "mainwindowchanges.h"
#include "mainwindowmodel.h"

#include "ionrun.h"
#include "picture16.h"
#include "randomstream.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Scenes of the main window without any front end ("run substance S at B2 with seed N",
/// "measure at column C"), for tests, benchmarks and tools that need no screen. The Qt window's
/// scenes (tools/scenes) drive the real window the same way.
namespace ms::presentation::scenes {

/// The main window as a front end shows it, without a screen: its model, its two pictures, and
/// what the model's changes have written into each control, by name.
class ScreenlessMainWindow {
public:
    /// The window after its creation handler: neon chosen, B2 at 40 mT.
    ScreenlessMainWindow();
    ScreenlessMainWindow(const ScreenlessMainWindow&) = delete;
    ScreenlessMainWindow& operator=(const ScreenlessMainWindow&) = delete;

    /// Shows `changes` as a front end does, control by control, and returns them.
    const MainWindowChanges& show(const MainWindowChanges& changes);

    /// Flies one ion of the run going on and shows it; false once the run has ended.
    bool flyNextIon();

    /// The text a field shows; empty for one never written.
    std::string text(const std::string& control) const;
    /// Whether a control takes input (every control does until a change disables it).
    bool enabled(const std::string& control) const;
    /// Whether a control is shown, or std::nullopt where no change has said.
    std::optional<bool> visible(const std::string& control) const;

    RandomStream stream;
    MainWindowModel model{stream};
    Picture16 apparatus;
    Picture16 plate;
    Canvas apparatusCanvas{apparatus};
    Canvas plateCanvas{plate};

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> enabledStates;
    std::map<std::string, bool> visibility;
    /// The prediction's mark on the plate; -1: none.
    int markColumn = -1;
    /// Every standard error box shown, with its text.
    std::vector<std::string> errorBoxes;
    /// How often a picture was shown afresh or drawn on: the repaints a front end makes.
    int pictureChanges = 0;
};

/// Runs the run going on to its end, one ion per step; returns the ions flown.
int runToEnd(ScreenlessMainWindow& window);

/// "Run substance S at B2 with seed N": chooses `substance` in the substance group, sets B2 to
/// `b2Millitesla`, seeds the random stream with `seed`, clicks the substance's start button and
/// flies every ion. (A mercury run seeds itself again from the clock, outside a task.) Returns
/// the ions flown.
int runSubstance(ScreenlessMainWindow& window, Substance substance, int b2Millitesla,
                 std::uint64_t seed);

/// "Measure at column C": the pointer moves over the plate to `column` and clicks there.
/// Returns what the click changed.
MainWindowChanges measureAt(ScreenlessMainWindow& window, int column);

/// The plate column where the latest run of `substance` landed its line of `massNumber`, or
/// std::nullopt when no ion of that line has landed.
std::optional<int> lineColumn(const MainWindowModel& model, Substance substance, int massNumber);

} // namespace ms::presentation::scenes
