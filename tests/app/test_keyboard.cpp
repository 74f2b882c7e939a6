// The keyboard as in a classic desktop program, one table per control kind over every window:
// scroll bars (also with Shift, Ctrl and Alt held), buttons, the substance group, the results
// menu, memos and fields; the tab order in every substance state. Keys are real key events sent by
// Qt Test.

#include "apptest.h"

#include "classiccolours.h"
#include "massspectrumwindow.h"
#include "resultsmenu.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using namespace ms::toolkit;

namespace {

/// Shows a window, makes it the active one and waits until it is (hang timeout 30 s).
void showActive(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 30'000));
}

QWidget* windowNamed(const char* name) {
    for (QWidget* w :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
          static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)})
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

/// Counts the pixels of one colour in a picture of a control.
int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class Keyboard : public FormsTest {
protected:
    template <typename T> T* control(const char* window, const char* name) {
        QWidget* w = windowNamed(window);
        EXPECT_NE(w, nullptr) << window;
        return w ? find<T>(w, name) : nullptr;
    }
};

// Scroll bars ---------------------------------------------------------------------------------

struct ScrollKey {
    const char* name;
    Qt::Key key;
    /// The position after the key, from the middle position m of the bar [lo, hi].
    std::function<int(int m, int lo, int hi)> expected;
};

/// The five scroll bars of the program: the main window's B2 bar and the filter window's four.
const std::pair<const char*, const char*> kScrollBars[] = {{"Form1", "ScrollBar1"},
                                                           {"Form2", "ScrollBar1"},
                                                           {"Form2", "ScrollBar2"},
                                                           {"Form2", "ScrollBar3"},
                                                           {"Form2", "ScrollBar4"}};

// Every bar here steps by 1 for its arrows and for its trough (its large step).
const ScrollKey kScrollKeys[] = {
    {"Left", Qt::Key_Left,
     [](int m, int, int) {
         return m - 1;
     }},
    {"Up", Qt::Key_Up,
     [](int m, int, int) {
         return m - 1;
     }},
    {"Right", Qt::Key_Right,
     [](int m, int, int) {
         return m + 1;
     }},
    {"Down", Qt::Key_Down,
     [](int m, int, int) {
         return m + 1;
     }},
    {"PageUp", Qt::Key_PageUp,
     [](int m, int, int) {
         return m - 1;
     }},
    {"PageDown", Qt::Key_PageDown,
     [](int m, int, int) {
         return m + 1;
     }},
    {"Home", Qt::Key_Home,
     [](int, int lo, int) {
         return lo;
     }},
    {"End", Qt::Key_End,
     [](int, int, int hi) {
         return hi;
     }},
};

TEST_F(Keyboard, ScrollBarKeysMoveAsAClassicScrollBarInEveryWindow) {
    const auto& bars = kScrollBars;
    const auto& keys = kScrollKeys;
    for (const auto& [window, name] : bars) {
        auto* bar = control<QScrollBar>(window, name);
        ASSERT_NE(bar, nullptr);
        showActive(bar->window());
        bar->setFocus();
        const int lo = bar->minimum();
        const int hi = bar->maximum();
        const int middle = (lo + hi) / 2;
        for (const ScrollKey& k : keys) {
            bar->setValue(middle);
            QSignalSpy changes(bar, &QScrollBar::valueChanged);
            QTest::keyClick(bar, k.key);
            const std::string where = std::string(window) + "." + name + " " + k.name;
            EXPECT_EQ(bar->value(), k.expected(middle, lo, hi)) << where;
            // Each key is one move: the change handler runs once.
            EXPECT_EQ(changes.count(), 1) << where;
        }
        // At the ends the keys stop without a change.
        bar->setValue(lo);
        QSignalSpy atEnd(bar, &QScrollBar::valueChanged);
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_PageUp);
        bar->setValue(hi);
        atEnd.clear();
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_End);
        EXPECT_EQ(atEnd.count(), 0) << window << "." << name;
        EXPECT_EQ(bar->value(), hi);
    }
    // The B2 bar's field follows the keys.
    showActive(Form1);
    Form1->ScrollBar1->setValue(40);
    QTest::keyClick(Form1->ScrollBar1, Qt::Key_Right);
    EXPECT_EQ(Form1->Edit5->text(), "41");
    QTest::keyClick(Form1->ScrollBar1, Qt::Key_Left);
    QTest::keyClick(Form1->ScrollBar1, Qt::Key_Left);
    EXPECT_EQ(Form1->Edit5->text(), "39");
}

