// Ion paths and the ion run.

#include "plateannouncements.h"
#include "unit1.h"

#include "pathintegrator.h"

#include <QTimer>

void TForm1::filter(double speed, double massNumber) {
    ms::spectrograph::integrateFilterPath(PathState, Image1->canvas(), speed, massNumber);
}

void TForm1::kreis(double speed, double massNumber) {
    ms::spectrograph::integrateCirclePath(PathState, Image1->canvas(), speed, massNumber,
                                          ScrollBar1->value());
}

bool TForm1::runGoing() const {
    return model_->run.running();
}

// A run of `substance`: the model shows ion number 1, and the timer flies one ion each time the
// pending events have been handled. A start during a run takes over at once.
void TForm1::startRun(ms::Substance substance) {
    showChanges(model_->start(substance));
    runTimer_->start();
}

void TForm1::flyNextIon() {
    const ms::presentation::MainWindowChanges changes =
        model_->flyNextIon(Image1->canvas(), Image2->canvas());
    showChanges(changes);
    if (!changes.running.value_or(false)) {
        runTimer_->stop();
        PlateAnnouncements::runEnded(model_->run.substance(), StopRequested);
        emit runEnded();
    }
}

void TForm1::abandonRun() {
    if (!runGoing())
        return;
    runTimer_->stop();
    showChanges(model_->abandonRun());
    emit runEnded();
}

void TForm1::BitBtn1Click() {
    startRun(ms::Substance::Magnesium);
}

void TForm1::BitBtn2Click() {
    startRun(ms::Substance::Lithium);
}

void TForm1::BitBtn3Click() {
    startRun(ms::Substance::Boron);
}

void TForm1::BitBtn4Click() {
    startRun(ms::Substance::Neon);
}

void TForm1::BitBtn5Click() {
    startRun(ms::Substance::Mercury);
}

void TForm1::BitBtn7Click() {
    showChanges(model_->stop());
}
