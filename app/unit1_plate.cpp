// Plate measurement. (Built by the plate-measurement issue.)

#include "unit1.h"

void TForm1::Image2MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
void TForm1::Image2Click() {}