TEST_F(Keyboard, ShiftAndCtrlMoveEveryScrollBarAsThePlainKeyDoesAndAltMovesNone) {
    struct Modifiers {
        const char* name;
        Qt::KeyboardModifiers held;
        /// Whether the bar moves as for the plain key; if not, it stays where it is.
        bool moves;
    };
    const Modifiers modifiers[] = {
        {"Shift", Qt::ShiftModifier, true},
        {"Ctrl", Qt::ControlModifier, true},
        {"Shift+Ctrl", Qt::ShiftModifier | Qt::ControlModifier, true},
        {"Shift on the keypad", Qt::ShiftModifier | Qt::KeypadModifier, true},
        {"Alt", Qt::AltModifier, false},
        {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier, false},
        {"Meta", Qt::MetaModifier, false},
    };
    for (const auto& [window, name] : kScrollBars) {
        auto* bar = control<QScrollBar>(window, name);
        ASSERT_NE(bar, nullptr);
        showActive(bar->window());
        bar->setFocus();
        const int lo = bar->minimum();
        const int hi = bar->maximum();
        const int middle = (lo + hi) / 2;
        for (const Modifiers& m : modifiers)
            for (const ScrollKey& k : kScrollKeys) {
                bar->setValue(middle);
                QSignalSpy changes(bar, &QScrollBar::valueChanged);
                QTest::keyClick(bar, k.key, m.held);
                const std::string where =
                    std::string(window) + "." + name + " " + m.name + "+" + k.name;
                EXPECT_EQ(bar->value(), m.moves ? k.expected(middle, lo, hi) : middle) << where;
                EXPECT_EQ(changes.count(), m.moves ? 1 : 0) << where;
                EXPECT_TRUE(bar->hasFocus()) << where;
            }
    }
    // The B2 field follows: Shift+Right raises B2, Ctrl+Left lowers it.
    showActive(Form1);
    Form1->ScrollBar1->setFocus();
    Form1->ScrollBar1->setValue(40);
    QTest::keyClick(Form1->ScrollBar1, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Form1->Edit5->text(), "41");
    QTest::keyClick(Form1->ScrollBar1, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(Form1->ScrollBar1, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Form1->Edit5->text(), "39");
}

TEST_F(Keyboard, TheWheelTurnedAwayFromTheUserMovesTheBarToItsMinimum) {
    // One notch away from the user scrolls back (towards the left end), one towards the user
    // forward, by one step each, as the wheel did before the keys were changed.
    QScrollBar* bar = Form1->ScrollBar1;
    showActive(Form1);
    const auto turn = [bar](int angle) {
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    };
    bar->setValue(40);
    turn(120);
    EXPECT_EQ(bar->value(), 39);
    turn(-120);
    turn(-120);
    EXPECT_EQ(bar->value(), 41);
}

// Buttons -------------------------------------------------------------------------------------

TEST_F(Keyboard, SpaceAndReturnPressAFocusedButton) {
    showActive(Form1);
    const char* buttons[] = {"BitBtn8", "BitBtn7", "BitBtn6", "BitBtn9", "BitBtn10", "BitBtn11"};
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const char* name : buttons) {
        auto* button = control<QPushButton>("Form1", name);
        ASSERT_NE(button, nullptr);
        for (const auto& [keyName, key] : keys) {
            showActive(Form1);
            button->setFocus();
            QSignalSpy clicks(button, &QPushButton::clicked);
            QTest::keyClick(button, key);
            EXPECT_EQ(clicks.count(), 1) << name << " " << keyName;
        }
    }
    // What the press does: "Abbruch" asks the run to stop, "Info Filter" shows its window.
    EXPECT_TRUE(Form1->StopRequested);
    EXPECT_TRUE(Form2->isVisible());
}

// The substance group -------------------------------------------------------------------------

struct ArrowRow {
    const char* name;
    int from;
    Qt::Key key;
    int to;
    const char* sourceText;
};

TEST_F(Keyboard, ArrowKeysMoveTheSubstanceRoundTheGroupAndChangeItOnce) {
    showActive(Form1);
    RadioGroup* group = Form1->RadioGroup1;
    const ArrowRow rows[] = {
        {"Up from neon", 2, Qt::Key_Up, 1, "       Bor (B)"},
        {"Left from neon", 2, Qt::Key_Left, 1, "       Bor (B)"},
        {"Down from neon", 2, Qt::Key_Down, 3, " Magnesium (Mg)"},
        {"Right from neon", 2, Qt::Key_Right, 3, " Magnesium (Mg)"},
        {"Up from lithium wraps", 0, Qt::Key_Up, 4, "Quecksilber(Hg)"},
        {"Left from lithium wraps", 0, Qt::Key_Left, 4, "Quecksilber(Hg)"},
        {"Down from mercury wraps", 4, Qt::Key_Down, 0, "     Litium (Li)"},
        {"Right from mercury wraps", 4, Qt::Key_Right, 0, "     Litium (Li)"},
    };
    for (const ArrowRow& row : rows) {
        group->setItemIndex(row.from);
        group->item(row.from)->setFocus();
        Form1->Edit10->clear();
        QSignalSpy changes(group, &RadioGroup::clicked);
        QTest::keyClick(group->item(row.from), row.key);
        EXPECT_EQ(group->itemIndex(), row.to) << row.name;
        EXPECT_EQ(QApplication::focusWidget(), group->item(row.to)) << row.name;
        EXPECT_EQ(changes.count(), 1) << row.name;
        // The substance change ran: the ion source box names the new substance.
        EXPECT_EQ(Form1->Edit10->text().toStdString(), row.sourceText) << row.name;
    }
}

