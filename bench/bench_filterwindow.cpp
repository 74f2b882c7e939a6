// One change in the window "Info Filter" at the longest path: the scroll bar's handler
// reloads the picture, writes its field and draws about 3,700 line segments, and the window
// repaints the changed rectangle. Measured headless, against the pure integration of the
// same path in the same run, and against one frame at 60 Hz.

#include "builtinpictures.h"
#include "classicapplication.h"
#include "filterwindowbars.h"
#include "filterwindowpath.h"
#include "unit2.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QScrollBar>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

/// Pure integration of the path at the positions onto a picture that is never reloaded.
double integrationMicroseconds(const ms::filterwindow::FilterPositions& p, int repetitions,
                               int& steps) {
    ms::Picture16 picture = builtin::picture("filter");
    ms::Canvas canvas(picture);
    ms::filterwindow::FilterState s;
    ms::filterwindow::setFilterQuantities(s, p);
    const auto start = Clock::now();
    for (int i = 0; i < repetitions; ++i)
        steps = ms::filterwindow::integratePath(s, s.IonSpeed, s.MassNumber, s.FieldB, s.FieldE,
                                                canvas);
    return microseconds(Clock::now() - start) / repetitions;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const ms::toolkit::ClassicApplication application(argc > 0 ? argv[0] : nullptr);

    TForm2 window;
    window.show();
    QApplication::processEvents();

    // The longest path: v 10·10³ m/s, A 1, B 3,00 mT, E 7 V/m (and its neighbour E 8).
    window.ScrollBar1->setValue(10);
    window.ScrollBar3->setValue(300);
    window.ScrollBar4->setValue(7);
    QApplication::processEvents();

    constexpr int kChanges = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < kChanges; ++i) {
        window.ScrollBar4->triggerAction(i % 2 == 0 ? QAbstractSlider::SliderSingleStepAdd
                                                    : QAbstractSlider::SliderSingleStepSub);
        // The dirty rectangle is flushed and then painted.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    const double perChange = microseconds(Clock::now() - start) / kChanges;

    int stepsAt7 = 0;
    int stepsAt8 = 0;
    const double integrationAt7 = integrationMicroseconds({10, 1, 300, 7}, kChanges, stepsAt7);
    const double integrationAt8 = integrationMicroseconds({10, 1, 300, 8}, kChanges, stepsAt8);
    const double integration = (integrationAt7 + integrationAt8) / 2;
    constexpr double kFrame = 1e6 / 60;

    std::printf("filter window, one change at the longest path (%d and %d steps), %d changes\n",
                stepsAt7, stepsAt8, kChanges);
    std::printf("  change (reload, field, path, repaint): %8.1f us\n", perChange);
    std::printf("  pure integration of the same path:      %8.1f us\n", integration);
    std::printf("  change / integration:                   %8.2f\n", perChange / integration);
    std::printf("  change / one frame at 60 Hz:            %8.4f\n", perChange / kFrame);
    return 0;
}
