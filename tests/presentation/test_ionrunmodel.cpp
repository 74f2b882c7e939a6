// The main window's ion run without any front end: a small recorder plays the window, showing
// what each RunUpdate says, and sequences of handler calls (start, "Abbruch", a start during
// the run, closing) are checked against the ion numbers, controls and counters a window would
// show, and against a replay of the same draws through core's rules.

#include "ionrunmodel.h"
#include "session.h"

#include "ionflight.h"
#include "picturelibrary.h"
#include "randomstream.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ms::Substance;
using ms::presentation::IonRunModel;
using ms::presentation::RunUpdate;
using ms::presentation::Session;

/// What a window shows of a run: the ion number field, whether the B2 bar and the substance
/// box are enabled, and the counter fields; plus the pictures the run draws on.
struct Recorder {
    Recorder()
        : apparatus(*ms::pictures::load("aufbau1")), plate(*ms::pictures::load("photoplatte")) {}

    /// Shows an update as the window does, in the window's order.
    void show(const RunUpdate& u, const IonRunModel& run) {
        if (u.countersChanged)
            counters = run.counters();
        if (u.controlsEnabled)
            controlsEnabled = *u.controlsEnabled;
        if (u.ionNumberShown) {
            ionNumbers.push_back(*u.ionNumberShown);
            enabledWhenShown.push_back(controlsEnabled);
        }
    }

    ms::Picture16 apparatus;
    ms::Picture16 plate;
    ms::Canvas apparatusCanvas{apparatus};
    ms::Canvas plateCanvas{plate};
    std::vector<int> ionNumbers;
    std::vector<bool> enabledWhenShown;
    bool controlsEnabled = true;
    std::vector<int> counters;
};

