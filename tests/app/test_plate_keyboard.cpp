// Measuring the plate without a mouse: the plate is the last stop of the tab order, the arrow
// and page keys move a measuring cursor that writes the distance as the pointer does, Space
// and Return measure as a click does; the cursor is painted over the plate, never into it,
// and the pointer works as before.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "classiccolours.h"
#include "picturelibrary.h"

#include <QApplication>

namespace {

class PlateKeyboard : public PlateTest {
protected:
    void SetUp() override {
        PlateTest::SetUp();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1, 30'000));
    }

    /// Tabs from the last described control onto the plate.
    void tabOntoThePlate() {
        Form1->BitBtn11->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->BitBtn11, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Form1->Image2);
    }

    void key(Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Form1->Image2, k);
    }

    int whiteDotsInColumn(const QImage& shot, int column) const {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            n += shot.pixelColor(column, y) == QColor(Qt::white);
        return n;
    }
};

struct CursorStep {
    const char* what;
    Qt::Key key;
    int times;
    const char* shown;
};

TEST_F(PlateKeyboard, KeysMoveTheCursorAndWriteTheDistanceAsThePointerWould) {
    tabOntoThePlate();
    // Arriving by Tab points at the cursor column, the left edge at first.
    EXPECT_EQ(distance(), "12,5");
    const CursorStep steps[] = {
        {"Right moves one column", Qt::Key_Right, 1, "12,75"},
        {"Page Down moves ten", Qt::Key_PageDown, 1, "15,25"},
        {"Page Up moves ten back", Qt::Key_PageUp, 1, "12,75"},
        {"Left moves one back", Qt::Key_Left, 1, "12,5"},
        {"Left stops at the left edge", Qt::Key_Left, 1, "12,5"},
        {"Page Up stops at the left edge", Qt::Key_PageUp, 1, "12,5"},
        {"End goes to the right edge", Qt::Key_End, 1, "137,25"},
        {"Right stops at the right edge", Qt::Key_Right, 1, "137,25"},
        {"Page Down stops at the right edge", Qt::Key_PageDown, 1, "137,25"},
        {"Home goes to the left edge", Qt::Key_Home, 1, "12,5"},
        {"to the neon 20 line", Qt::Key_PageDown, 28, "82,5"},
        {"two columns more", Qt::Key_Right, 2, "83"},
    };
    for (const CursorStep& s : steps) {
        key(s.key, s.times);
        EXPECT_EQ(distance(), s.shown) << s.what;
    }
    EXPECT_EQ(Form1->Image2->cursorColumn(), 282);
    EXPECT_EQ(massFields(), allFive(""));
}

TEST_F(PlateKeyboard, SpaceAndReturnMeasureAsAClickDoes) {
    tabOntoThePlate();
    key(Qt::Key_Home);
    key(Qt::Key_PageDown, 28);
    key(Qt::Key_Right, 2);
    key(Qt::Key_Space);
    EXPECT_EQ(massFields(), allFive("20,0"));
    // B2 = 250, column 300: 131,9 by Return; Enter measures too.
    setB2(250);
    Form1->Image2->setFocus(Qt::TabFocusReason);
    key(Qt::Key_PageDown, 1);
    key(Qt::Key_Right, 8);
    EXPECT_EQ(distance(), "87,5");
    key(Qt::Key_Return);
    EXPECT_EQ(massFields(), allFive("131,9"));
    for (QLineEdit* f : {Form1->Edit13, Form1->Edit18, Form1->Edit21, Form1->Edit26, Form1->Edit27})
        f->clear();
    key(Qt::Key_Enter);
    EXPECT_EQ(massFields(), allFive("131,9"));
    EXPECT_TRUE(errors.boxes.isEmpty());
}

TEST_F(PlateKeyboard, ThePointerStillMeasuresAndTakesTheCursorAlong) {
    tabOntoThePlate();
    measure(282);
    EXPECT_EQ(distance(), "83");
    EXPECT_EQ(massFields(), allFive("20,0"));
    // The keyboard goes on from the pointer's column.
    key(Qt::Key_Right);
    EXPECT_EQ(distance(), "83,25");
    // A click on the plate does not take the focus from a field.
    Form1->Edit15->setFocus(Qt::MouseFocusReason);
    measure(300);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit15);
    EXPECT_EQ(distance(), "87,5");
}

TEST_F(PlateKeyboard, TheCursorIsPaintedOverThePlateNeverIntoIt) {
    const ms::Picture16 clean = *ms::pictures::load("photoplatte");
    // Without the focus no cursor shows.
    EXPECT_EQ(whiteDotsInColumn(Form1->Image2->grab().toImage(), 1), 0);
    tabOntoThePlate();
    key(Qt::Key_PageDown, 10);
    const int c = Form1->Image2->cursorColumn();
    ASSERT_EQ(c, 100);
    const QImage shot = Form1->Image2->grab().toImage();
    // Dotted white columns beside the cursor column; the column itself shows the plate.
    EXPECT_EQ(whiteDotsInColumn(shot, c - 1), 40);
    EXPECT_EQ(whiteDotsInColumn(shot, c + 1), 40);
    EXPECT_EQ(whiteDotsInColumn(shot, c), 0);
    EXPECT_EQ(whiteDotsInColumn(shot, c - 11), 0);
    EXPECT_TRUE(Form1->Image2->picture() == clean);
    // Leaving the plate takes the cursor away.
    QTest::keyClick(Form1->Image2, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Form1->Image2);
    EXPECT_EQ(whiteDotsInColumn(Form1->Image2->grab().toImage(), c - 1), 0);
}

} // namespace
