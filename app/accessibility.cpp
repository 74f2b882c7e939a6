// What a screen reader says about the windows: a German name and, where it helps, a
// description for every control and picture, and the plate's announcements of the distance
// under the measuring cursor and of the measured mass.

#include "accessibility.h"

#include "errorguard.h"
#include "platemeasurement.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>

namespace {

struct Entry {
    const char* window;
    const char* control;
    const char* name;
    const char* description;
};

// The count fields and their labels read "1.Linie" ... on the screen; spoken, the line and
// what is counted on it.
const Entry kEntries[] = {
    // The main window: the picture area.
    {"Form1", "Image1", "Aufbau des Massenspektrographen",
     "Ionenquelle unten, darüber Geschwindigkeitsfilter und Ablenkfeld B2, rechts vom "
     "Filterausgang die Photoplatte; die Ionenbahnen werden blau eingezeichnet"},
    {"Form1", "Image2", "Photoplatte",
     "Messen: Pfeiltasten links und rechts bewegen die Messmarke um eine Spalte, Bild auf und "
     "Bild ab um zehn, Pos1 und Ende an die Ränder; Leertaste oder Eingabetaste misst die Masse"},
    {"Form1", "Image3", "Porträt", "Velmar, 1877-1945"},
    {"Form1", "Bevel1", "Rahmen des Porträts", nullptr},
    {"Form1", "ScrollBar1", "Ablenkfeld B2",
     "Magnetische Flussdichte des Ablenkfelds in Millitesla, 1 bis 400"},
    {"Form1", "Edit5", "Ablenkfeld B2 in mT", nullptr},
    {"Form1", "Edit1", "Ionennummer", "Nummer des Ions, das gerade fliegt"},
    {"Form1", "Edit10", "Substanz in der Ionenquelle", nullptr},
    {"Form1", "Edit2", "Beschriftung Photoplatte", nullptr},
    {"Form1", "Edit3", "Beschriftung Abstand", nullptr},
    {"Form1", "Edit15", "Abstand in cm", "Abstand des Mauszeigers von der Austrittsöffnung in cm"},
    {"Form1", "Edit4", "Einheit cm", nullptr},
    {"Form1", "Memo6", "Bildunterschrift des Porträts", nullptr},
    // The button column.
    {"Form1", "RadioGroup1", "Substanz",
     "Untersuchte Substanz; die Pfeiltasten wählen die vorige oder nächste"},
    {"Form1", "BitBtn2", "start (Li)", "Startet einen Durchlauf mit 200 Lithium-Ionen"},
    {"Form1", "BitBtn3", "start (B)", "Startet einen Durchlauf mit 200 Bor-Ionen"},
    {"Form1", "BitBtn4", "start (Ne)", "Startet einen Durchlauf mit 200 Neon-Ionen"},
    {"Form1", "BitBtn1", "start (Mg)", "Startet einen Durchlauf mit 200 Magnesium-Ionen"},
    {"Form1", "BitBtn5", "start (Hg)", "Startet einen Durchlauf mit 200 Quecksilber-Ionen"},
    {"Form1", "BitBtn8", "Neu", "Löscht die Ionenbahnen und die Punkte auf der Photoplatte"},
    {"Form1", "BitBtn7", "Abbruch", "Beendet den laufenden Durchlauf nach dem fliegenden Ion"},
    {"Form1", "BitBtn6", "Info Filter", "Öffnet das Fenster zum Geschwindigkeitsfilter"},
    {"Form1", "BitBtn9", "Info Ionenquelle", "Öffnet die Angaben zu den Elementen und Isotopen"},
    {"Form1", "BitBtn10", "Info Spektrograph", "Öffnet die Erklärung des Massenspektrographen"},
    {"Form1", "BitBtn11", "KALMIROX", "Öffnet die Angaben zur Programmsammlung KALMIROX"},
    // The evaluation boxes.
    {"Form1", "GroupBox1", "Auswertung: Litium (Li)", nullptr},
    {"Form1", "GroupBox2", "Auswertung: Bor (B)", nullptr},
    {"Form1", "GroupBox3", "Auswertung: Neon (Ne)", nullptr},
    {"Form1", "GroupBox4", "Auswertung: Magnesium (Mg)", nullptr},
    {"Form1", "GroupBox5", "Auswertung: Quecksilber (Hg)", nullptr},
    // The filter window.
    {"Form2", "Image1", "Geschwindigkeitsfilter",
     "Kondensator mit gekreuztem Magnetfeld über der Ionenquelle; die Bahn des Ions ist blau "
     "eingezeichnet"},
    {"Form2", "Memo1", "Erklärung des Geschwindigkeitsfilters", nullptr},
    {"Form2", "ScrollBar4", "Feldstärke E", "Elektrische Feldstärke in V/m, 0 bis 400"},
    {"Form2", "ScrollBar3", "Magnetfeld B",
     "Magnetische Flussdichte in Hundertstel Millitesla, 0 bis 300 (0 bis 3 mT)"},
    {"Form2", "ScrollBar1", "Geschwindigkeit v",
     "Geschwindigkeit des Ions in 1000 m/s, 10 bis 150"},
    {"Form2", "ScrollBar2", "Anzahl Nukleonen", "Massenzahl des Ions, 1 bis 200"},
    {"Form2", "Edit4", "Feldstärke E in V/m", nullptr},
    {"Form2", "Edit3", "Magnetfeld B in mT", nullptr},
    {"Form2", "Edit1", "Geschwindigkeit v in 1000 m/s", nullptr},
    {"Form2", "Edit2", "Anzahl Nukleonen", nullptr},
    {"Form2", "Edit5", "Beschriftung m=", nullptr},
    {"Form2", "Edit6", "Beschriftung Nukl.", nullptr},
    // The information windows.
    {"Form3", "Memo1", "Elemente und ihre Isotope", nullptr},
    {"Form4", "Memo1", "Einführung", nullptr},
    {"Form4", "Memo2", "Auswertung der Photoplatte", nullptr},
    {"Form4", "Memo3", "Bildunterschrift des Photos", nullptr},
    {"Form4", "Image1", "Bildschirmfoto des Programms",
     "Mit den Marken 1 Ionenquelle, 2 Geschwindigkeitsfilter, 3 Ablenkfeld B2, 4 Photoplatte"},
    {"Form4", "Image2", "Photo", "Velmar mit seinem Massenspektrographen, 1919"},
    {"Form4", "Bevel1", "Rahmen des Photos", nullptr},
    {"Form5", "Memo1", "Sammlung KALMIROX", nullptr},
    {"Form5", "Edit1", "Internetadresse der Sammlung", nullptr},
};

/// The count fields of one evaluation box, for lines 1, 2, ...
struct CountFields {
    std::initializer_list<const char*> fields;
    const char* mass;
    const char* memo;
};

const CountFields kBoxes[] = {
    {{"Edit11", "Edit12"}, "Edit13", "Memo1"},
    {{"Edit14", "Edit17"}, "Edit18", "Memo2"},
    {{"Edit19", "Edit20", "Edit22"}, "Edit21", "Memo3"},
    {{"Edit23", "Edit24", "Edit25"}, "Edit26", "Memo4"},
    {{"Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"}, "Edit27", "Memo5"},
};

QWidget* windowNamed(const QString& name) {
    for (QWidget* w :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
          static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)})
        if (w && w->objectName() == name)
            return w;
    return nullptr;
}

