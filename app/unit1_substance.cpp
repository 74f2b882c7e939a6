// Substance selection and "Neu".

#include "unit1.h"

void TForm1::RadioGroup1Click() {
    showChanges(model_->choose(RadioGroup1->itemIndex()));
}

void TForm1::BitBtn8Click() {
    showChanges(model_->renew());
}
