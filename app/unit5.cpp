#include "unit5.h"

#include "classiccolours.h"
#include "controls.h"

using namespace ms::toolkit;

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QWidget(parent) {
    describeWindow(this, "Form5", QStringLiteral("KALMIROX"), {268, 232, 305, 86}, clMoneyGreen,
                   classicFont(QStringLiteral("MS Sans Serif"), 11, false));
}
