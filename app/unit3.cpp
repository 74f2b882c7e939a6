#include "unit3.h"

#include "classiccolours.h"
#include "controls.h"

using namespace ms::toolkit;

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    describeWindow(this, "Form3", QStringLiteral("Info Ionenquelle"), {255, 132, 515, 437},
                   clMoneyGreen, classicFont(QStringLiteral("MS Sans Serif"), 13, true));
}
