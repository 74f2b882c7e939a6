// Ion paths and the ion run.

#include "plateannouncements.h"
#include "unit1.h"
#include "unit1_substances.h"

#include "ionrunmodel.h"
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
    markPrediction(false);
    showRunUpdate(model_->run.start(substance, ScrollBar1->value()));
    runTimer_->start();
}

void TForm1::flyNextIon() {
    const ms::presentation::RunUpdate update =
        model_->run.flyNextIon(Image1->canvas(), Image2->canvas());
    showRunUpdate(update);
    if (!update.running) {
        runTimer_->stop();
        markPrediction(true);
        PlateAnnouncements::runEnded(model_->run.substance(), StopRequested);
        emit runEnded();
    }
}

void TForm1::showRunUpdate(const ms::presentation::RunUpdate& update) {
    if (update.countersChanged) {
        const Unit1::SubstanceControls& controls = Unit1::controlsOf(model_->run.substance());
        auto count = model_->run.counters().begin();
        // Only a count that changed is written: a field given its own text again still tells
        // a screen reader of a change, and 200 ions of such news drown the run's end.
        for (Unit1::FieldMember field : controls.counterFields)
            if (const QString text = QString::number(*count++); (this->*field)->text() != text)
                (this->*field)->setText(text);
    }
    if (update.controlsEnabled) {
        // A task may keep B2 or the substance fixed beyond the run.
        ScrollBar1->setEnabled(*update.controlsEnabled && model_->b2Allowed());
        RadioGroup1->setEnabled(*update.controlsEnabled && model_->substanceChoiceAllowed());
    }
    if (update.ionNumberShown)
        Edit1->setText(QString::number(*update.ionNumberShown));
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
    model_->run.requestStop();
}
