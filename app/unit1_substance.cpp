// Substance selection and "Neu".

#include "unit1.h"

#include "picturelibrary.h"

namespace {

struct Substance {
    QPushButton* TForm1::*startButton;
    QGroupBox* TForm1::*evaluationBox;
    const char* sourceText; ///< text of the ion source box, blanks included
    int b2Position;         ///< deflection field B2 in millitesla
};

// One row per radio item, in the order of the items.
const Substance kSubstances[] = {
    {&TForm1::BitBtn2, &TForm1::GroupBox1, "     Litium (Li)", 40},
    {&TForm1::BitBtn3, &TForm1::GroupBox2, "       Bor (B)", 40},
    {&TForm1::BitBtn4, &TForm1::GroupBox3, "     Neon (Ne)", 40},
    {&TForm1::BitBtn1, &TForm1::GroupBox4, " Magnesium (Mg)", 40},
    {&TForm1::BitBtn5, &TForm1::GroupBox5, "Quecksilber(Hg)", 250},
};

} // namespace

void TForm1::RadioGroup1Click() {
    const int item = RadioGroup1->itemIndex();
    if (item < 0 || item >= static_cast<int>(std::size(kSubstances)))
        return;
    const Substance& chosen = kSubstances[item];
    Image1->setPicture(*ms::pictures::load("aufbau1"));
    Image2->setPicture(*ms::pictures::load("photoplatte"));
    Edit1->setText(QStringLiteral("0"));
    ScrollBar1->setValue(chosen.b2Position);
    for (const Substance& s : kSubstances) {
        (this->*s.startButton)->setVisible(&s == &chosen);
        (this->*s.evaluationBox)->setVisible(&s == &chosen);
    }
    Edit10->setText(QString::fromUtf8(chosen.sourceText));
    for (QLineEdit* mass : {Edit13, Edit27, Edit26, Edit21, Edit18})
        mass->clear();
}

void TForm1::BitBtn8Click() {
    Image1->setPicture(*ms::pictures::load("aufbau1"));
    Image2->setPicture(*ms::pictures::load("photoplatte"));
    Edit1->setText(QStringLiteral("0"));
}
