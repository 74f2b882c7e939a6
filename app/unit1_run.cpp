// Ion paths and the ion run. (Built by the experiment issue.)

#include "unit1.h"

void TForm1::filter(double, double) {}
void TForm1::kreis(double, double) {}
void TForm1::BitBtn1Click() {}
void TForm1::BitBtn2Click() {}
void TForm1::BitBtn3Click() {}
void TForm1::BitBtn4Click() {}
void TForm1::BitBtn5Click() {}
void TForm1::BitBtn7Click() {
    Unit1::StopRequested = true;
}
