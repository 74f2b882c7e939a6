#include "unit2.h"

#include "classiccolours.h"
#include "controls.h"

using namespace ms::toolkit;

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    describeWindow(this, "Form2", QStringLiteral("Info Filter"), {424, 111, 408, 526}, clGray,
                   classicFont(QStringLiteral("MS Sans Serif"), 11, true));
}
