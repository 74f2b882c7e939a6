// The main window as the program starts it, the substance choice and "Neu", and the buttons
// that show the other windows.

#include "apptest.h"

#include "picturelibrary.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QCloseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace ms::toolkit;

// Fixture for the main window. Its helpers look controls up on Form1 by object name, so a renamed
// control fails in the test that asks for it.
class MainWindow : public FormsTest {
protected:
    QLineEdit* edit(const char* name) { return find<QLineEdit>(Form1, name); }
    QWidget* widget(const char* name) { return find<QWidget>(Form1, name); }
    RadioGroup* radio() { return Form1->RadioGroup1; }

    // Selects a substance as a user does: a click on its radio item.
    void clickSubstance(int item) {
        // Item indices follow the substance order used by every test here: 0 lithium, 1 boron, 2
        // neon, 3 magnesium, 4 mercury.
        QAbstractButton* b = radio()->item(item);
        // Clicks 6 pixels in from the item's left edge at half its height. A real mouse click goes
        // through the button's own click handling, unlike setItemIndex.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    // True only when each picture equals a freshly loaded copy of its stored picture, "aufbau1"
    // for Image1 and "photoplatte" for Image2. One drawn pixel makes it false.
    bool picturesAreClean() {
        return Form1->Image1->picture() == *ms::pictures::load("aufbau1") &&
               Form1->Image2->picture() == *ms::pictures::load("photoplatte");
    }

    // One pixel in each picture is enough for picturesAreClean to report false until something
    // reloads both pictures.
    void scribble() {
        Form1->Image1->canvas().setPixel(10, 10, ms::Colour::Blue);
        Form1->Image2->canvas().setPixel(10, 10, ms::Colour::Lime);
    }
};

// The caption has three parts, padded with exactly 41 and 31 spaces. The window is still hidden
// here, so tests that need it on screen call show() themselves.
TEST_F(MainWindow, FrameAsDescribed) {
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Massenspektrograph") + QString(41, ' ') +
                                        QStringLiteral("KALMIROX") + QString(31, ' ') +
                                        QStringLiteral("H.Dormik"));
    EXPECT_EQ(Form1->size(), QSize(751, 568));
    EXPECT_EQ(Form1->pos(), QPoint(8, 43));
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(Form1->font().pixelSize(), 11);
    EXPECT_TRUE(Form1->font().bold());
    EXPECT_FALSE(Form1->isVisible());
}

