#pragma once

#include "changes.h"

#include "mainwindowmodel.h"

#include "picture16.h"
#include "pixelrect.h"
#include "randomstream.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ms::web {

/// The main window "Massenspektrograph" for the browser: binds the page's events to the main
/// window's model and hands the page what changed, by control name. It owns the two pictures;
/// the model says when they are loaded afresh or drawn on. The run is flown one ion per call
/// to flyNextIon(), which the view calls again after the page has handled its events.
class MainWindow {
public:
    MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// The creation handler: the apparatus picture, B2's display, a clock seed, neon chosen.
    Changes create();
    /// RadioGroup1's selection set to `item` by a click or a key; the selected item again, an
    /// item outside 0..4, or a click during a run (the group is disabled then) changes nothing.
    Changes choose(int item);
    /// ScrollBar1 moved to `position` (clamped to 1..400); the same position, or a move during
    /// a run (the scroll bar is disabled then), changes nothing.
    Changes setB2(int position);
    /// "Neu": both pictures afresh and ion number 0.
    Changes renew();
    /// The visible start button: a run of the chosen substance (a start during a run takes over).
    Changes start();
    /// Flies the ion whose number is shown; "running" tells whether to call again.
    Changes flyNextIon();
    /// "Abbruch".
    Changes stop();
    /// The pointer at plate column `column` (not clamped): the distance in Edit15.
    Changes plateMove(int column);
    /// A click on the plate with `distanceText` in Edit15: the mass in every mass field, or the
    /// standard error box's text when the distance is no number.
    Changes plateClick(std::string_view distanceText);

    /// The plate column of the nearest line of the chosen substance's latest run strictly right
    /// (`direction` > 0) or left (< 0) of `column`, or -1 when there is none.
    int neighbourLine(int column, int direction) const;

    /// The decimal separator of the reader's regional setting.
    void setSeparator(char separator) { model_.setSeparator(separator); }
    /// Seeds the random stream with a fixed value (tests and benchmarks).
    void seed(std::uint64_t value) { stream_.seed(value); }

    /// The window's behaviour and state: the chosen substance and the run records.
    const ms::presentation::MainWindowModel& model() const { return model_; }
    /// The same, for the lesson's task (taskbindings.cpp), which takes a task up and lays it
    /// down on it.
    ms::presentation::MainWindowModel& model() { return model_; }
    /// The model's changes as the page shows them, pictures loaded.
    Changes show(const ms::presentation::MainWindowChanges& changes);

    bool running() const { return model_.run.running(); }
    int b2() const { return model_.b2(); }
    int item() const { return model_.item(); }
    const std::vector<int>& counters() const { return model_.run.counters(); }

    /// An image control's picture ("Image1" the apparatus, "Image2" the plate), or nullptr.
    const Picture16* picture(std::string_view control) const;
    /// The part of the picture drawn on or loaded since the last call, which the view repaints;
    /// empty when nothing changed.
    PixelRect takeDirty(std::string_view control);

private:
    RandomStream stream_;
    ms::presentation::MainWindowModel model_{stream_};
    Picture16 apparatus_;
    Picture16 plate_;
    Canvas apparatusCanvas_{apparatus_};
    Canvas plateCanvas_{plate_};
    bool apparatusLoaded_ = false;
    bool plateLoaded_ = false;
};

} // namespace ms::web