TEST_F(Keyboard, ADisabledSubstanceGroupShowsItsSelectionPlainly) {
    showActive(Form1);
    RadioGroup* group = Form1->RadioGroup1;
    auto* item = static_cast<QRadioButton*>(group->item(2));
    group->setEnabled(false); // as during a run
    // The middle of the indicator holds the dot.
    QStyleOptionButton option;
    option.initFrom(item);
    const QRect indicator =
        item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    const QImage shot = item->grab().toImage();
    const QColor dot = shot.pixelColor(indicator.center());
    const QImage unselected = group->item(1)->grab().toImage();
    const QColor circle = unselected.pixelColor(indicator.center());
    EXPECT_EQ(dot, clGray) << dot.name().toStdString();
    EXPECT_NE(dot, circle);
    group->setEnabled(true);
}

// The results menu ----------------------------------------------------------------------------

TEST_F(Keyboard, AResultsMenuOpenedByAKeyHighlightsItsFirstEntrySoReturnChoosesIt) {
    auto* results = Form1->findChild<ResultsMenu*>();
    ASSERT_NE(results, nullptr);
    QMenu* menu = results->menu();
    struct Opening {
        const char* name;
        std::function<void(QWidget* focused)> open;
    };
    const Opening openings[] = {
        {"Shift+F10",
         [](QWidget* focused) {
             QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
         }},
        // What the Menu key sends to the focused control.
        {"Menu key",
         [](QWidget* focused) {
             QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                       focused->mapToGlobal(QPoint(0, 0)));
             QApplication::sendEvent(focused, &request);
         }},
    };
    // Controls without a menu of their own: a button, a substance item, the plate.
    QWidget* const focusedControls[] = {Form1->BitBtn4, Form1->RadioGroup1->item(2), Form1->Image2};
    for (const Opening& o : openings)
        for (QWidget* focused : focusedControls) {
            const std::string where = std::string(o.name) + " on " +
                                      focused->objectName().toStdString() + " " +
                                      focused->metaObject()->className();
            showActive(Form1);
            focused->setFocus();
            o.open(focused);
            ASSERT_TRUE(menu->isVisible()) << where;
            ASSERT_FALSE(menu->actions().isEmpty());
            EXPECT_EQ(menu->activeAction(), menu->actions().constFirst()) << where;

            // Return alone chooses it: "Massenspektrum anzeigen" shows the spectrum window.
            QTest::keyClick(menu, Qt::Key_Return);
            EXPECT_FALSE(menu->isVisible()) << where;
            ASSERT_NE(results->spectrumWindow(), nullptr) << where;
            EXPECT_TRUE(results->spectrumWindow()->isVisible()) << where;
            results->spectrumWindow()->hide();
        }
}

// Memos and fields ----------------------------------------------------------------------------

struct TextRow {
    const char* window;
    const char* name;
    /// The window has no other control that Tab could go to.
    bool onlyStop = false;
};

bool hasSelection(QWidget* text) {
    if (auto* edit = qobject_cast<QLineEdit*>(text))
        return edit->hasSelectedText();
    return static_cast<QPlainTextEdit*>(text)->textCursor().hasSelection();
}

