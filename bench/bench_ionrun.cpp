// How fast the experiment runs, headless. Reports, measured in one run of this program:
//
//  1. the pure integration of a mercury-204 half circle at 1 mT (about 2.1 million steps,
//     nearly all outside the picture), without drawing and with drawing onto the apparatus
//     picture, and their ratio (drawing should add at most 15 %);
//  2. complete 200-ion runs through the main window (neon at 40 mT, mercury at 1 mT, lithium at
//     400 mT), each from fresh pictures, as ions per second and as the ratio of the run's time
//     to the pure integration of the same ions, together with how often the window repainted
//     (each time showing every change since the last) and the area of the pictures it
//     repainted per ion.
//
// Each ratio is the median of per-round ratios, the two sides measured alternately.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ionrun [neon|mercury|lithium|circle ...]
//
// Names on the command line choose the figures to measure (all of them without one), e.g. for
// a profiler: `perf record build/bench/bench_ionrun lithium`.

#include "builtinpictures.h"
#include "classicapplication.h"
#include "forms.h"
#include "ionflight.h"
#include "ionrun.h"
#include "pathintegrator.h"
#include "platform.h"
#include "randomstream.h"
#include "scenes.h"
#include "unit1.h"
#include "unit1_substances.h"

#include <QApplication>
#include <QPaintEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr double kPass = ms::spectrograph::kPassSpeed;

