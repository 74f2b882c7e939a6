// Ion paths and the ion run.

#include "unit1.h"

#include "ionrun.h"
#include "pathintegrator.h"
#include "platform.h"
#include "randomstream.h"

#include <QPointer>

#include <cstdint>
#include <initializer_list>

namespace {

/// Runs started since the program began. A run that finds this changed after its event
/// processing knows that a run was started (and has ended) inside it.
std::uint64_t runsStarted = 0;

int draw(int n) {
    return ms::randomStream().draw(n);
}

/// One ion run of `substance`, whose counter fields are `counterFields` in the order of its
/// mass numbers. Between ions the toolkit processes pending events: "Abbruch" ends the run
/// after the ion whose event processing handled it; a run started there (the start button
/// stays enabled) takes over, and this run ends at once, leaving that run's counters and
/// controls as they are; closing the window ends the run at once.
void runIons(TForm1& form, ms::Substance substance,
             std::initializer_list<QLineEdit*> counterFields) {
    form.ScrollBar1->setEnabled(false);
    form.RadioGroup1->setEnabled(false);
    ms::IonRunTally tally(substance);
    Unit1::StopRequested = false;
    if (substance == ms::Substance::Mercury)
        ms::randomStream().seedFromClock();
    Unit1::IonNumber = 1;
    const std::uint64_t thisRun = ++runsStarted;
    const QPointer<TForm1> window(&form);

    while (!Unit1::StopRequested && !form.closing()) {
        form.Edit1->setText(QString::number(Unit1::IonNumber));
        ms::toolkit::processAllPendingEvents();
        if (!window)
            return;
        if (form.closing() || runsStarted != thisRun)
            break;

        const ms::IonDraw ion = tally.drawIon(draw);
        form.filter(ion.speed, ion.massNumber);
        if (ion.atPassSpeed()) {
            tally.count(ion.massNumber);
            form.kreis(ms::path::kPassSpeed, ion.massNumber);
            const ms::PlateMark mark = ms::drawPlateMark(Unit1::PathState.PixelX, draw);
            form.Image2->canvas().setPixel(mark.x, mark.y, ms::Colour::Lime);
            auto count = tally.counters().begin();
            for (QLineEdit* field : counterFields)
                field->setText(QString::number(*count++));
        }
        if (++Unit1::IonNumber > ms::kIonsPerRun)
            break;
    }

    form.ScrollBar1->setEnabled(true);
    form.RadioGroup1->setEnabled(true);
}

} // namespace

void TForm1::filter(double speed, double massNumber) {
    ms::integrateFilterPath(Unit1::PathState, Image1->canvas(), speed, massNumber);
}

void TForm1::kreis(double speed, double massNumber) {
    ms::integrateCirclePath(Unit1::PathState, Image1->canvas(), speed, massNumber,
                            ScrollBar1->value());
}

void TForm1::BitBtn1Click() {
    runIons(*this, ms::Substance::Magnesium, {Edit23, Edit24, Edit25});
}

void TForm1::BitBtn2Click() {
    runIons(*this, ms::Substance::Lithium, {Edit11, Edit12});
}

void TForm1::BitBtn3Click() {
    runIons(*this, ms::Substance::Boron, {Edit14, Edit17});
}

void TForm1::BitBtn4Click() {
    runIons(*this, ms::Substance::Neon, {Edit19, Edit20, Edit22});
}

void TForm1::BitBtn5Click() {
    runIons(*this, ms::Substance::Mercury,
            {Edit28, Edit29, Edit30, Edit31, Edit32, Edit33, Edit34});
}

void TForm1::BitBtn7Click() {
    Unit1::StopRequested = true;
}
