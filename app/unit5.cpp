#include "unit5.h"

#include "classiccolours.h"
#include "controls.h"

using namespace ms::toolkit;

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QWidget(parent) {
    describeWindow(this, "Form5", QStringLiteral("KALMIROX"), {268, 232, 305, 86}, clMoneyGreen,
                   classicFont(QStringLiteral("MS Sans Serif"), 11, false));

    Memo1 = addMemo(this, "Memo1", {0, 0, 297, 33}, {false, clMoneyGreen, clBlack},
                    {QStringLiteral("Die Sammlung KALMIROX besteht aus über 40 "),
                     QStringLiteral("Simulationsprogrammen. Mehr darüber unter:   ")});
    Memo1->setFont(classicFont(QStringLiteral("MS Sans Serif"), 11, true));
    // The address is only text: nothing opens it.
    Edit1 = addEdit(this, "Edit1", {64, 32, 161, 27}, {false, clMoneyGreen, clBlue},
                    QStringLiteral("www.kalmirox.de"));
    Edit1->setFont(classicFont(QStringLiteral("Arial"), 16, true));

    setTabSequence({Memo1, Edit1});

    // The window sizes its client area to its controls: the right edge of Memo1 and the
    // bottom edge of Edit1.
    const QRect used = childrenRect();
    resize(used.right() + 1, used.bottom() + 1);
}
