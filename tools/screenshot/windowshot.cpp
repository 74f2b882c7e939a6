// Makes docs/hauptfenster-neon.png, the picture of the main window shown in the README and
// in the software centre: the window in its start state (neon, B2 = 40 mT) after a run of
// "start (Ne)" with a fixed random seed, and after a click on the plate's strongest line,
// so that the evaluation box shows the counts of the three lines and the measured mass.
//
// Usage: make_window_screenshot OUTPUT.png
// It needs no display: it runs on Qt's offscreen platform in the German setting.

#include "offscreen.h"

#include "classicapplication.h"
#include "forms.h"
#include "platform.h"
#include "randomstream.h"
#include "scenes.h"
#include "unit1.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <cstdint>
#include <cstdio>

namespace {

/// The seed of the run shown.
constexpr std::uint64_t kSeed = 2026;
/// Plate row at which the pointer clicks; any row of the plate measures the same.
constexpr int kPointerRow = 40;

int fail(const char* what) {
    std::fprintf(stderr, "make_window_screenshot: %s\n", what);
    return 1;
}

/// Pixels along the plate's edges that belong to its lime border, not to marks.
constexpr int kBorder = 3;

/// The plate column with the most marks inside the border, i.e. the line of the most frequent
/// isotope.
int strongestLine(const ms::Picture16& plate) {
    int best = 0;
    int bestCount = -1;
    for (int x = kBorder; x < plate.width() - kBorder; ++x) {
        int count = 0;
        for (int y = kBorder; y < plate.height() - kBorder; ++y)
            count += plate.pixel(x, y) == ms::Colour::Lime ? 1 : 0;
        if (count > bestCount) {
            best = x;
            bestCount = count;
        }
    }
    return best;
}

void sendMouse(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

/// The neon run and the click on its strongest line; false when the run or the measurement
/// did not end as expected.
bool runNeon() {
    Form1->show();
    ms::toolkit::processAllPendingEvents();
    ms::randomStream().seed(kSeed);
    // As when the user clicks it: the start button takes the focus, then runs.
    Form1->BitBtn4->setFocus(Qt::MouseFocusReason);
    Form1->BitBtn4->click();
    if (!scenes::waitForRunEnd() || Form1->IonNumber <= 200)
        return false;

    const QPointF local(strongestLine(Form1->Image2->picture()), kPointerRow);
    sendMouse(Form1->Image2, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
    sendMouse(Form1->Image2, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    sendMouse(Form1->Image2, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    ms::toolkit::processAllPendingEvents();
    return !Form1->Edit21->text().isEmpty();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return fail("usage: make_window_screenshot OUTPUT.png");
    screenshot::useOffscreenGermanSetting();
    const ms::toolkit::ClassicApplication application(argv[0]);

    createForms();
    const bool ran = runNeon();
    const QImage window = ran ? Form1->grab().toImage() : QImage();
    destroyForms();
    if (!ran)
        return fail("the neon run or the measurement did not end as expected");
    if (!window.save(QString::fromLocal8Bit(argv[1]), "PNG"))
        return fail("cannot write the picture");
    return 0;
}
