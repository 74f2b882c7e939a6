// The toolkit layer's behaviours, driven by real Qt events: the image control's mouse rules
// and unscaled picture, the radio group and scroll bar change rules, the error guard and
// "process all pending events".

// Mouse events go through the window system layer, so Qt routes them as it routes a real
// mouse: a move with the button held goes to the control the button was pressed on.
#define QTEST_QPA_MOUSE_HANDLING

#include "apptest.h"

#include "classiccolours.h"
#include "controls.h"
#include "errors.h"
#include "platform.h"

#include <QBackingStore>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ms::toolkit;

namespace {

/// A plain window holding the controls under test, shown on the offscreen screen.
class Host : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        QPalette p = window->palette();
        p.setColor(QPalette::Window, clMoneyGreen);
        window->setPalette(p);
        window->setAutoFillBackground(true);
    }
    void show() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    std::unique_ptr<QWidget> window;
};

struct MouseRecord {
    QList<QPoint> moves;
    QList<Qt::MouseButtons> buttons;
    int clicks = 0;
};

void record(ImageControl* image, MouseRecord& r) {
    QObject::connect(image, &ImageControl::mouseMoved, image,
                     [&r](Qt::MouseButtons b, Qt::KeyboardModifiers, int x, int y) {
                         r.moves.append({x, y});
                         r.buttons.append(b);
                     });
    QObject::connect(image, &ImageControl::clicked, image, [&r] { ++r.clicks; });
}

} // namespace

class ImageControlTest : public Host {
protected:
    void SetUp() override {
        Host::SetUp();
        image = addImage(window.get(), "Image", {50, 50, 100, 40});
        other = addEdit(window.get(), "Other", {200, 150, 60, 20}, {true, clGray, clLime});
        image->setPicture(ms::Picture16(100, 40, ms::Colour::Black));
        record(image, rec);
        show();
    }

    ImageControl* image = nullptr;
    QLineEdit* other = nullptr;
    MouseRecord rec;
};

TEST_F(ImageControlTest, ReportsMovesWithNoButtonHeld) {
    QTest::mouseMove(image, QPoint(10, 5));
    QTest::mouseMove(image, QPoint(11, 5));
    ASSERT_FALSE(rec.moves.isEmpty());
    EXPECT_EQ(rec.moves.last(), QPoint(11, 5));
    EXPECT_EQ(rec.buttons.last(), Qt::NoButton);
    EXPECT_EQ(rec.clicks, 0);
}

TEST_F(ImageControlTest, AnEventMadeByAProgramIsReadAtTheControlsOwnPosition) {
    // Such an event carries the control's position as its window position too; the control
    // lies at (50, 50) in its window.
    const QPointF at(10, 5);
    QMouseEvent move(QEvent::MouseMove, at, image->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(image, &move);
    ASSERT_FALSE(rec.moves.isEmpty());
    EXPECT_EQ(rec.moves.last(), QPoint(10, 5));
}

TEST_F(ImageControlTest, LeftPressAndReleaseOnItIsAClick) {
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(ImageControlTest, RightButtonIsNoClick) {
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(rec.clicks, 0);
}

TEST_F(ImageControlTest, KeepsReportingMovesOutsideWhileTheLeftButtonPressedOnItIsHeld) {
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(window.get(), QPoint(30, 60)); // 20 px left of the control
    ASSERT_FALSE(rec.moves.isEmpty());
    EXPECT_EQ(rec.moves.last(), QPoint(-20, 10));
    EXPECT_TRUE(rec.buttons.last() & Qt::LeftButton);
    // Released outside: no click.
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(30, 60));
    EXPECT_EQ(rec.clicks, 0);
}

TEST_F(ImageControlTest, ARightButtonDragOutsideReportsNoMoves) {
    QTest::mousePress(image, Qt::RightButton, {}, QPoint(10, 10));
    const qsizetype before = rec.moves.size();
    QTest::mouseMove(window.get(), QPoint(30, 60));
    QTest::mouseRelease(window.get(), Qt::RightButton, {}, QPoint(30, 60));
    EXPECT_EQ(rec.moves.size(), before);
    EXPECT_EQ(rec.clicks, 0);
}

TEST_F(ImageControlTest, PressElsewhereReleasedOnItIsNoClick) {
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(rec.clicks, 0);
}

TEST_F(ImageControlTest, ShowsThePictureUnscaledAndTheParentColourBeyondIt) {
    ms::Picture16 p(60, 20, ms::Colour::Yellow);
    p.setPixel(0, 0, ms::Colour::Blue);
    p.setPixel(59, 19, ms::Colour::Red);
    image->setPicture(p);
    const QImage shot = image->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), clBlue);
    EXPECT_EQ(shot.pixelColor(59, 19), clRed);
    EXPECT_EQ(shot.pixelColor(30, 10), clYellow);
    EXPECT_EQ(shot.pixelColor(60, 10), clMoneyGreen);
    EXPECT_EQ(shot.pixelColor(10, 20), clMoneyGreen);
}

TEST_F(ImageControlTest, DrawingShowsAfterEventsAreProcessed) {
    image->canvas().setPenColour(ms::Colour::Blue);
    image->canvas().moveTo(5, 5);
    image->canvas().lineTo(5, 30);
    processAllPendingEvents();
    const QImage shot = image->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 17), clBlue);
    EXPECT_EQ(shot.pixelColor(6, 17), clBlack);
}

