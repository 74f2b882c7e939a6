// Resident memory of the program over a long lesson: the five windows as the program creates
// them, 20 complete ion runs (every substance in turn, at its own B2 and at others, mercury at
// the lowest B2 of 1 mT too) with the window "Massenspektrum" following them, then 100 changes in
// the window "Info Filter" (its four scroll bars stepped and paged back and forth, each change
// painted). Prints the resident set (VmRSS of /proc/self/status) at the start, after every run,
// after every quarter of the filter changes, and the growth of each stage; memory that is kept
// should stay flat after the first run.
//
//   cmake -S . -B build -DMS_BUILD_BENCH=ON && cmake --build build --target bench_memory
//   xvfb-run -a build/bench/bench_memory                        # on an X server, as used
//   QT_QPA_PLATFORM=offscreen build/bench/bench_memory          # headless
//
// Linux only (reads /proc). The runs are started by the start buttons and go through the
// same event processing between ions as a user's run does.

#include "classicapplication.h"
#include "forms.h"
#include "ionrun.h"
#include "resultsmenu.h"
#include "scenes.h"
#include "unit1.h"
#include "unit1_substances.h"
#include "unit2.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

/// The resident set of this process. Kilobytes; −1 where /proc cannot tell.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

double megabytes(long kilobytes) {
    return static_cast<double>(kilobytes) / 1024.0;
}

/// One line of figures: what was measured when, the resident set, and what follows.
void report(const QString& when, long kilobytes, const QString& more = {}) {
    std::printf("  %-42s %7.1f MB%s\n", qPrintable(when + QLatin1Char(':')), megabytes(kilobytes),
                qPrintable(more));
}

QString growth(const char* what, long kilobytes) {
    return QString::asprintf("%s %+.1f MB", what, megabytes(kilobytes));
}

void settle() {
    // Twice: the first pass flushes what the change marked dirty, the second paints it.
    QApplication::processEvents();
    QApplication::processEvents();
}

/// One complete run of the substance of `row`, with B2 moved by `b2Action` first (none for
/// the substance's own B2).
void completeRun(const Unit1::SubstanceControls& row, QAbstractSlider::SliderAction b2Action,
                 int b2Steps) {
    Form1->RadioGroup1->item(Unit1::itemOf(row.substance))->click();
    for (int i = 0; i < b2Steps; ++i)
        Form1->ScrollBar1->triggerAction(b2Action);
    settle();
    (Form1->*row.startButton)->click();
    scenes::waitForRunEnd();
    settle();
}

} // namespace

int main(int argc, char** argv) {
    // A longer lesson tells warming up from a leak: MS_MEMORY_ROUNDS rounds of the 20 runs,
    // MS_MEMORY_CHANGES filter changes (a multiple of 4).
    const char* roundsText = std::getenv("MS_MEMORY_ROUNDS");
    const char* changesText = std::getenv("MS_MEMORY_CHANGES");
    const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : 1;
    const int changes = changesText ? std::max(1, std::atoi(changesText) / 4) * 4 : 100;
    const ms::toolkit::ClassicApplication application(argc > 0 ? argv[0] : nullptr);
    createForms();
    Form1->show();
    settle();

    const long start = residentKilobytes();
    std::printf("resident memory, %s platform\n", qPrintable(QApplication::platformName()));
    report(QStringLiteral("start (five windows, main window shown)"), start);

    // The window "Massenspektrum" open beside, following every run ion by ion.
    Form1->findChild<ResultsMenu*>()->showSpectrum();
    settle();
    const long spectrumShown = residentKilobytes();
    report(QStringLiteral("window \"Massenspektrum\" shown"), spectrumShown);

    // 20 runs: each substance at its own B2, 20 pages higher, 15 pages lower than that, and at
    // the lowest B2 (mercury's spirals at 1 mT are the longest paths).
    constexpr std::array<std::pair<QAbstractSlider::SliderAction, int>, 4> kB2{{
        {QAbstractSlider::SliderNoAction, 0},
        {QAbstractSlider::SliderPageStepAdd, 20},
        {QAbstractSlider::SliderPageStepSub, 15},
        {QAbstractSlider::SliderToMinimum, 1},
    }};
    long afterFirstRun = 0;
    int run = 0;
    for (int round = 0; round < rounds; ++round)
        for (const auto& [action, steps] : kB2)
            for (const Unit1::SubstanceControls& row : Unit1::kSubstances) {
                completeRun(row, action, steps);
                const long now = residentKilobytes();
                if (++run == 1)
                    afterFirstRun = now;
                report(QString::asprintf("run %3d, %-2s at B2 %3d mT, %d ions", run,
                                         qPrintable((Form1->*row.startButton)
                                                        ->text()
                                                        .section(QLatin1Char('('), 1)
                                                        .chopped(1)),
                                         Form1->ScrollBar1->value(), Form1->IonNumber - 1),
                       now);
            }
    const long afterRuns = residentKilobytes();

    // The changes in the filter window, each bar in turn, forth and back.
    Form1->BitBtn6->click();
    settle();
    const long filterShown = residentKilobytes();
    const std::array<QScrollBar*, 4> bars{Form2->ScrollBar1, Form2->ScrollBar2, Form2->ScrollBar3,
                                          Form2->ScrollBar4};
    constexpr std::array<QAbstractSlider::SliderAction, 4> kMoves{
        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderSingleStepAdd,
        QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderSingleStepSub};
    for (int change = 1; change <= changes; ++change) {
        bars[static_cast<std::size_t>(change % 4)]->triggerAction(
            kMoves[static_cast<std::size_t>((change / 4) % 4)]);
        settle();
        if (change % (changes / 4) == 0)
            report(QString::asprintf("filter change %d", change), residentKilobytes());
    }
    const long afterFilter = residentKilobytes();

    std::printf("summary\n");
    report(QStringLiteral("start"), start);
    report(QString::asprintf("after %d runs", run), afterRuns,
           QStringLiteral(" (") + growth("first run", afterFirstRun - spectrumShown) +
               QStringLiteral(", ") + growth("the others", afterRuns - afterFirstRun) +
               QLatin1Char(')'));
    report(QString::asprintf("after %d filter changes", changes), afterFilter,
           QStringLiteral(" (") + growth("window shown", filterShown - afterRuns) +
               QStringLiteral(", ") + growth("changes", afterFilter - filterShown) +
               QLatin1Char(')'));
    std::printf("  %-42s %+7.1f MB\n", "growth in all:", megabytes(afterFilter - start));

    destroyForms();
    return 0;
}
