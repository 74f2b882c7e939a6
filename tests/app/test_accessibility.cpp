// The windows as a screen reader sees them, through Qt's accessibility interfaces: a German
// name for every control and picture, descriptions where they help, the plate as a measuring
// scale that announces the distance and the measured mass.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

std::string nameOf(QObject* object) {
    QAccessibleInterface* iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Name).toStdString() : std::string();
}

std::string descriptionOf(QObject* object) {
    QAccessibleInterface* iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Description).toStdString() : std::string();
}

/// Finds the interface of a control by walking the tree down from its window, as a screen
/// reader does.
QAccessibleInterface* findInTree(QAccessibleInterface* from, QObject* target) {
    if (from->object() == target)
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* child = from->child(i))
            if (QAccessibleInterface* found = findInTree(child, target))
                return found;
    return nullptr;
}

using Accessibility = PlateTest;

TEST_F(Accessibility, EveryControlAndPictureOfEveryWindowHasAGermanName) {
    for (QWidget* window :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
          static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)}) {
        QAccessibleInterface* root = accessibleOf(window);
        ASSERT_NE(root, nullptr);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if ((w->objectName().isEmpty() || w->objectName().startsWith("qt_")) &&
                !qobject_cast<QRadioButton*>(w))
                continue; // the inner parts of Qt's own controls
            if (w->isWindow())
                continue; // a popup menu is a window of its own, not a control of this one
            const std::string where =
                window->objectName().toStdString() + "." + w->objectName().toStdString();
            EXPECT_FALSE(nameOf(w).empty()) << where;
            // Reachable from the window, as a screen reader walks the tree.
            EXPECT_NE(findInTree(root, w), nullptr) << where;
        }
    }
}

/// Every interface below `from`, as a screen reader walks the tree.
void walkTree(QAccessibleInterface* from, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* child = from->child(i)) {
            visit(child);
            walkTree(child, visit);
        }
}

TEST_F(Accessibility, EveryScrollBarInTheTreeIsAControlWithAName) {
    // A memo shows no scroll bars and lists none: its text is all a reader finds in it.
    int memos = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
          static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)}) {
        QAccessibleInterface* root = accessibleOf(window);
        ASSERT_NE(root, nullptr);
        walkTree(root, [&](QAccessibleInterface* iface) {
            const std::string where =
                window->objectName().toStdString() + "." +
                (iface->object() ? iface->object()->objectName().toStdString() : std::string("?"));
            if (iface->role() == QAccessible::ScrollBar) {
                EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << where;
            }
            if (auto* memo = qobject_cast<QPlainTextEdit*>(iface->object())) {
                ++memos;
                EXPECT_EQ(iface->childCount(), 0) << where;
                EXPECT_EQ(iface->role(), QAccessible::EditableText) << where;
                EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << where;
                ASSERT_NE(iface->textInterface(), nullptr) << where;
                EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
                          memo->toPlainText())
                    << where;
            }
        });
    }
    // Six in the main window, three in the spectrograph window, one in each of the others.
    EXPECT_EQ(memos, 12);
}

struct NameRow {
    const char* what;
    std::function<QWidget*()> control;
    const char* name;
    const char* description;
};

TEST_F(Accessibility, NamesAndDescriptionsSayWhatAControlIsFor) {
    const NameRow rows[] = {
        {"distance field", [] { return Form1->Edit15; }, "Abstand in cm",
         "Abstand des Mauszeigers von der Austrittsöffnung in cm"},
        {"neon line 1", [] { return Form1->Edit19; }, "1. Linie", "Anzahl Punkte der 1. Linie"},
        {"neon line 3", [] { return Form1->Edit22; }, "3. Linie", "Anzahl Punkte der 3. Linie"},
        {"mercury line 7", [] { return Form1->Edit34; }, "7. Linie", "Anzahl Punkte der 7. Linie"},
        {"B2", [] { return Form1->ScrollBar1; }, "Ablenkfeld B2",
         "Magnetische Flussdichte des Ablenkfelds in Millitesla, 1 bis 400"},
        {"substance", [] { return Form1->RadioGroup1; }, "Substanz", nullptr},
        {"apparatus", [] { return Form1->Image1; }, "Aufbau des Massenspektrographen", nullptr},
        {"filter speed", [] { return Form2->ScrollBar1; }, "Geschwindigkeit v",
         "Geschwindigkeit des Ions in 1000 m/s, 10 bis 150"},
        {"filter picture", [] { return Form2->Image1; }, "Geschwindigkeitsfilter", nullptr},
        {"screenshot", [] { return Form4->Image1; }, "Bildschirmfoto des Programms", nullptr},
    };
    for (const NameRow& row : rows) {
        QWidget* w = row.control();
        EXPECT_EQ(nameOf(w), row.name) << row.what;
        if (row.description)
            EXPECT_EQ(descriptionOf(w), row.description) << row.what;
        else
            EXPECT_FALSE(descriptionOf(w).empty()) << row.what;
    }
    // The radio items are named by their texts.
    EXPECT_EQ(nameOf(Form1->RadioGroup1->item(4)), "Quecksilber (Hg)");
}

TEST_F(Accessibility, ThePlateIsAMeasuringScaleOfTheDistanceFromTheExit) {
    QAccessibleInterface* plate = accessibleOf(Form1->Image2);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->role(), QAccessible::Slider);
    EXPECT_EQ(plate->text(QAccessible::Name), "Photoplatte");
    EXPECT_TRUE(plate->state().focusable);
    QAccessibleValueInterface* value = plate->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 12.5);
    EXPECT_EQ(value->maximumValue().toDouble(), 137.25);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 0.25);
    hover(282);
    EXPECT_EQ(value->currentValue().toDouble(), 83.0);
    EXPECT_EQ(plate->text(QAccessible::Value), "83 cm");
}

TEST_F(Accessibility, ThePlateAnnouncesTheDistanceAndTheMeasuredMass) {
    // Qt sends the events only to an active screen reader, which a headless test has not:
    // what they announce is checked here, as a screen reader reads it after each event.
    QAccessibleInterface* plate = accessibleOf(Form1->Image2);
    ASSERT_NE(plate, nullptr);
    hover(282);
    EXPECT_EQ(plate->text(QAccessible::Value), "83 cm");
    clickHere(282);
    EXPECT_EQ(nameOf(Form1->Image2), "Photoplatte, gemessene Masse 20,0 u");

    // The same by the keyboard.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1, 30'000));
    Form1->Image2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->Image2, Qt::Key_Right);
    EXPECT_EQ(plate->valueInterface()->currentValue().toDouble(), 83.25);
    EXPECT_EQ(plate->text(QAccessible::Value), "83,25 cm");
    QTest::keyClick(Form1->Image2, Qt::Key_Space);
    EXPECT_EQ(nameOf(Form1->Image2), "Photoplatte, gemessene Masse 20,1 u");

    // A change of substance empties the mass fields, and the plate forgets the mass.
    Form1->RadioGroup1->setItemIndex(0);
    EXPECT_EQ(nameOf(Form1->Image2), "Photoplatte");
}

} // namespace