std::vector<int> numbers(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

/// A handler called while the run handles its events, before the ion shown as `ion` flies
/// (the `occurrence`-th time that number is shown).
struct Interruption {
    enum Kind { Cancel, Start, Close } kind;
    int ion;
    int occurrence = 1;
};

struct SequenceCase {
    std::string name;
    Substance substance;
    std::vector<Interruption> interruptions;
    /// The ion numbers shown, in order.
    std::vector<int> shown;
    /// IonNumber after the run.
    int ionNumberAfter;
    /// Ions flown by the run whose counters stand at the end (the last one started).
    int ionsOfLastRun;
    /// Ions flown in all, over every run of the sequence.
    int ionsFlown;
};

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RunSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(RunSequence, ShowsWhatTheWindowShowsAndFliesTheReplayedIons) {
    const SequenceCase& c = GetParam();
    ms::RandomStream stream;
    stream.seed(4711);
    Session session;
    IonRunModel run(session, stream);
    Recorder window;

    // The replay: the same draws through the same rules on copies of the pictures.
    ms::RandomStream replayStream = stream;
    Recorder replay;
    ms::PathState replayState;
    const ms::DrawFunction draw = [&replayStream](int n) {
        return replayStream.draw(n);
    };
    std::optional<ms::IonRunTally> tally(c.substance);
    int lastRunIons = 0;
    const auto replayIon = [&] {
        ms::IntegratedIonPaths paths(replayState, &replay.apparatusCanvas, 40);
        ms::flyIon(*tally, paths, &replay.plateCanvas, draw);
        ++lastRunIons;
    };

    window.show(run.start(c.substance, 40), run);
    EXPECT_FALSE(window.controlsEnabled);
    std::vector<int> seen(202, 0);
    int flown = 0;
    bool running = true;
    while (running) {
        const int shown = window.ionNumbers.back();
        ++seen[static_cast<std::size_t>(shown)];
        bool closed = false;
        for (const Interruption& i : c.interruptions) {
            if (i.ion != shown || i.occurrence != seen[static_cast<std::size_t>(shown)])
                continue;
            if (i.kind == Interruption::Cancel) {
                run.requestStop();
            } else if (i.kind == Interruption::Start) {
                window.show(run.start(c.substance, 40), run);
                tally.emplace(c.substance);
                lastRunIons = 0;
            } else {
                window.show(run.abandon(), run);
                closed = true;
            }
        }
        if (closed)
            break;
        const RunUpdate u = run.flyNextIon(window.apparatusCanvas, window.plateCanvas);
        window.show(u, run);
        replayIon();
        ++flown;
        running = u.running;
        EXPECT_EQ(running, run.running());
    }

    EXPECT_EQ(window.ionNumbers, c.shown);
    for (bool enabled : window.enabledWhenShown)
        EXPECT_FALSE(enabled) << "the B2 bar and the substance box are disabled during a run";
    EXPECT_TRUE(window.controlsEnabled);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(run.IonNumber, c.ionNumberAfter);
    EXPECT_EQ(flown, c.ionsFlown);
    EXPECT_EQ(lastRunIons, c.ionsOfLastRun);
    EXPECT_EQ(window.counters, tally->counters());
    EXPECT_EQ(run.PathState, replayState);
    EXPECT_TRUE(window.apparatus == replay.apparatus) << "paths differ";
    EXPECT_TRUE(window.plate == replay.plate) << "plate marks differ";

    const ms::RunRecord& record = session.record(c.substance);
    EXPECT_TRUE(record.hasRun());
    EXPECT_EQ(record.ionsFlown(), c.ionsOfLastRun);
    EXPECT_EQ(record.counts(), tally->counters());
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, RunSequence,
    ::testing::Values(
        SequenceCase{"CompleteNeon", Substance::Neon, {}, numbers(1, 200), 201, 200, 200},
        SequenceCase{"CompleteMagnesium", Substance::Magnesium, {}, numbers(1, 200), 201, 200, 200},
        // "Abbruch" handled before ion 57: that ion still flies, then the run ends.
        SequenceCase{"CancelAt57",
                     Substance::Neon,
                     {{Interruption::Cancel, 57}},
                     numbers(1, 57),
                     58,
                     57,
                     57},
        // A start before ion 30 takes over: ion 30 of the first run never flies.
        SequenceCase{"StartDuringTheRunTakesOver",
                     Substance::Neon,
                     {{Interruption::Start, 30}},
                     concat(numbers(1, 30), numbers(1, 200)),
                     201,
                     200,
                     229},
        SequenceCase{"CancelDuringTheRunThatTookOver",
                     Substance::Boron,
                     {{Interruption::Start, 30}, {Interruption::Cancel, 10, 2}},
                     concat(numbers(1, 30), numbers(1, 10)),
                     11,
                     10,
                     39},
        // Closing before ion 20: the run ends at once, ion 20 does not fly.
        SequenceCase{"ClosingEndsTheRunAtOnce",
                     Substance::Lithium,
                     {{Interruption::Close, 20}},
                     numbers(1, 20),
                     20,
                     19,
                     19}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

// "Abbruch" while no run goes on: the next run clears it and flies all its ions.
TEST(IonRunModel, CancelWithoutARunHasNoEffectOnTheNextRun) {
    ms::RandomStream stream;
    Session session;
    IonRunModel run(session, stream);
    Recorder window;
    run.requestStop();
    window.show(run.start(Substance::Boron, 40), run);
    EXPECT_FALSE(run.StopRequested);
    while (run.flyNextIon(window.apparatusCanvas, window.plateCanvas).running) {
    }
    EXPECT_EQ(run.IonNumber, 201);
    EXPECT_EQ(session.record(Substance::Boron).ionsFlown(), 200);
}

// Without a run, a step flies nothing and shows nothing.
TEST(IonRunModel, AStepWithoutARunDoesNothing) {
    ms::RandomStream stream;
    Session session;
    IonRunModel run(session, stream);
    Recorder window;
    const RunUpdate u = run.flyNextIon(window.apparatusCanvas, window.plateCanvas);
    EXPECT_FALSE(u.running);
    EXPECT_FALSE(u.countersChanged);
    EXPECT_FALSE(u.controlsEnabled);
    EXPECT_FALSE(u.ionNumberShown);
    EXPECT_FALSE(run.abandon().controlsEnabled) << "closing without a run enables nothing";
    EXPECT_TRUE(window.apparatus == *ms::pictures::load("aufbau1"));
    EXPECT_EQ(session.record(Substance::Neon).ionsFlown(), 0);
}

// Each ion tells the session's watchers once; a watcher that ends its watching is told no more.
TEST(IonRunModel, EveryIonTellsTheSessionsWatchers) {
    ms::RandomStream stream;
    Session session;
    IonRunModel run(session, stream);
    Recorder window;
    int told = 0;
    int toldOnce = 0;
    Session::WatchHandle once = 0;
    session.watch([&] { ++told; });
    once = session.watch([&] {
        ++toldOnce;
        session.unwatch(once);
    });
    run.start(Substance::Neon, 40);
    for (int i = 0; i < 5; ++i)
        run.flyNextIon(window.apparatusCanvas, window.plateCanvas);
    EXPECT_EQ(told, 5);
    EXPECT_EQ(toldOnce, 1);
}

} // namespace
