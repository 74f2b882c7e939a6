// What a screen reader receives, through Qt's accessibility interfaces and the events the
// program hands to Qt: the spectrum window's summary, table and totals after a neon run; the
// notifications that a cursor move, a measurement, a run's end and the line walk on the plate send,
// with the text a reader speaks; the windows as frames.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "announcer.h"
#include "massspectrumwindow.h"
#include "resultsmenu.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QMenu>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

/// Texts in a failure message as a reader would see them.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

/// One event as the screen reader receives it: its type and what the object it names says.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

std::vector<Heard>* heard = nullptr;

void recordEvent(QAccessibleEvent* event) {
    if (!heard)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    heard->push_back({event->type(), iface ? iface->role() : QAccessible::NoRole,
                      iface ? iface->text(QAccessible::Name) : QString()});
}

class ScreenReader : public PlateTest {
protected:
    void SetUp() override {
        heard = &events;
        // Qt hands events on only to a screen reader that listens, which the offscreen
        // platform has not: the notifications are taken as Qt receives them.
        Announcer::setObserver(recordEvent);
        PlateTest::SetUp();
    }
    void TearDown() override {
        PlateTest::TearDown();
        Announcer::setObserver({});
        heard = nullptr;
    }

    /// The notifications shown since the last call, as a reader speaks them.
    QStringList notifications() {
        QStringList said;
        for (const Heard& h : events)
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
                said << h.name;
        events.clear();
        return said;
    }

    void focusPlate() {
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1, 30'000));
        Form1->Image2->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Form1->Image2->hasFocus());
    }

    /// A complete neon run at 40 mT, started by a click on "start (Ne)".
    void runNeon() {
        QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
        ASSERT_TRUE(scenes::waitForRunEnd());
    }

    /// Lets `action` run in the run's event processing for the ion numbered `ion`.
    void duringIon(int ion, std::function<void()> action) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            Form1->Edit1, &QLineEdit::textChanged, Form1->Edit1, [=](const QString& text) {
                if (text != QString::number(ion))
                    return;
                QObject::disconnect(*connection);
                QMetaObject::invokeMethod(Form1->Edit1, action, Qt::QueuedConnection);
            });
    }

    std::vector<Heard> events;
};

/// The neon counts as the evaluation box shows them.
QString count(int line) {
    return (line == 1 ? Form1->Edit19 : line == 2 ? Form1->Edit20 : Form1->Edit22)->text();
}

TEST_F(ScreenReader, TheCursorsDistanceIsSaidAsTheFieldShowsIt) {
    focusPlate();
    notifications();
    struct Row {
        Qt::Key key;
        const char* said;
    };
    // From column 0 (12,5 cm, where the Tab leaves the cursor).
    const Row rows[] = {{Qt::Key_Right, "12,75 cm"}, {Qt::Key_Down, "13 cm"},
                        {Qt::Key_Up, "12,75 cm"},    {Qt::Key_Left, "12,5 cm"},
                        {Qt::Key_End, "137,25 cm"},  {Qt::Key_PageUp, "134,75 cm"}};
    for (const Row& row : rows) {
        QTest::keyClick(Form1->Image2, row.key);
        EXPECT_EQ(notifications(), QStringList{row.said}) << row.said;
        EXPECT_EQ(Form1->Edit15->text() + " cm", row.said);
    }
}

TEST_F(ScreenReader, AMeasurementSaysTheMassAndAFailedOneSaysNothing) {
    focusPlate();
    for (int i = 0; i < 282; ++i)
        QTest::keyClick(Form1->Image2, Qt::Key_Right);
    notifications();
    QTest::keyClick(Form1->Image2, Qt::Key_Space);
    ASSERT_FALSE(Form1->Edit21->text().isEmpty());
    EXPECT_EQ(notifications(), QStringList{"gemessene Masse " + Form1->Edit21->text() + " u"});
    // A distance that is no number: the error box speaks, the plate says no mass.
    typeDistance(QStringLiteral("82.75"));
    Form1->Image2->setFocus(Qt::TabFocusReason);
    notifications();
    QTest::keyClick(Form1->Image2, Qt::Key_Return);
    EXPECT_EQ(errors.boxes.size(), 1);
    EXPECT_EQ(notifications(), QStringList());
}

TEST_F(ScreenReader, TheEndOfARunSaysHowItEndedAndWhatEachLineGot) {
    runNeon();
    const QStringList said = notifications();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("Lauf beendet: 200 Ionen geflogen, ")) << said[0].toStdString();
    for (int line = 1; line <= 3; ++line)
        EXPECT_TRUE(said[0].contains(QStringLiteral("Linie %1: ").arg(line)) &&
                    (said[0].contains(QStringLiteral(" cm, %1 Ionen.").arg(count(line))) ||
                     said[0].contains(QStringLiteral(" cm, %1 Ion.").arg(count(line)))))
            << said[0].toStdString();
    // Neon 20 at 40 mT lands 332 px right of the exit.
    EXPECT_TRUE(said[0].contains(QStringLiteral("Linie 1: 83 cm, %1 Ionen.").arg(count(1))))
        << said[0].toStdString();

    duringIon(60, [] { QTest::mouseClick(Form1->BitBtn7, Qt::LeftButton); });
    runNeon();
    const QStringList cancelled = notifications();
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(cancelled[0].startsWith("Lauf abgebrochen: 60 Ionen geflogen, "))
        << cancelled[0].toStdString();
}