TEST_F(Keyboard, TextControlsShowTheirSelectionOnlyWhileFocused) {
    // One memo or field of each kind in every window.
    const TextRow rows[] = {{"Form1", "Memo3"}, {"Form1", "Edit15"}, {"Form1", "Memo6"},
                            {"Form2", "Memo1"}, {"Form2", "Edit1"},  {"Form3", "Memo1", true},
                            {"Form4", "Memo2"}, {"Form5", "Memo1"},  {"Form5", "Edit1"}};
    for (const TextRow& row : rows) {
        QWidget* text = control<QWidget>(row.window, row.name);
        ASSERT_NE(text, nullptr);
        QWidget* window = text->window();
        showActive(window);
        if (auto* edit = qobject_cast<QLineEdit*>(text); edit && edit->text().isEmpty())
            edit->setText("83");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        const QColor highlight = text->palette().color(QPalette::Active, QPalette::Highlight);
        const std::string where = std::string(row.window) + "." + row.name;
        EXPECT_GT(pixelsOf(text->grab().toImage(), highlight), 0) << where;

        // Another window becomes the active one: the selection is hidden, not lost.
        QWidget* other = window == Form1 ? static_cast<QWidget*>(Form3) : Form1;
        showActive(other);
        EXPECT_EQ(pixelsOf(text->grab().toImage(), highlight), 0) << where;
        EXPECT_TRUE(hasSelection(text)) << where;

        // Back in its window, Tab leaves the control, types nothing and hides the selection;
        // where there is nothing to go to, the focus and the selection stay.
        showActive(window);
        const QString before =
            text->property(qobject_cast<QLineEdit*>(text) ? "text" : "plainText").toString();
        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Tab);
        EXPECT_EQ(text->property(qobject_cast<QLineEdit*>(text) ? "text" : "plainText").toString(),
                  before)
            << where;
        if (row.onlyStop) {
            EXPECT_EQ(QApplication::focusWidget(), text) << where;
            EXPECT_GT(pixelsOf(text->grab().toImage(), highlight), 0) << where;
        } else {
            EXPECT_NE(QApplication::focusWidget(), text) << where;
            EXPECT_EQ(pixelsOf(text->grab().toImage(), highlight), 0) << where;
        }
    }
}

// Tab order in every substance state ----------------------------------------------------------

struct TabRow {
    const char* name;
    int item;
    QStringList order;
};

class TabOrder : public Keyboard, public ::testing::WithParamInterface<TabRow> {};

TEST_P(TabOrder, TabVisitsEveryVisibleControlInTheDescribedOrderAndGoesRound) {
    const TabRow& row = GetParam();
    showActive(Form1);
    Form1->RadioGroup1->setItemIndex(row.item);
    QWidget* first = find<QWidget>(Form1, row.order.front().toLatin1().constData());
    first->setFocus(Qt::TabFocusReason);
    const auto nameOf = [](QWidget* w) {
        if (w && w->parentWidget() == Form1->RadioGroup1)
            return QStringLiteral("RadioGroup1");
        return w ? w->objectName() : QStringLiteral("(none)");
    };
    QStringList visited{nameOf(QApplication::focusWidget())};
    for (qsizetype i = 1; i <= row.order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(nameOf(QApplication::focusWidget()));
    }
    QStringList expected = row.order;
    expected.append(row.order.front()); // round to the first again
    EXPECT_EQ(visited.join(' ').toStdString(), expected.join(' ').toStdString());
    // The substance group is entered at its selected item.
    Form1->Edit15->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->Edit15, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->RadioGroup1->item(row.item));
    // Shift+Tab goes back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit15);
}

namespace {
/// The described tab order with only the controls of one substance's start button and box.
QStringList tabOrder(const QString& startButton, const QString& box) {
    const QStringList described = {"BitBtn1", "Edit1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5",
                                   "ScrollBar1", "Edit5", "BitBtn6", "GroupBox1", "Edit15",
                                   "RadioGroup1", "Edit10", "BitBtn7", "GroupBox2", "GroupBox3",
                                   "GroupBox4", "GroupBox5", "BitBtn8", "Edit2", "Edit3", "Edit4",
                                   "BitBtn9", "BitBtn10", "Memo6", "BitBtn11",
                                   // The plate, for measuring by the keyboard, is the last stop.
                                   "Image2"};
    const QHash<QString, QStringList> boxes = {
        {"GroupBox1", {"Edit11", "Edit12", "Edit13", "Memo1"}},
        {"GroupBox2", {"Memo2", "Edit14", "Edit17", "Edit18"}},
        {"GroupBox3", {"Memo3", "Edit19", "Edit20", "Edit21", "Edit22"}},
        {"GroupBox4", {"Memo4", "Edit23", "Edit24", "Edit25", "Edit26"}},
        {"GroupBox5",
         {"Memo5", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33",
          "Edit34"}}};
    QStringList order;
    for (const QString& name : described) {
        if (boxes.contains(name)) {
            if (name == box)
                order += boxes.value(name);
        } else if (!name.startsWith("BitBtn") || name == startButton ||
                   !QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"}.contains(
                       name)) {
            order.append(name);
        }
    }
    return order;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Substances, TabOrder,
                         ::testing::Values(TabRow{"Lithium", 0, tabOrder("BitBtn2", "GroupBox1")},
                                           TabRow{"Boron", 1, tabOrder("BitBtn3", "GroupBox2")},
                                           TabRow{"Neon", 2, tabOrder("BitBtn4", "GroupBox3")},
                                           TabRow{"Magnesium", 3, tabOrder("BitBtn1", "GroupBox4")},
                                           TabRow{"Mercury", 4, tabOrder("BitBtn5", "GroupBox5")}),
                         [](const auto& info) { return info.param.name; });