template <typename F> double secondsOf(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Counts the repaints of the window it watches and sums the area of every paint event of the
/// pictures it watches.
class PaintMeter : public QObject {
public:
    long long windowRepaints = 0;
    long long paints = 0;
    long long area = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            ++windowRepaints;
        else if (event->type() == QEvent::Paint && !static_cast<QWidget*>(watched)->isWindow()) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area += static_cast<long long>(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

void halfCircleFigures() {
    // Pure and drawn alternate within each round, the order swapping from round to round, and
    // the ratio is the median of the rounds' ratios: a shared machine's drift touches both
    // sides of each ratio alike.
    constexpr int kRounds = 21;
    const ms::Picture16 apparatus = builtin::picture("aufbau1");
    std::vector<double> bare;
    std::vector<double> drawn;
    std::vector<double> ratios;
    std::int64_t steps = 0;
    for (int i = 0; i < kRounds; ++i) {
        ms::PathState s;
        ms::spectrograph::integrateFilterPath(s, kPass, 204);
        ms::PathState t = s;
        ms::Picture16 picture = apparatus;
        ms::Canvas canvas(picture);
        const auto pure = [&] {
            steps = ms::spectrograph::integrateCirclePath(s, kPass, 204, 1);
        };
        const auto drawing = [&] {
            ms::spectrograph::integrateCirclePath(t, canvas, kPass, 204, 1);
        };
        double b = 0;
        double d = 0;
        if (i % 2 == 0) {
            b = secondsOf(pure);
            d = secondsOf(drawing);
        } else {
            d = secondsOf(drawing);
            b = secondsOf(pure);
        }
        bare.push_back(b);
        drawn.push_back(d);
        ratios.push_back(d / b);
    }
    const double b = median(bare);
    const double d = median(drawn);
    std::printf("Mercury-204 half circle at 1 mT: %lld steps (median of %d alternating rounds)\n",
                static_cast<long long>(steps), kRounds);
    std::printf("  without drawing  %8.1f ms  %6.2f ns/step\n", b * 1e3,
                b * 1e9 / static_cast<double>(steps));
    std::printf("  with drawing     %8.1f ms  %6.2f ns/step\n", d * 1e3,
                d * 1e9 / static_cast<double>(steps));
    std::printf("  drawing / pure   %8.3f (median of the per-round ratios)\n\n", median(ratios));
}

/// The pure integration of ions given by their draws, replayed from a copy of the stream.
double replayedIntegration(ms::RandomStream stream, ms::PathState state, ms::Substance substance,
                           int b2Position) {
    const ms::DrawFunction draw = [&stream](int n) {
        return stream.draw(n);
    };
    ms::IonRunTally tally(substance);
    ms::IntegratedIonPaths paths(state, nullptr, b2Position);
    return secondsOf([&] {
        for (int ion = 0; ion < ms::kIonsPerRun; ++ion)
            ms::flyIon(tally, paths, nullptr, draw);
    });
}

/// The pure integration of the ions a run counted: each counted ion's filter path and half
/// circle, and for every ion not at the pass speed a filter path at the fastest speed (the
/// longest path such an ion can have; their share is a few hundred thousand steps at most).
double countedIntegration(ms::PathState state, ms::Substance substance, int b2Position,
                          const std::vector<int>& counts) {
    const auto massNumbers = ms::massNumbers(substance);
    int counted = 0;
    return secondsOf([&] {
        for (std::size_t line = 0; line < counts.size(); ++line)
            for (int i = 0; i < counts[line]; ++i) {
                ++counted;
                ms::spectrograph::integrateFilterPath(state, kPass, massNumbers[line]);
                ms::spectrograph::integrateCirclePath(state, kPass, massNumbers[line], b2Position);
            }
        for (int i = counted; i < ms::kIonsPerRun; ++i)
            ms::spectrograph::integrateFilterPath(state, 125000, massNumbers[0]);
    });
}

struct RunCase {
    const char* name;
    /// Its name on the command line.
    const char* key;
    ms::Substance substance;
    int b2Position;
    /// Rounds of a run and its pure integration; the ratio is the median of theirs.
    int rounds;
};

/// One complete run from a fresh picture, timed, and the pure integration of its ions, timed.
struct RunTiming {
    double run = 0;
    double pure = 0;
};

RunTiming timeOneRun(const RunCase& c, const ms::PathState& stateBefore) {
    Form1->BitBtn8->click(); // "Neu": fresh pictures, so every run draws the same pixels
    ms::toolkit::processAllPendingEvents();
    Form1->PathState = stateBefore;
    ms::randomStream().seed(20240601);
    const ms::RandomStream streamBefore = ms::randomStream();
    const Unit1::SubstanceControls& controls = Unit1::controlsOf(c.substance);
    QPushButton* start = Form1->*controls.startButton;
    RunTiming t;
    t.run = secondsOf([&] {
        start->click();
        scenes::waitForRunEnd();
    });
    if (Form1->IonNumber != ms::kIonsPerRun + 1)
        std::printf("  (the run ended early at ion %d)\n", Form1->IonNumber);
    if (c.substance == ms::Substance::Mercury) {
        // The mercury run seeds from the clock: its pass-speed ions are known from the counters.
        std::vector<int> counts;
        for (Unit1::FieldMember field : controls.counterFields)
            counts.push_back((Form1->*field)->text().toInt());
        t.pure = countedIntegration(stateBefore, c.substance, c.b2Position, counts);
    } else {
        t.pure = replayedIntegration(streamBefore, stateBefore, c.substance, c.b2Position);
    }
    return t;
}

void runFigures(const RunCase& c, PaintMeter& meter) {
    const int kRepeats = c.rounds;
    Form1->RadioGroup1->setItemIndex(Unit1::itemOf(c.substance));
    Form1->ScrollBar1->setValue(c.b2Position);
    ms::toolkit::processAllPendingEvents();
    const ms::PathState stateBefore = Form1->PathState;
    std::vector<double> runs;
    std::vector<double> ratios;
    double pureSum = 0;
    meter.windowRepaints = 0;
    meter.paints = 0;
    meter.area = 0;
    for (int i = 0; i < kRepeats; ++i) {
        const RunTiming t = timeOneRun(c, stateBefore);
        runs.push_back(t.run);
        ratios.push_back(t.run / t.pure);
        pureSum += t.pure;
    }
    const double run = median(runs);
    const char* how = c.substance == ms::Substance::Mercury ? "counted ions" : "replayed draws";
    const double pictureArea = 625.0 * 550.0 + 500.0 * 80.0;
    const double ions = static_cast<double>(kRepeats) * ms::kIonsPerRun;
    std::printf("%-18s %9.1f ions/s  run %8.3f s  pure %8.3f s (%s)  run/pure %6.3f\n", c.name,
                ms::kIonsPerRun / run, run, pureSum / kRepeats, how, median(ratios));
    std::printf("%-18s window repainted %.1f times per run, pictures %.1f times, %.0f px per "
                "ion (%.2f %% of both)\n",
                "", static_cast<double>(meter.windowRepaints) / kRepeats,
                static_cast<double>(meter.paints) / kRepeats,
                static_cast<double>(meter.area) / ions,
                100.0 * static_cast<double>(meter.area) / ions / pictureArea);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto chosen = [argc, argv](std::string_view name) {
        if (argc < 2)
            return true;
        for (int i = 1; i < argc; ++i)
            if (name == argv[i])
                return true;
        return false;
    };
    const ms::toolkit::ClassicApplication application(argc > 0 ? argv[0] : nullptr);

    if (chosen("circle"))
        halfCircleFigures();

    createForms();
    Form1->show();
    ms::toolkit::processAllPendingEvents();
    PaintMeter meter;
    Form1->installEventFilter(&meter);
    Form1->Image1->installEventFilter(&meter);
    Form1->Image2->installEventFilter(&meter);
    const RunCase cases[] = {
        {"Neon at 40 mT", "neon", ms::Substance::Neon, 40, 9},
        {"Mercury at 1 mT", "mercury", ms::Substance::Mercury, 1, 3},
        {"Lithium at 400 mT", "lithium", ms::Substance::Lithium, 400, 9},
    };
    std::printf(
        "Complete runs of %d ions through the main window (run/pure: median over rounds of a "
        "run\nand its pure integration; 9 rounds, mercury 3):\n",
        ms::kIonsPerRun);
    for (const RunCase& c : cases)
        if (chosen(c.key))
            runFigures(c, meter);
    destroyForms();
    return 0;
}
