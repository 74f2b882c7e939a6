#include "unit3.h"

#include "classiccolours.h"
#include "controls.h"

using namespace ms::toolkit;

TForm3* Form3 = nullptr;

namespace {

// One line of the text per entry; the blanks that align the columns are part of it.
const QStringList kElements = {
    QStringLiteral("In der Simulation werden folgende Elemente untersucht: "),
    QStringLiteral("(es wird angenommen, dass die Ionen einfach positiv geladen sind)"),
    QString(),
    QStringLiteral("Litium (Li)     Ordnungszahl: 3    relative Atommasse: 6,941"),
    QStringLiteral("Li6 - 7,5%          Li7 - 92,5%"),
    QString(),
    QStringLiteral("Bor (B)         Ordnungszahl: 5    relative Atommasse: 10,811"),
    QStringLiteral("B10 - 19,9%      B11 - 80,1%"),
    QString(),
    QStringLiteral("Neon (Ne)   Ordnungszahl: 10   relative Atommasse: 20,1797"),
    QString(),
    QStringLiteral("Ne20 - 90,48%        Ne21 - 0,27%         Ne22 - 9,25%"),
    QString(),
    QString(),
    QStringLiteral("Magnesium (Mg)     Ordnungszahl: 12     relative Atommasse: 24,305"),
    QString(),
    QStringLiteral("Mg24 - 78,99%       Mg25 - 10,00%        Mg26 - 11,01%"),
    QString(),
    QString(),
    QStringLiteral("Quecksilber (Hg)     Ordnungszahl: 80     relative Atommasse: 200,59"),
    QString(),
    QStringLiteral("Hg196 - 0,15 %       HG198 - 9,97%         Hg199 - 16,87%"),
    QStringLiteral("Hg200 - 23,10%      Hg201 - 13,18%        Hg202 - 29,86%     "),
    QStringLiteral("Hg204 - 6,87%"),
};

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    describeWindow(this, "Form3", QStringLiteral("Info Ionenquelle"), {255, 132, 515, 437},
                   clMoneyGreen, classicFont(QStringLiteral("MS Sans Serif"), 13, true));
    // The memo takes the window's font.
    Memo1 =
        addMemo(this, "Memo1", {8, 0, 489, 385}, {false, clMoneyGreen, clWindowText}, kElements);
}
