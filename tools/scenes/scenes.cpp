/*
 * Drives the main window as a user would: it picks a substance, sets B2, seeds the random stream,
 * clicks a start button, then spins a local event loop until the run ends, the window is destroyed
 * or the run stalls. Measuring sends a move, a press and a release to the plate widget at a pixel.
 * Every entry point falls back to Form1 when given null, and each wait goes through waitForRunEnd.
 */
#include "scenes.h"

#include "unit1.h"
#include "unit1_substances.h"

#include "mainwindowscenes.h"
#include "randomstream.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace scenes {

namespace {

TForm1* windowOr(TForm1* form) {
    return form ? form : Form1;
}

void sendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

bool waitForRunEnd(TForm1* form) {
    // A QPointer turns null once the window is destroyed, so the check below sees a window that is
    // already gone.
    const QPointer<TForm1> window(windowOr(form));
    if (!window || !window->runGoing())
        return true;
    QEventLoop loop;
    bool hung = false;
    QObject::connect(window, &TForm1::runEnded, &loop, &QEventLoop::quit);
    // Closing the window ends the wait as a normal end: hung stays false and the result is true.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The run hangs when it has shown no new ion number since the last look. Counting costs a
    // call per ion and looking nothing, so the wait leaves the run's speed alone.
    long shown = 0;
    QObject::connect(window->Edit1, &QLineEdit::textChanged, &loop, [&shown] { ++shown; });
    QTimer look;
    look.setInterval(kHangTimeout);
    long shownAtLastLook = 0;
    // Each look compares the count with the previous look. Example: if Edit1 changed 5 times by
    // the first look and still 5 times by the second, then kHangTimeout ms passed without a new
    // ion and the run counts as hung.
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (shown == shownAtLastLook) {
            hung = true;
            loop.quit();
        }
        shownAtLastLook = shown;
    });
    look.start();
    // An already ended run would never send runEnded again, so without this check the loop would
    // wait until the first look and report a hang.
    if (window->runGoing())
        loop.exec();
    return !hung;
}

bool runVisibleSubstance(TForm1* form) {
    TForm1* window = windowOr(form);
    // The first substance in kSubstances with a visible start button is run; if none is visible,
    // it returns false without waiting.
    for (const Unit1::SubstanceControls& s : Unit1::kSubstances) {
        QPushButton* start = window->*s.startButton;
        if (start->isVisibleTo(window)) {
            start->click();
            return waitForRunEnd(window);
        }
    }
    return false;
}

bool runSubstance(ms::Substance substance, int b2Millitesla, std::uint64_t seed, TForm1* form) {
    TForm1* window = windowOr(form);
    window->RadioGroup1->setItemIndex(Unit1::itemOf(substance));
    window->ScrollBar1->setValue(b2Millitesla);
    // Seeding comes right before the click, so the run's draws start from `seed`.
    ms::randomStream().seed(seed);
    (window->*Unit1::controlsOf(substance).startButton)->click();
    return waitForRunEnd(window);
}

void measureAt(int column, int row, TForm1* form) {
    QWidget* plate = windowOr(form)->Image2;
    const QPointF at(column, row);
    // Move, press and release arrive in that order, as a real click delivers them; column and row
    // are pixels local to the plate.
    sendMouse(plate, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    sendMouse(plate, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(plate, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

bool measureLine(ms::Substance substance, int massNumber, TForm1* form) {
    TForm1* window = windowOr(form);
    const auto column =
        ms::presentation::scenes::lineColumn(window->model(), substance, massNumber);
    // An empty column means no ion of that line has landed; nothing is clicked then.
    if (!column)
        return false;
    measureAt(*column, 40, window);
    return true;
}

} // namespace scenes