// Only direct children that carry an object name are checked, so controls nested in group boxes
// are skipped. Each checked control must fit wholly inside Form1's client rectangle.
TEST_F(MainWindow, EveryControlLiesInsideTheClientArea) {
    const QRect client = Form1->rect();
    for (QWidget* w : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty()) {
            EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

struct StartRow {
    const char* name;
    const char* expected;
};

TEST_F(MainWindow, StartStateTable) {
    // Substance neon, although the description selects lithium.
    EXPECT_EQ(radio()->itemIndex(), 2);
    // Of the five start buttons only BitBtn4, the neon one, is shown at start. The same holds for
    // the evaluation boxes, where only GroupBox3 is shown.
    for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5"})
        EXPECT_TRUE(widget(b)->isHidden()) << b;
    EXPECT_FALSE(widget("BitBtn4")->isHidden());
    for (const char* g : {"GroupBox1", "GroupBox2", "GroupBox4", "GroupBox5"})
        EXPECT_TRUE(widget(g)->isHidden()) << g;
    EXPECT_FALSE(widget("GroupBox3")->isHidden());
    // ScrollBar1 starts at 40, which Edit5 mirrors as "40" in the table below.
    EXPECT_EQ(Form1->ScrollBar1->value(), 40);

    // Start text of every field. All five result fields are empty and every point and line counter
    // reads "0". Edit10 names the substance with its leading spaces kept.
    const StartRow texts[] = {
        {"Edit5", "40"}, {"Edit1", "0"},  {"Edit10", "     Neon (Ne)"},
        {"Edit15", ""},  {"Edit13", ""},  {"Edit18", ""},
        {"Edit21", ""},  {"Edit26", ""},  {"Edit27", ""},
        {"Edit11", "0"}, {"Edit12", "0"}, {"Edit14", "0"},
        {"Edit17", "0"}, {"Edit19", "0"}, {"Edit20", "0"},
        {"Edit22", "0"}, {"Edit23", "0"}, {"Edit24", "0"},
        {"Edit25", "0"}, {"Edit28", "0"}, {"Edit29", "0"},
        {"Edit30", "0"}, {"Edit31", "0"}, {"Edit32", "0"},
        {"Edit33", "0"}, {"Edit34", "0"}, {"Edit2", "Photoplatte"},
        {"Edit4", "cm"},
    };
    for (const StartRow& row : texts)
        EXPECT_EQ(edit(row.name)->text().toStdString(), row.expected) << row.name;

    EXPECT_TRUE(picturesAreClean());
    // The plate picture lies on top of the large picture at a fixed place and size.
    EXPECT_EQ(Form1->Image2->geometry(), QRect(249, 283, 500, 80));
    EXPECT_FALSE(Form1->StopRequested);
}

// Each trigger action moves the bar, and Edit5 shows the new value as decimal text. The page step
// is 1, so a trough step from 399 lands on 398, just as a single step would.
TEST_F(MainWindow, ScrollBarMirrorsIntoItsFieldAtBothEnds) {
    QScrollBar* bar = Form1->ScrollBar1;
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(edit("Edit5")->text(), "1");
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(edit("Edit5")->text(), "400");
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(edit("Edit5")->text(), "399");
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(edit("Edit5")->text(), "398");
}

struct SubstanceRow {
    const char* name;
    int item;
    const char* startButton;
    const char* box;
    const char* sourceText;
    const char* b2;
};

// Runs ChoosingASubstanceSetsItsRow once per row, and each run is named after the row.
class SubstanceTable : public MainWindow, public ::testing::WithParamInterface<SubstanceRow> {};

TEST_P(SubstanceTable, ChoosingASubstanceSetsItsRow) {
    const SubstanceRow& row = GetParam();
    // Leave traces that the change must clear or keep.
    if (row.item == 2)
        clickSubstance(0);
    // 123 differs from both B2 values a substance can set, 40 and 250. The check on Edit5
    // therefore proves the change wrote the substance's value.
    Form1->ScrollBar1->setValue(123);
    scribble();
    edit("Edit1")->setText("77");
    for (const char* m : {"Edit13", "Edit18", "Edit21", "Edit26", "Edit27"})
        edit(m)->setText("20,1");
    edit("Edit19")->setText("150");
    edit("Edit15")->setText("83");

    clickSubstance(row.item);

    EXPECT_EQ(radio()->itemIndex(), row.item);
    EXPECT_TRUE(picturesAreClean());
    EXPECT_EQ(edit("Edit1")->text(), "0");
    EXPECT_EQ(edit("Edit5")->text().toStdString(), row.b2);
    EXPECT_EQ(edit("Edit10")->text().toStdString(), row.sourceText);
    // Exactly one start button and one evaluation box are visible after the change, the ones named
    // in the row; every other one is hidden.
    for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"})
        EXPECT_EQ(widget(b)->isHidden(), std::string(b) != row.startButton) << b;
    for (const char* g : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"})
        EXPECT_EQ(widget(g)->isHidden(), std::string(g) != row.box) << g;
    // The result fields of all five boxes are cleared, not only the new substance's field.
    for (const char* m : {"Edit13", "Edit18", "Edit21", "Edit26", "Edit27"})
        EXPECT_EQ(edit(m)->text(), "") << m;
    // Counts and the distance stay.
    EXPECT_EQ(edit("Edit19")->text(), "150");
    EXPECT_EQ(edit("Edit15")->text(), "83");
}

// Mercury is the only substance that sets B2 to 250; the other four set 40.
INSTANTIATE_TEST_SUITE_P(
    Substances, SubstanceTable,
    ::testing::Values(SubstanceRow{"Lithium", 0, "BitBtn2", "GroupBox1", "     Litium (Li)", "40"},
                      SubstanceRow{"Boron", 1, "BitBtn3", "GroupBox2", "       Bor (B)", "40"},
                      SubstanceRow{"Neon", 2, "BitBtn4", "GroupBox3", "     Neon (Ne)", "40"},
                      SubstanceRow{"Magnesium", 3, "BitBtn1", "GroupBox4", " Magnesium (Mg)", "40"},
                      SubstanceRow{"Mercury", 4, "BitBtn5", "GroupBox5", "Quecksilber(Hg)", "250"}),
    [](const auto& info) { return info.param.name; });

// Both a click on neon, already selected, and setting index 2 directly leave everything untouched.
// The scribbled pictures, the user's B2 of 100 and the result field all stay.
TEST_F(MainWindow, ClickingTheSelectedSubstanceDoesNothing) {
    scribble();
    Form1->ScrollBar1->setValue(100);
    edit("Edit21")->setText("20,1");
    clickSubstance(2);
    radio()->setItemIndex(2);
    EXPECT_FALSE(picturesAreClean());
    EXPECT_EQ(edit("Edit5")->text(), "100");
    EXPECT_EQ(edit("Edit21")->text(), "20,1");
}

TEST_F(MainWindow, B2FollowsTheSubstance) {
    // Lithium, boron, neon, magnesium keep 40; mercury shows 250; back from mercury shows 40.
    QSignalSpy changes(Form1->ScrollBar1, &QScrollBar::valueChanged);
    // Each of these substances sets 40, the value already there, so the bar emits no change.
    for (int item : {0, 1, 3, 2})
        clickSubstance(item);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(edit("Edit5")->text(), "40");
    clickSubstance(4);
    EXPECT_EQ(edit("Edit5")->text(), "250");
    clickSubstance(1);
    EXPECT_EQ(edit("Edit5")->text(), "40");
    // Two changes in all: one to 250 for mercury and one back to 40 for boron.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(MainWindow, NeuClearsOnlyThePicturesAndTheIonNumber) {
    Form1->ScrollBar1->setValue(100);
    scribble();
    edit("Edit1")->setText("57");
    edit("Edit21")->setText("20,1");
    edit("Edit19")->setText("12");
    // BitBtn8 is the "Neu" button. It reloads both pictures and zeroes Edit1, while B2, counts,
    // results and the selection stay.
    QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton);
    EXPECT_TRUE(picturesAreClean());
    EXPECT_EQ(edit("Edit1")->text(), "0");
    EXPECT_EQ(edit("Edit5")->text(), "100");
    EXPECT_EQ(edit("Edit21")->text(), "20,1");
    EXPECT_EQ(edit("Edit19")->text(), "12");
    EXPECT_EQ(edit("Edit10")->text(), "     Neon (Ne)");
    EXPECT_EQ(radio()->itemIndex(), 2);
    // A change of substance replaces the user's B2.
    clickSubstance(3);
    EXPECT_EQ(edit("Edit5")->text(), "40");
}

TEST_F(MainWindow, ShowButtonsShowOneWindowEachInFront) {
    Form1->show();
    const std::pair<QPushButton*, QWidget*> buttons[] = {{Form1->BitBtn6, Form2},
                                                         {Form1->BitBtn9, Form3},
                                                         {Form1->BitBtn10, Form4},
                                                         {Form1->BitBtn11, Form5}};
    // Counts top-level widgets first, so the loop can prove the buttons show existing windows
    // rather than create new ones.
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    for (auto [button, window] : buttons) {
        EXPECT_FALSE(window->isVisible());
        // Each button is clicked twice. The second click must neither hide the window again nor
        // open another one.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(window->isVisible());
        // The main window stays visible beside each secondary window.
        EXPECT_TRUE(Form1->isVisible());
    }
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windowsBefore);
}

TEST_F(MainWindow, ClosingASecondaryWindowHidesItAndKeepsItsState) {
    QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
    const auto bars = Form2->findChildren<QScrollBar*>();
    ASSERT_FALSE(bars.isEmpty());
    // Moves Form2's first scroll bar off its minimum, so a reset would show once the window is
    // opened again.
    bars.front()->setValue(bars.front()->minimum() + 3);
    const int value = bars.front()->value();
    // close() returns true, so the close is accepted. The window is only hidden, which keeps its
    // widgets and the held scroll bar pointers valid.
    EXPECT_TRUE(Form2->close());
    EXPECT_FALSE(Form2->isVisible());
    QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(bars.front()->value(), value);
}

TEST_F(MainWindow, ClosingTheMainWindowEndsTheEventLoop) {
    Form1->show();
    // Opens Form3, so the loop must end although another window is still showing.
    QTest::mouseClick(Form1->BitBtn9, Qt::LeftButton);
    bool quitRequested = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitRequested = true; });
    // The close is queued and runs only after exec() has started the event loop.
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    // exec() returns only when the main window's close ends the loop, whatever else is open.
    QTimer::singleShot(30'000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(quitRequested);
    EXPECT_TRUE(Form1->closing());
}

