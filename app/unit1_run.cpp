// Ion paths and the ion run.

#include "plateannouncements.h"
#include "unit1.h"
#include "unit1_substances.h"

#include "ionflight.h"
#include "pathintegrator.h"
#include "platform.h"
#include "randomstream.h"
#include "runresults.h"

#include <QPointer>

#include <cstdint>

namespace {

/// Runs started since the program began. A run that finds this changed after its event
/// processing knows that a run was started (and has ended) inside it.
std::uint64_t runsStarted = 0;

int draw(int n) {
    return ms::randomStream().draw(n);
}

/// The window's paths: its methods filter and kreis, on Unit1::PathState and Image1.
class WindowPaths final : public ms::IonPaths {
public:
    explicit WindowPaths(TForm1& form) : form_(form) {}
    void filter(double speed, double massNumber) override { form_.filter(speed, massNumber); }
    int kreis(double speed, double massNumber) override {
        form_.kreis(speed, massNumber);
        return Unit1::PathState.PixelX;
    }

private:
    TForm1& form_;
};

/// One ion run of `substance`. Between ions the toolkit processes pending events: "Abbruch" ends
/// the run after the ion whose event processing handled it; a run started there (the start button
/// stays enabled) takes over, and this run ends at once, leaving that run's counters and
/// controls as they are; closing the window ends the run at once.
void runIons(TForm1& form, ms::Substance substance) {
    const Unit1::SubstanceControls& controls = Unit1::controlsOf(substance);
    form.ScrollBar1->setEnabled(false);
    form.RadioGroup1->setEnabled(false);
    ms::IonRunTally tally(substance);
    Unit1::StopRequested = false;
    if (substance == ms::Substance::Mercury)
        ms::randomStream().seedFromClock();
    Unit1::IonNumber = 1;
    ms::RunRecord& record = RunResults::record(substance);
    record.startRun(form.ScrollBar1->value());
    const std::uint64_t thisRun = ++runsStarted;
    const QPointer<TForm1> window(&form);
    WindowPaths paths(form);

    while (!Unit1::StopRequested && !form.closing()) {
        form.Edit1->setText(QString::number(Unit1::IonNumber));
        ms::toolkit::processAllPendingEvents();
        if (!window)
            return;
        if (form.closing() || runsStarted != thisRun)
            break;

        const ms::IonOutcome ion = ms::flyIon(tally, paths, &form.Image2->canvas(), draw);
        if (ion.passedFilter) {
            auto count = tally.counters().begin();
            for (Unit1::FieldMember field : controls.counterFields)
                (form.*field)->setText(QString::number(*count++));
        }
        record.recordIon(ion);
        RunResults::changed();
        if (++Unit1::IonNumber > ms::kIonsPerRun)
            break;
    }

    form.ScrollBar1->setEnabled(true);
    form.RadioGroup1->setEnabled(true);
    // A run that a run started inside it has taken over leaves the saying to that one.
    if (!form.closing() && runsStarted == thisRun)
        PlateAnnouncements::runEnded(substance, Unit1::StopRequested);
}

} // namespace

void TForm1::filter(double speed, double massNumber) {
    ms::spectrograph::integrateFilterPath(Unit1::PathState, Image1->canvas(), speed, massNumber);
}

void TForm1::kreis(double speed, double massNumber) {
    ms::spectrograph::integrateCirclePath(Unit1::PathState, Image1->canvas(), speed, massNumber,
                                          ScrollBar1->value());
}

void TForm1::BitBtn1Click() {
    runIons(*this, ms::Substance::Magnesium);
}

void TForm1::BitBtn2Click() {
    runIons(*this, ms::Substance::Lithium);
}

void TForm1::BitBtn3Click() {
    runIons(*this, ms::Substance::Boron);
}

void TForm1::BitBtn4Click() {
    runIons(*this, ms::Substance::Neon);
}

void TForm1::BitBtn5Click() {
    runIons(*this, ms::Substance::Mercury);
}

void TForm1::BitBtn7Click() {
    Unit1::StopRequested = true;
}
