// Plate measurement: the distance under the pointer and the mass of a line by a click.

#include "unit1.h"

#include "platform.h"

#include <QLineEdit>

void TForm1::Image2MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int) {
    // X is the pointer's plate column; while the left button pressed on the plate is held it
    // may lie outside the plate, and the distance follows it unclamped.
    model_->setSeparator(ms::toolkit::decimalSeparator());
    showChanges(model_->plateMove(X));
}

void TForm1::Image2Click() {
    // The only link to the pointer is the text of Edit15; a text that is no number raises the
    // conversion error, and the measurement ends there.
    model_->setSeparator(ms::toolkit::decimalSeparator());
    showChanges(model_->plateClick(Edit15->text().toStdString()));
}