TEST_F(MainWindow, WindowedControlsLieAboveThePictures) {
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // The caption field covers the plate; the plate covers the apparatus; the fields lie on top.
    EXPECT_EQ(Form1->childAt(QPoint(270, 292)), widget("Edit2"));
    EXPECT_EQ(Form1->childAt(QPoint(400, 320)), Form1->Image2);
    // Edit5 at (224, 15, 25×11) lies over Image1, which spans (124, 8, 625×550), and the field
    // must win.
    EXPECT_EQ(Form1->childAt(QPoint(230, 18)), widget("Edit5"));
    EXPECT_EQ(Form1->childAt(QPoint(160, 500)), widget("Edit10"));
    EXPECT_EQ(Form1->childAt(QPoint(245, 405)), widget("Label31"));
    // The bevel takes no mouse input: the portrait lies under the pointer there.
    EXPECT_EQ(Form1->childAt(QPoint(340, 450)), Form1->Image3);
}

TEST_F(MainWindow, TabOrderFollowsTheDescription) {
    // The focus chain visits the visible focusable controls in the described order.
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    // The substance box is reached through its selected item.
    const QStringList expected = {"Edit1",  "BitBtn4",     "ScrollBar1", "Edit5",   "BitBtn6",
                                  "Edit15", "RadioGroup1", "Edit10",     "BitBtn7", "Memo3",
                                  "Edit19", "Edit20",      "Edit21",     "Edit22",  "BitBtn8",
                                  "Edit2",  "Edit3",       "Edit4",      "BitBtn9", "BitBtn10",
                                  "Memo6",  "BitBtn11"};
    // A radio item is named "RadioGroup1" only when it is checked. Unchecked items get an empty
    // name that is not in the list, so the selected substance alone stands for the group.
    const auto nameOf = [](QWidget* w) {
        const auto* item = qobject_cast<QAbstractButton*>(w);
        if (item && w->parentWidget() == Form1->RadioGroup1)
            return item->isChecked() ? QStringLiteral("RadioGroup1") : QString();
        return w->objectName();
    };
    QStringList chain;
    QWidget* w = Form1->Edit1;
    // The focus chain is a ring, so the walk is capped at 500 steps and stops once it has
    // collected as many names as expected. Only controls that are visible in Form1, accept Tab
    // focus and are named in the list count.
    for (int i = 0; i < 500 && chain.size() < expected.size(); ++i, w = w->nextInFocusChain())
        if (w->isVisibleTo(Form1) && w->focusPolicy() & Qt::TabFocus &&
            expected.contains(nameOf(w)))
            chain.append(nameOf(w));
    EXPECT_EQ(chain, expected);

    // Tab from the distance field reaches the selected substance, and Tab there goes on to the
    // ion source field.
    Form1->activateWindow();
    Form1->Edit15->setFocus();
    QTest::keyClick(Form1->Edit15, Qt::Key_Tab);
    // Item 2 is neon, the substance selected at start.
    EXPECT_EQ(QApplication::focusWidget(), Form1->RadioGroup1->item(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit10);
}