TEST_F(ImageControlTest, DrawingThroughACanvasKeptAcrossEventProcessingShows) {
    // A caller may keep the canvas and draw after events have been processed: the drawing
    // itself schedules the repaint.
    ms::Canvas& canvas = image->canvas();
    processAllPendingEvents();
    canvas.setPenColour(ms::Colour::Red);
    canvas.moveTo(20, 5);
    canvas.lineTo(20, 30);
    for (int round = 0; round < 4; ++round)
        processAllPendingEvents();
    // What the screen receives: the window's backing store, not a fresh rendering.
    const auto* shown = static_cast<const QImage*>(window->backingStore()->paintDevice());
    EXPECT_EQ(shown->pixelColor(image->mapTo(window.get(), QPoint(20, 17))), clRed);
}

class RadioGroupTest : public Host {
protected:
    void SetUp() override {
        Host::SetUp();
        group =
            addRadioGroup(window.get(), "Group", {0, 0, 129, 150}, "Substanz", {"A", "B", "C"}, 0);
        spy = std::make_unique<QSignalSpy>(group, &RadioGroup::clicked);
        show();
    }
    void clickItem(int i) {
        QAbstractButton* b = group->item(i);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    RadioGroup* group = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(RadioGroupTest, DescriptionSelectionRunsNothing) {
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(RadioGroupTest, ClickHandlerRunsExactlyWhenTheSelectionChanges) {
    struct Step {
        const char* what;
        bool byCode;
        int item;
        int expectedCount;
    };
    const Step steps[] = {
        {"code selects the selected item", true, 0, 0},
        {"user clicks the selected item", false, 0, 0},
        {"code selects another item", true, 2, 1},
        {"code selects it again", true, 2, 1},
        {"user clicks another item", false, 1, 2},
        {"user clicks it again", false, 1, 2},
    };
    for (const Step& s : steps) {
        if (s.byCode)
            group->setItemIndex(s.item);
        else
            clickItem(s.item);
        EXPECT_EQ(spy->count(), s.expectedCount) << s.what;
        EXPECT_EQ(group->itemIndex(), s.item) << s.what;
    }
}

class ScrollBarTest : public Host {
protected:
    void SetUp() override {
        Host::SetUp();
        bar = addScrollBar(window.get(), "Bar", {10, 10, 121, 17}, 1, 400, 40);
        spy = std::make_unique<QSignalSpy>(bar, &QScrollBar::valueChanged);
        show();
    }
    QScrollBar* bar = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(ScrollBarTest, DescriptionPositionRunsNothingAndTheSameValueRunsNothing) {
    EXPECT_EQ(bar->value(), 40);
    bar->setValue(40);
    bar->setValue(0);  // clamped to 1: a change
    bar->setValue(-7); // clamped to 1 again: no change
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(ScrollBarTest, ArrowsAndTroughMoveByOne) {
    // Right arrow at the right end, trough between thumb and arrow.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, 8));
    EXPECT_EQ(bar->value(), 41);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 25, 8));
    EXPECT_EQ(bar->value(), 42);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(bar->value(), 41);
    EXPECT_EQ(spy->count(), 3);
}

TEST_F(ScrollBarTest, DraggingTheThumbChangesOncePerNewPosition) {
    bar->setValue(1);
    spy->clear();
    const QPoint thumb(20, 8); // just right of the left arrow
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    for (int dx = 1; dx <= 30; ++dx)
        QTest::mouseMove(bar, thumb + QPoint(dx, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(30, 0));
    ASSERT_GT(spy->count(), 5);
    int previous = 1;
    for (const QList<QVariant>& args : *spy) {
        EXPECT_NE(args.at(0).toInt(), previous);
        previous = args.at(0).toInt();
    }
    EXPECT_EQ(previous, bar->value());
}

TEST(ErrorGuard, ReportsTheMessageWithAFullStopAndSkipsTheRestOfTheHandler) {
    ErrorBoxRecorder boxes;
    QPushButton button;
    int reached = 0;
    connectGuarded(&button, &QPushButton::clicked, &button, [&] {
        ++reached;
        throw ms::Error("'' is not a valid floating point value");
        ++reached; // skipped
    });
    button.click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.front(), "'' is not a valid floating point value.");
    EXPECT_EQ(reached, 1);
    // The program goes on: the next click runs the handler again.
    button.click();
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(boxes.boxes.size(), 2);
}

TEST(ErrorGuard, PassesTheSignalsArgumentsOn) {
    QScrollBar bar;
    bar.setRange(0, 10);
    int seen = -1;
    connectGuarded(&bar, &QScrollBar::valueChanged, &bar, [&](int v) { seen = v; });
    bar.setValue(7);
    EXPECT_EQ(seen, 7);
}

TEST(Platform, ProcessAllPendingEventsRunsPostedWork) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    processAllPendingEvents();
    EXPECT_TRUE(ran);
}

TEST(Platform, DecimalSeparatorFollowsTheLocaleWithTheCommaForC) {
    // The window tests run under de_DE; either way the separator is one of the two.
    const char sep = decimalSeparator();
    EXPECT_TRUE(sep == ',' || sep == '.');
    EXPECT_EQ(sep, ',');
}

TEST(Platform, ClassicFontNamesMapOntoAnInstalledFace) {
    const QFont f = classicFont("MS Sans Serif", 11, true);
    EXPECT_EQ(f.pixelSize(), 11);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(QFontInfo(f).family(), QFontInfo(classicFont("Arial", 11, true)).family());
}

// Qt's own dialogs and menus speak German like every text of the program (the project's set-up
// installs Qt's translations); the error box keeps its OK button.
TEST(Platform, QtsOwnDialogsAndMenusSpeakGerman) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QStringLiteral("Datei&name:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("S&peichern"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));

    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_TRUE(menu->actions().front()->text().startsWith(QStringLiteral("&Rückgängig")));

    QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}
