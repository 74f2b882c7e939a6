// Substance selection and "Neu".

#include "unit1.h"
#include "unit1_substances.h"

#include "builtinpictures.h"
#include "catalogtext.h"
#include "sampleview.h"

void TForm1::RadioGroup1Click() {
    const int item = RadioGroup1->itemIndex();
    if (item < 0 || item >= static_cast<int>(Unit1::kSubstances.size()))
        return;
    const Unit1::SubstanceControls& chosen = Unit1::kSubstances[static_cast<std::size_t>(item)];
    Image1->setPicture(builtin::picture("aufbau1"));
    Image2->setPicture(builtin::picture("photoplatte"));
    Edit1->setText(QStringLiteral("0"));
    ScrollBar1->setValue(model_->b2OnChoice(chosen.b2Position, ScrollBar1->value()));
    for (const Unit1::SubstanceControls& s : Unit1::kSubstances) {
        (this->*s.startButton)->setVisible(&s == &chosen);
        (this->*s.evaluationBox)->setVisible(&s == &chosen);
    }
    Edit10->setText(ms::toolkit::catalogText(
        ms::presentation::sampleView(chosen.substance, model_->task.hidesSample()).sourceText));
    // The masses measured so far go with the mass fields; the spectrum shows the new substance.
    for (const Unit1::SubstanceControls& s : Unit1::kSubstances)
        (this->*s.massField)->clear();
    model_->substanceChosen();
    markPrediction(false);
}

void TForm1::BitBtn8Click() {
    Image1->setPicture(builtin::picture("aufbau1"));
    Image2->setPicture(builtin::picture("photoplatte"));
    Edit1->setText(QStringLiteral("0"));
    markPrediction(false);
}
