// Plate measurement: the distance under the pointer and the mass of a line by a click.

#include "unit1.h"
#include "unit1_substances.h"

#include "numberformat.h"
#include "platemeasurement.h"
#include "platform.h"

#include <QLineEdit>
#include <QScrollBar>

void TForm1::Image2MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int) {
    // X is the pointer's plate column; while the left button pressed on the plate is held it
    // may lie outside the plate, and the distance follows it unclamped.
    const double distance = ms::plate::distanceFromExit(X);
    Edit15->setText(
        QString::fromStdString(ms::formatGeneral(distance, ms::toolkit::decimalSeparator())));
}

void TForm1::Image2Click() {
    const char separator = ms::toolkit::decimalSeparator();
    // The field at the moment of the click, not the one the line was drawn with. It is stored
    // before the distance is read, so it stays stored when the text is no number.
    PathState.FieldB = ms::plate::fieldFromPosition(ScrollBar1->value());
    // The only link to the pointer is the text of Edit15; a text that is no number raises the
    // conversion error and ends the measurement here.
    const double distance = ms::textToReal(Edit15->text().toStdString(), separator);
    PathState.IonMass = ms::plate::ionMass(distance, PathState.FieldB);
    const double massNumber = ms::plate::massInUnits(PathState.IonMass);
    const QString text = QString::fromStdString(ms::formatFixed(massNumber, 1, separator));
    // Every box receives the mass, visible or not.
    for (const Unit1::SubstanceControls& s : Unit1::kSubstances)
        (this->*s.massField)->setText(text);
    // The spectrum keeps the mass beside the line of the run that lies at this distance.
    const Unit1::SubstanceControls& chosen =
        Unit1::kSubstances[static_cast<std::size_t>(RadioGroup1->itemIndex())];
    session().record(chosen.substance).recordMeasurement(distance, massNumber);
    session().changed();
}
