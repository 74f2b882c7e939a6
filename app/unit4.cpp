#include "unit4.h"

#include "builtinpictures.h"
#include "classiccolours.h"
#include "controls.h"

using namespace ms::toolkit;

TForm4* Form4 = nullptr;

namespace {

// The introduction; the numbers (1) to (4) are the markers in the screenshot below it.
const QStringList kIntroduction = {
    QStringLiteral("In einer Ionenquelle (1) werden Atome bzw. Moleküle ionisiert und "
                   "beschleunigt.  Die beschleunigten Ionen treten "),
    QStringLiteral("mit unterschiedlichen Geschwindigkeiten in das Geschwindigkeitsfilter (2) "
                   "ein.Durch Wahl der gekreuzten Felder "),
    QStringLiteral("wird erreicht, dass nur Teilchen mit einer bestimmten Geschwindigkeit das "
                   "Filter unabgelenkt durchlaufen.Dann  "),
    QStringLiteral("treten sie in das Ablenkfeld B2  (3) ein. Dort beschreiben sie Kreisbahnen, "
                   "deren Radien abhängig von der "),
    QStringLiteral("Masse der Teilchen sind.Auf der Photoplatte (4) werden die Teilchen sichtbar "
                   "gemacht."),
    QString(),
    QStringLiteral("In der Simulation treten 200 Teilchen unterschiedlicher Masse und mit "
                   "Geschwindigkeiten zwischen 1000 m/s und "),
    QStringLiteral("200000 m/s aus der Ionenquelle aus.Durch einen Zufallsgenerator  wird "
                   "erreicht, dass ca. 80% die Geschwindigkeit "),
    QStringLiteral("80000 m/s haben.Diese durchlaufen den Kondensator unabgelenkt.Die Häufigkeit "
                   "der verschiedenen Isotope wird "),
    QStringLiteral("ebenfalls durch einen Zufallsgenerator den realen Isotopenhäufigkeiten "
                   "angenähert. "),
    QString(),
};

// How a line on the plate is turned into a mass, and a hint for the filter window.
const QStringList kEvaluation = {
    QStringLiteral("Durch Klick auf die Linie auf der "),
    QStringLiteral("Photoplatte wird nach der Formel "),
    QStringLiteral("m=e·B·r/v die Masse der Teilchen "),
    QStringLiteral("berechnet und in Vielfachen der "),
    QStringLiteral("atomaren Masseneinheit u "),
    QStringLiteral("angegeben. Der Radius r ist die "),
    QStringLiteral("Hälfte des Abstandes Mauszeiger-"),
    QStringLiteral("Austrittsöffnung."),
    QStringLiteral("Bei Quecksilber erkennt man, dass "),
    QStringLiteral("das Auflösungsvermögen des "),
    QStringLiteral("Spektrographen nicht ausreichend "),
    QStringLiteral("ist."),
    QString(),
    QStringLiteral("Unter 'Info Filter' kann man die "),
    QStringLiteral("Wirkung der verschiedenen "),
    QStringLiteral("Parameter untersuchen. "),
    QStringLiteral("Interessant sind z.B. Bahnen von "),
    QStringLiteral("Protonen (m=1) mit  v= 12 000m/s ; "),
    QStringLiteral("E= 12 V/m  und B= 3 mT !        "),
};

// The caption of the photograph.
const QStringList kPhotoCaption = {
    QStringLiteral("Das Photo zeigt Velmar mit seinemMassenspektrographen ."),
    QStringLiteral("1919 Cavendish Laboratory, Cambridge UK"),
};

QPlainTextEdit* addTextBlock(QWidget* window, const char* name, Placement r,
                             const QStringList& lines) {
    QPlainTextEdit* memo = addMemo(window, name, r, {false, clMoneyGreen, clWindowText}, lines);
    memo->setFont(classicFont(QStringLiteral("MS Sans Serif"), 11, true));
    return memo;
}

} // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent) {
    describeWindow(this, "Form4", QStringLiteral("Info Massenspektrograph"), {163, 44, 696, 594},
                   clMoneyGreen, classicFont(QStringLiteral("MS Sans Serif"), 13, true));

    Memo1 = addTextBlock(this, "Memo1", {8, 8, 665, 137}, kIntroduction);
    // The screenshot is 475 × 360: the control cuts its rightmost 18 columns, and its bottom
    // row, below the picture, shows the window colour.
    Image1 = addImage(this, "Image1", {8, 152, 457, 361});
    Image1->setImage(builtin::image("screenshot.jpg"));
    Memo3 = addTextBlock(this, "Memo3", {8, 520, 457, 33}, kPhotoCaption);
    Memo2 = addTextBlock(this, "Memo2", {480, 144, 201, 257}, kEvaluation);

    // The photograph, with the lowered frame drawn over its edge.
    Image2 = addImage(this, "Image2", {480, 408, 200, 143});
    Image2->setImage(builtin::image("laboratory.bmp"));
    Bevel1 = addBevel(this, "Bevel1", {480, 408, 200, 143});

    setTabSequence({Memo1, Memo2, Memo3});
}
