// What a screen reader says about the windows: the German name and, where it helps, the
// description that the windows' rows give every control and picture, and the plate's
// announcements of the distance under the measuring cursor and of the measured mass.

#include "accessibility.h"

#include "errorguard.h"
#include "plateannouncements.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include "platemeasurement.h"
#include "texts/mainwindow.h"
#include "windowrows.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>

namespace {

namespace spoken = ms::texts::mainwindow::spoken;

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* windowNamed(std::string_view name) {
    for (QWidget* w :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
          static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)})
        if (w && w->objectName() == qt(name))
            return w;
    return nullptr;
}

/// Gives the controls of a window the names and descriptions of its rows.
void nameControls(QWidget* window, const ms::presentation::WindowRows& rows) {
    for (const ms::presentation::ControlRow& row : rows.controls) {
        if (row.accessibleName.empty() && row.accessibleDescription.empty())
            continue;
        if (auto* w = window->findChild<QWidget*>(qt(row.name))) {
            if (!row.accessibleName.empty())
                w->setAccessibleName(qt(row.accessibleName));
            if (!row.accessibleDescription.empty())
                w->setAccessibleDescription(qt(row.accessibleDescription));
        }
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

/// The program's windows are frames, as a screen reader expects of a window with a title
/// bar; Qt gives a plain top-level widget the role of a filler. Dialogs and menus, made with
/// flags of their own, keep Qt's roles.
QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void describeForScreenReaders() {
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(windowFactory);
        QAccessible::installFactory(plateFactory);
        factoryInstalled = true;
    }
    for (const ms::presentation::WindowRows* rows : ms::presentation::allWindowRows())
        if (QWidget* window = windowNamed(rows->name))
            nameControls(window, *rows);

    // The plate announces the distance at every move of the pointer or the measuring cursor,
    // and the measured mass after every measurement. These run after the plate's handlers,
    // under the same error guard.
    ms::toolkit::ImageControl* plate = Form1->Image2;
    // With the plate focused the distance is said as the field shows it, with its unit
    // (PlateAnnouncements); a screen reader would read the value as a bare number.
    ms::toolkit::connectGuarded(plate, &ms::toolkit::ImageControl::mouseMoved, plate,
                                [plate](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) {
                                    if (plate->hasFocus())
                                        return;
                                    QAccessibleValueChangeEvent event(
                                        plate, ms::plate::distanceFromExit(x));
                                    QAccessible::updateAccessibility(&event);
                                });
    PlateAnnouncements::connectPlate();
    const auto nameThePlate = [plate] {
        const QString mass = Form1->Edit13->text();
        plate->setAccessibleName(mass.isEmpty() ? qt(spoken::kPlate)
                                                : qt(spoken::kPlateWithMass).arg(mass));
    };
    ms::toolkit::connectGuarded(plate, &ms::toolkit::ImageControl::clicked, plate, nameThePlate);
    // A change of substance empties the mass fields: the plate's name forgets the mass.
    ms::toolkit::connectGuarded(Form1->Edit13, &QLineEdit::textChanged, plate,
                                [nameThePlate](const QString& t) {
                                    if (t.isEmpty())
                                        nameThePlate();
                                });
}