void describe(QWidget* window, const char* control, const QString& name,
              const QString& description = {}) {
    if (auto* w = window->findChild<QWidget*>(QString::fromLatin1(control))) {
        w->setAccessibleName(name);
        if (!description.isEmpty())
            w->setAccessibleDescription(description);
    }
}

/// The plate as a screen reader sees it: a measuring scale whose value is the distance of
/// the measuring cursor from the filter exit, in cm.
class PlateAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PlateAccessible(QWidget* plate) : QAccessibleWidget(plate, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && Form1)
            return Form1->Edit15->text() + QStringLiteral(" cm");
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override {
        return ms::plate::distanceFromExit(plate()->cursorColumn());
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        return ms::plate::distanceFromExit(ms::plate::kWidth - 1);
    }
    QVariant minimumValue() const override { return ms::plate::distanceFromExit(0); }
    QVariant minimumStepSize() const override { return ms::plate::centimetresPerPixel; }

private:
    const ms::toolkit::ImageControl* plate() const {
        return static_cast<const ms::toolkit::ImageControl*>(widget());
    }
};

// Asked for every object, also while a window is being built or destroyed: the plate is
// recognised by its kind and names alone, without reaching through the main window.
QAccessibleInterface* plateFactory(const QString&, QObject* object) {
    auto* image = qobject_cast<ms::toolkit::ImageControl*>(object);
    if (image && image->objectName() == QLatin1String("Image2") && image->window() &&
        image->window()->objectName() == QLatin1String("Form1"))
        return new PlateAccessible(image);
    return nullptr;
}

} // namespace

void describeForScreenReaders() {
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(plateFactory);
        factoryInstalled = true;
    }
    for (const Entry& e : kEntries)
        if (QWidget* window = windowNamed(QString::fromLatin1(e.window)))
            describe(window, e.control, QString::fromUtf8(e.name),
                     e.description ? QString::fromUtf8(e.description) : QString());
    for (const CountFields& box : kBoxes) {
        int line = 1;
        for (const char* field : box.fields) {
            describe(Form1, field, QStringLiteral("%1. Linie").arg(line),
                     QStringLiteral("Anzahl Punkte der %1. Linie").arg(line));
            ++line;
        }
        describe(Form1, box.mass, QStringLiteral("Masse in u"),
                 QStringLiteral("Masse des Ions der angeklickten Linie in atomaren "
                                "Masseneinheiten (Nukleonen)"));
        describe(Form1, box.memo, QStringLiteral("Hinweis zur Auswertung"));
    }

    // The plate announces the distance at every move of the pointer or the measuring cursor,
    // and the measured mass after every measurement. These run after the plate's handlers,
    // under the same error guard.
    ms::toolkit::ImageControl* plate = Form1->Image2;
    ms::toolkit::connectGuarded(plate, &ms::toolkit::ImageControl::mouseMoved, plate,
                                [plate](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) {
                                    QAccessibleValueChangeEvent event(
                                        plate, ms::plate::distanceFromExit(x));
                                    QAccessible::updateAccessibility(&event);
                                });
    const auto nameThePlate = [plate] {
        const QString mass = Form1->Edit13->text();
        plate->setAccessibleName(
            mass.isEmpty() ? QStringLiteral("Photoplatte")
                           : QStringLiteral("Photoplatte, gemessene Masse %1 u").arg(mass));
    };
    ms::toolkit::connectGuarded(plate, &ms::toolkit::ImageControl::clicked, plate, nameThePlate);
    // A change of substance empties the mass fields: the plate's name forgets the mass.
    ms::toolkit::connectGuarded(Form1->Edit13, &QLineEdit::textChanged, plate,
                                [nameThePlate](const QString& t) {
                                    if (t.isEmpty())
                                        nameThePlate();
                                });
}
