#include "unit4.h"

#include "classiccolours.h"
#include "controls.h"

using namespace ms::toolkit;

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : QWidget(parent) {
    describeWindow(this, "Form4", QStringLiteral("Info Massenspektrograph"), {163, 44, 696, 594},
                   clMoneyGreen, classicFont(QStringLiteral("MS Sans Serif"), 13, true));
}
