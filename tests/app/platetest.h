#pragma once

// Fixture of the plate tests: the main window shown on the offscreen screen, and a user's
// hand on the plate. Mouse events go through the window system layer (the including file
// defines QTEST_QPA_MOUSE_HANDLING before any Qt Test header), so Qt routes them as it routes
// a real mouse: to the control under the pointer, and while a button is held to the control
// it was pressed on.

#include "apptest.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <initializer_list>

class PlateTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        // The pointer starts off the plate, wherever an earlier test left it: a hover onto
        // the plate then is a move.
        QTest::mouseMove(Form1, QPoint(2, 2));
    }

public:
    /// A point of the plate (plate pixels) in window coordinates; it may lie off the plate.
    QPoint plate(int column, int row = 40) const {
        return Form1->Image2->mapTo(Form1, QPoint(column, row));
    }

    /// Moves the pointer over the window to a plate point.
    void hover(int column, int row = 40) { QTest::mouseMove(Form1, plate(column, row)); }

    /// Left press and release where the pointer is, without moving it.
    void clickHere(int column, int row = 40) {
        QTest::mouseClick(Form1, Qt::LeftButton, {}, plate(column, row));
    }

    /// Points at a plate column and clicks there.
    void measure(int column, int row = 40) {
        hover(column, row);
        clickHere(column, row);
    }

    /// Replaces the distance field's text by typing, as a user does.
    void typeDistance(const QString& text) {
        QLineEdit* field = Form1->Edit15;
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        ASSERT_EQ(field->text(), text);
    }

    /// Sets B2 as a drag of the scroll bar's thumb does.
    void setB2(int millitesla) {
        Form1->ScrollBar1->setSliderPosition(millitesla);
        ASSERT_EQ(Form1->ScrollBar1->value(), millitesla);
    }

    QString distance() const { return Form1->Edit15->text(); }

    /// The mass fields of the five evaluation boxes, in the order they are written.
    QStringList massFields() const {
        QStringList texts;
        for (QLineEdit* f :
             {Form1->Edit13, Form1->Edit18, Form1->Edit21, Form1->Edit26, Form1->Edit27})
            texts << f->text();
        return texts;
    }

    /// Five times the same text: what the mass fields show after a measurement.
    static QStringList allFive(const QString& text) { return QStringList(5, text); }
};