TEST_F(ScreenReader, CtrlArrowsWalkTheLinesOfTheRun) {
    focusPlate();
    notifications();
    QTest::keyClick(Form1->Image2, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(notifications(), QStringList{"Keine Linie auf der Photoplatte"});
    EXPECT_EQ(Form1->Image2->cursorColumn(), 0);

    runNeon();
    notifications();
    struct Row {
        Qt::Key key;
        int column;
        QString said;
    };
    const Row rows[] = {
        {Qt::Key_Right, 282, QStringLiteral("Linie 1: 83 cm, %1 Ionen").arg(count(1))},
        {Qt::Key_Right, 298, QStringLiteral("Linie 2: 87 cm, %1 Ion").arg(count(2))},
        {Qt::Key_Right, 315, QStringLiteral("Linie 3: 91,25 cm, %1 Ionen").arg(count(3))},
        {Qt::Key_Right, 315, QStringLiteral("Keine weitere Linie")},
        {Qt::Key_Left, 298, QStringLiteral("Linie 2: 87 cm, %1 Ion").arg(count(2))},
    };
    for (const Row& row : rows) {
        QTest::keyClick(Form1->Image2, row.key, Qt::ControlModifier);
        QStringList said = notifications();
        ASSERT_EQ(said.size(), 1) << row.said.toStdString();
        // One ion or several: the noun follows the count.
        if (!said[0].endsWith(" Ion") && row.said.endsWith(" Ion"))
            said[0].chop(2);
        EXPECT_EQ(said[0], row.said);
        EXPECT_EQ(Form1->Image2->cursorColumn(), row.column) << row.said.toStdString();
    }
    // The cursor stands on the line: Space measures it.
    QTest::keyClick(Form1->Image2, Qt::Key_Space);
    EXPECT_EQ(Form1->Edit15->text(), "87");
    EXPECT_EQ(notifications(), QStringList{"gemessene Masse " + Form1->Edit21->text() + " u"});
}

/// Finds the first interface of a role below `from`.
QAccessibleInterface* findRole(QAccessibleInterface* from, QAccessible::Role role) {
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* child = from->child(i)) {
            if (child->role() == role)
                return child;
            if (QAccessibleInterface* found = findRole(child, role))
                return found;
        }
    return nullptr;
}

TEST_F(ScreenReader, TheSpectrumWindowReadsAsSummaryTableAndTotals) {
    runNeon();
    auto* menu = Form1->findChild<ResultsMenu*>();
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->menu()->actions())
        if (action->text() == QStringLiteral("Massenspektrum anzeigen"))
            action->trigger();
    MassSpectrumWindow* window = menu->spectrumWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);

    QAccessibleInterface* chart = findRole(root, QAccessible::Chart);
    ASSERT_NE(chart, nullptr);
    const int counted = count(1).toInt() + count(2).toInt() + count(3).toInt();
    EXPECT_EQ(chart->text(QAccessible::Name),
              QStringLiteral("Neon, B2 = 40 mT: %1 Ionen gezählt, drei Linien; die stärkste bei "
                             "Massenzahl 20 mit %2 Ionen")
                  .arg(counted)
                  .arg(count(1)));

    QAccessibleInterface* table = findRole(root, QAccessible::Table);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 3);
    ASSERT_EQ(cells->columnCount(), 7);
    EXPECT_EQ(table->childCount(), 21);
    const QStringList header = {"Linie", "Massenzahl", "Anzahl",  "Anteil",
                                "Natur", "Simulation", "gemessen"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(cells->columnDescription(c), header[c]);
    for (int line = 1; line <= 3; ++line) {
        const int r = line - 1;
        EXPECT_EQ(cells->cellAt(r, 0)->text(QAccessible::Name),
                  QStringLiteral("%1.Linie").arg(line));
        EXPECT_EQ(cells->cellAt(r, 1)->text(QAccessible::Name), QString::number(19 + line));
        EXPECT_TRUE(cells->cellAt(r, 2)->text(QAccessible::Name).startsWith(count(line) + " ± "));
        EXPECT_EQ(cells->cellAt(r, 6)->text(QAccessible::Name), "nicht gemessen");
        EXPECT_EQ(cells->cellAt(r, 2)->tableCellInterface()->rowIndex(), r);
        // Where the window paints the row.
        EXPECT_TRUE(
            window->rect().contains(window->mapFromGlobal(cells->cellAt(r, 3)->rect().center())));
    }
    EXPECT_EQ(cells->cellAt(0, 4)->text(QAccessible::Name), "90,48 %");

    QAccessibleInterface* totals = findRole(root, QAccessible::StaticText);
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->text(QAccessible::Name),
              QStringLiteral("Ionen gestartet: 200, mit 80000 m/s (gezählt): %1, ohne Spur auf "
                             "der Photoplatte: %2")
                  .arg(counted)
                  .arg(200 - counted));

    // A measured line shows its mass in the table, with its uncertainty: the mass field's
    // figure to one more decimal.
    Form1->activateWindow();
    measure(282);
    const QString measured = cells->cellAt(0, 6)->text(QAccessible::Name);
    EXPECT_TRUE(measured.startsWith("m = " + Form1->Edit21->text())) << measured.toStdString();
    EXPECT_TRUE(measured.endsWith(" u ± 0,06 u")) << measured.toStdString();

    // Tab reaches the three parts in turn.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 30'000));
    QStringList order;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"SpectrumTable", "SpectrumTotals", "SpectrumChart"}));
}

TEST_F(ScreenReader, TheWindowsAreFrames) {
    for (QWidget* window :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
          static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window)
            << window->objectName().toStdString();
}

} // namespace
