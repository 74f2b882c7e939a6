// Plate measurement: the distance under the pointer and the mass of a line by a click.

#include "unit1.h"
#include "unit1_substances.h"

#include "platform.h"

#include <QLineEdit>
#include <QScrollBar>

void TForm1::Image2MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int) {
    // X is the pointer's plate column; while the left button pressed on the plate is held it
    // may lie outside the plate, and the distance follows it unclamped.
    Edit15->setText(QString::fromStdString(
        ms::presentation::PlateModel::distanceText(X, ms::toolkit::decimalSeparator())));
}

void TForm1::Image2Click() {
    // The only link to the pointer is the text of Edit15; a text that is no number raises the
    // conversion error, and the measurement ends there.
    const Unit1::SubstanceControls& chosen =
        Unit1::kSubstances[static_cast<std::size_t>(RadioGroup1->itemIndex())];
    const QString text = QString::fromStdString(
        model_->plate.click(Edit15->text().toStdString(), ScrollBar1->value(), chosen.substance,
                            ms::toolkit::decimalSeparator()));
    // Every box receives the mass, visible or not.
    for (const Unit1::SubstanceControls& s : Unit1::kSubstances)
        (this->*s.massField)->setText(text);
}
