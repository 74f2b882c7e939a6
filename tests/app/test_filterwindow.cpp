// The window "Info Filter", driven through real scroll-bar actions, mouse and key events:
// what each change redraws and writes, typed text, hiding and showing again, dragging the
// thumb, and that nothing in it reaches into the main window.

#include "apptest.h"

#include "filterwindowbars.h"
#include "filterwindowpath.h"
#include "filterwindowpicture.h"
#include "picturelibrary.h"
#include "platform.h"
#include "unit2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

namespace {

using ms::Picture16;
using ms::filterwindow::FilterPositions;

/// The filter picture for the positions with their path drawn, as a fresh copy.
Picture16 expectedPicture(const FilterPositions& p) {
    // The picture is chosen by B and E, so a zero field gives the picture without that field; the
    // path is then drawn on the loaded picture with the quantities the window's own conversion
    // makes from the positions.
    Picture16 picture =
        ms::pictures::load(ms::filterwindow::filterPictureName(p.fluxDensity, p.fieldStrength))
            .value();
    ms::Canvas canvas(picture);
    ms::filterwindow::FilterState s;
    ms::filterwindow::setFilterQuantities(s, p);
    // The path starts from the converted quantities, e.g. position 125 for B becomes 0.00125,
    // exactly as the window computes them, not from the raw bar values.
    ms::filterwindow::integratePath(s, s.IonSpeed, s.MassNumber, s.FieldB, s.FieldE, canvas);
    return picture;
}

/// B in mT as the window writes it, with the program's decimal separator.
QString millitesla(const char* withComma) {
    // The expected texts are written with a comma and turned into the program's separator, so
    // "1,25" matches whichever separator the program uses.
    return QString::fromLatin1(withComma).replace(QLatin1Char(','),
                                                  QLatin1Char(ms::toolkit::decimalSeparator()));
}

class FilterWindowTest : public FormsTest {
protected:
    // The four bar positions in the order speed, mass number, flux density, field strength.
    FilterPositions positions() const {
        return {Form2->ScrollBar1->value(), Form2->ScrollBar2->value(), Form2->ScrollBar3->value(),
                Form2->ScrollBar4->value()};
    }
    const Picture16& shown() const { return Form2->Image1->picture(); }

    /// Replaces a field's text as a user does: select all, type.
    static void type(QLineEdit* field, const QString& text) {
        // Ctrl+A selects the whole text first, so the typed text replaces it rather than being
        // added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // triggerAction does what an arrow or a trough click does and emits the same signals, so the
    // window's handlers run for each step.
    static void act(QScrollBar* bar, QAbstractSlider::SliderAction action, int times = 1) {
        for (int i = 0; i < times; ++i)
            bar->triggerAction(action);
    }

    QList<QLineEdit*> valueFields() const {
        return {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4};
    }

    // Six texts: the four value fields, then the fixed fields Edit5 and Edit6.
    QStringList texts() const {
        QStringList t;
        for (QLineEdit* e : valueFields())
            t << e->text();
        t << Form2->Edit5->text() << Form2->Edit6->text();
        return t;
    }
};

TEST_F(FilterWindowTest, IsCreatedHiddenWithTheStartFieldsAndTheFirstPath) {
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Info Filter"));
    EXPECT_EQ(texts(),
              QStringList({QStringLiteral("80"), QStringLiteral("1"), millitesla("1,25"),
                           QStringLiteral("100"), QStringLiteral("m="), QStringLiteral("Nukl.")}));
    // Start positions: v 80, mass number 1, B 125 shown as 1,25 mT, E 100; then E/B = 100/0.00125
    // = 80000 m/s, the pass speed, so the path is straight.
    EXPECT_EQ(shown(), expectedPicture({80, 1, 125, 100}));

    // The straight line through the exit opening, and nothing else, on the clean picture.
    const Picture16 clean = ms::pictures::load("filter").value();
    // Every pixel is checked against the clean picture, so any stray drawing outside column 75,
    // rows 24 to 225, fails.
    for (int y = 0; y < clean.height(); ++y)
        for (int x = 0; x < clean.width(); ++x) {
            const bool onPath = x == 75 && y >= 24 && y <= 225;
            if (onPath)
                EXPECT_EQ(shown().pixel(x, y), ms::Colour::Blue) << x << "," << y;
            else
                EXPECT_EQ(shown().pixel(x, y), clean.pixel(x, y)) << x << "," << y;
        }
    // The state holds SI values: speed 80 times 1000 m/s, B 125 as 0.00125.
    EXPECT_EQ(Unit2::FilterState.IonSpeed, 80000.0);
    EXPECT_EQ(Unit2::FilterState.MassNumber, 1);
    EXPECT_EQ(Unit2::FilterState.FieldB, 0.00125);
    EXPECT_EQ(Unit2::FilterState.FieldE, 100.0);
    EXPECT_EQ(Unit2::FilterState.PixelX, 0);
    EXPECT_EQ(Unit2::FilterState.PixelY, 201);
}

// ---------------------------------------------------------------------------------------
// One change: the picture by the rule with the new path, and only that bar's field written.

struct ChangeCase {
    const char* name;
    const char* bar;
    QAbstractSlider::SliderAction action;
    // 0 to 3 stand for Edit1 to Edit4; only that field may change.
    int field; // index into Edit1..Edit4
    const char* text;
    FilterPositions after;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterWindowChange : public FilterWindowTest,
                           public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FilterWindowChange, RedrawsAndWritesOnlyTheChangedField) {
    const ChangeCase& c = GetParam();
    // Every value field first gets "?" typed into it, so a field the action writes is told apart
    // from one it leaves alone.
    const QString typed = QStringLiteral("?");
    for (QLineEdit* e : valueFields())
        type(e, typed);

    act(find<QScrollBar>(Form2, c.bar), c.action);

    EXPECT_EQ(positions().speed, c.after.speed);
    EXPECT_EQ(positions().massNumber, c.after.massNumber);
    EXPECT_EQ(positions().fluxDensity, c.after.fluxDensity);
    EXPECT_EQ(positions().fieldStrength, c.after.fieldStrength);
    for (int i = 0; i < 4; ++i) {
        // Only the moved bar's field shows its new value; the other three must still read "?".
        const QString expected = i == c.field ? millitesla(c.text) : typed;
        EXPECT_EQ(valueFields()[i]->text(), expected) << "Edit" << i + 1;
    }
    EXPECT_EQ(shown(), expectedPicture(c.after));
    // The expected state comes from the same setFilterQuantities the window uses, so the
    // comparison needs no numbers of its own.
    ms::filterwindow::FilterState expectedState;
    ms::filterwindow::setFilterQuantities(expectedState, c.after);
    EXPECT_EQ(Unit2::FilterState.IonSpeed, expectedState.IonSpeed);
    EXPECT_EQ(Unit2::FilterState.MassNumber, expectedState.MassNumber);
    EXPECT_EQ(Unit2::FilterState.FieldB, expectedState.FieldB);
    EXPECT_EQ(Unit2::FilterState.FieldE, expectedState.FieldE);
}

using A = QAbstractSlider;
// Page steps move by one since every bar has page step 1; B at 124 reads "1,24", and B at 0 reads
// "0,00" and selects the picture without B.
INSTANTIATE_TEST_SUITE_P(
    Bars, FilterWindowChange,
    ::testing::Values(
        ChangeCase{
            "SpeedArrowUp", "ScrollBar1", A::SliderSingleStepAdd, 0, "81", {81, 1, 125, 100}},
        ChangeCase{"SpeedTroughDownMovesByOne",
                   "ScrollBar1",
                   A::SliderPageStepSub,
                   0,
                   "79",
                   {79, 1, 125, 100}},
        ChangeCase{"SpeedToSlowest", "ScrollBar1", A::SliderToMinimum, 0, "10", {10, 1, 125, 100}},
        ChangeCase{"MassNumberTroughUpMovesByOne",
                   "ScrollBar2",
                   A::SliderPageStepAdd,
                   1,
                   "2",
                   {80, 2, 125, 100}},
        ChangeCase{"MassNumberToHeaviest",
                   "ScrollBar2",
                   A::SliderToMaximum,
                   1,
                   "200",
                   {80, 200, 125, 100}},
        ChangeCase{"FluxDensityArrowDown",
                   "ScrollBar3",
                   A::SliderSingleStepSub,
                   2,
                   "1,24",
                   {80, 1, 124, 100}},
        ChangeCase{"FluxDensityOffShowsThePictureWithoutB",
                   "ScrollBar3",
                   A::SliderToMinimum,
                   2,
                   "0,00",
                   {80, 1, 0, 100}},
        ChangeCase{"FluxDensityToStrongest",
                   "ScrollBar3",
                   A::SliderToMaximum,
                   2,
                   "3,00",
                   {80, 1, 300, 100}},
        ChangeCase{"FieldStrengthOffShowsThePictureWithoutE",
                   "ScrollBar4",
                   A::SliderToMinimum,
                   3,
                   "0",
                   {80, 1, 125, 0}},
        ChangeCase{"FieldStrengthToStrongest",
                   "ScrollBar4",
                   A::SliderToMaximum,
                   3,
                   "400",
                   {80, 1, 125, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

// With B and E both at 0 the path has no force on it, so it ends at the same point as the straight
// line at the start.
TEST_F(FilterWindowTest, BothFieldsOffShowTheEmptyFilterWithTheStraightLine) {
    act(Form2->ScrollBar3, A::SliderToMinimum);
    act(Form2->ScrollBar4, A::SliderToMinimum);
    EXPECT_EQ(shown(), expectedPicture({80, 1, 0, 0}));
    EXPECT_EQ(Unit2::FilterState.PixelX, 0);
    EXPECT_EQ(Unit2::FilterState.PixelY, 201);
}

TEST_F(FilterWindowTest, AStepThatKeepsThePictureKindStillErasesTheOldPath) {
    // v 60 ends at the left wall, v 61 elsewhere: only the newest path may remain.
    act(Form2->ScrollBar1, A::SliderSingleStepSub, 20);
    act(Form2->ScrollBar1, A::SliderSingleStepAdd);
    EXPECT_EQ(shown(), expectedPicture({61, 1, 125, 100}));
}

// ---------------------------------------------------------------------------------------
// Away and back.

struct AwayCase {
    const char* name;
    const char* bar;
    QAbstractSlider::SliderAction away;
    int awaySteps;
    QAbstractSlider::SliderAction back;
    int backSteps;
};

void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterWindowAwayAndBack : public FilterWindowTest,
                                public ::testing::WithParamInterface<AwayCase> {};

TEST_P(FilterWindowAwayAndBack, RestoresPicturePathAndTexts) {
    const AwayCase& c = GetParam();
    // Start from v 100, faster than the pass speed, so that every quantity bends the path.
    act(Form2->ScrollBar1, A::SliderSingleStepAdd, 20);
    const Picture16 before = shown();
    const QStringList textsBefore = texts();
    const ms::filterwindow::FilterState stateBefore = Unit2::FilterState;

    QScrollBar* bar = find<QScrollBar>(Form2, c.bar);
    act(bar, c.away, c.awaySteps);
    // The picture must differ while away, or the return would prove nothing.
    EXPECT_NE(shown(), before);
    act(bar, c.back, c.backSteps);

    EXPECT_EQ(shown(), before);
    EXPECT_EQ(texts(), textsBefore);
    EXPECT_EQ(Unit2::FilterState, stateBefore);
}

// Back by as many steps as needed: B from 0 by 125 single steps to 125, E from 0 by 100 page steps
// of one to 100, mass number 3 steps up to 4 and down to 1.
INSTANTIATE_TEST_SUITE_P(
    Bars, FilterWindowAwayAndBack,
    ::testing::Values(AwayCase{"SpeedUpAndDown", "ScrollBar1", A::SliderSingleStepAdd, 1,
                               A::SliderSingleStepSub, 1},
                      AwayCase{"MassNumberUpAndDown", "ScrollBar2", A::SliderPageStepAdd, 3,
                               A::SliderPageStepSub, 3},
                      AwayCase{"MagneticFieldOffAndOnAgain", "ScrollBar3", A::SliderToMinimum, 1,
                               A::SliderSingleStepAdd, 125},
                      AwayCase{"ElectricFieldOffAndOnAgain", "ScrollBar4", A::SliderToMinimum, 1,
                               A::SliderPageStepAdd, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Typed text, hiding, dragging.

TEST_F(FilterWindowTest, TypedTextStaysUntilItsBarMovesAndNeverChangesThePath) {
    const Picture16 before = shown();
    const ms::filterwindow::FilterState stateBefore = Unit2::FilterState;

    type(Form2->Edit1, QStringLiteral("150"));
    type(Form2->Edit3, QStringLiteral("0"));
    // Return in a field applies nothing: the typed "0" does not switch B off.
    QTest::keyClick(Form2->Edit3, Qt::Key_Return);
    EXPECT_EQ(Form2->Edit1->text(), QStringLiteral("150"));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(Unit2::FilterState, stateBefore);

    // Another bar moves: the typed texts stay, the path follows the bars only.
    act(Form2->ScrollBar2, A::SliderSingleStepAdd);
    EXPECT_EQ(Form2->Edit1->text(), QStringLiteral("150"));
    EXPECT_EQ(Form2->Edit3->text(), QStringLiteral("0"));
    EXPECT_EQ(shown(), expectedPicture({80, 2, 125, 100}));

    // Its own bar moves: the field shows the bar again.
    act(Form2->ScrollBar1, A::SliderSingleStepSub);
    EXPECT_EQ(Form2->Edit1->text(), QStringLiteral("79"));
    EXPECT_EQ(Form2->Edit3->text(), QStringLiteral("0"));
    EXPECT_EQ(shown(), expectedPicture({79, 2, 125, 100}));
}

TEST_F(FilterWindowTest, ClosedAndShownAgainKeepsPositionsTextsAndPath) {
    Form1->show();
    // The button in the main window shows the filter window.
    QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    // 80 minus 23 gives v 57, 125 plus 40 gives B 165, E goes to 0; the typed "7" in Edit2 stays
    // although the mass number remains 1, hence the expected {57, 1, 165, 0}.
    act(Form2->ScrollBar1, A::SliderSingleStepSub, 23);
    act(Form2->ScrollBar3, A::SliderSingleStepAdd, 40);
    act(Form2->ScrollBar4, A::SliderToMinimum);
    type(Form2->Edit2, QStringLiteral("7"));
    const FilterPositions p = positions();
    const QStringList textsBefore = texts();
    const Picture16 before = shown();

    EXPECT_TRUE(Form2->close());
    EXPECT_FALSE(Form2->isVisible());
    QTest::mouseClick(Form1->BitBtn6, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());

    EXPECT_EQ(positions().speed, p.speed);
    EXPECT_EQ(positions().fluxDensity, p.fluxDensity);
    EXPECT_EQ(positions().fieldStrength, p.fieldStrength);
    EXPECT_EQ(texts(), textsBefore);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(shown(), expectedPicture({57, 1, 165, 0}));
}

TEST_F(FilterWindowTest, DraggingTheThumbRedrawsAtEveryNewPosition) {
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2, 30000));
    QScrollBar* bar = Form2->ScrollBar1;

    struct Seen {
        int value;
        bool textMatches;
        bool pictureMatches;
    };
    std::vector<Seen> seen;
    // Connected after the window's own handler, so it sees what that handler left.
    QObject::connect(bar, &QScrollBar::valueChanged, Form2, [&](int value) {
        seen.push_back({value, Form2->Edit1->text() == QString::number(value),
                        shown() == expectedPicture(positions())});
    });

    // The option mirrors the bar's current range, position and steps, so the style reports the
    // thumb where it really is drawn.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    ASSERT_TRUE(thumb.isValid());

    QPoint at = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    EXPECT_TRUE(bar->isSliderDown());
    // To the right end of the bar and on to the left end, one pixel per move.
    while (at.x() < bar->width()) {
        at.rx() += 1;
        QTest::mouseMove(bar, at);
    }
    const int highest = bar->value();
    while (at.x() > 0) {
        at.rx() -= 1;
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);

    EXPECT_EQ(highest, bar->maximum());
    EXPECT_EQ(bar->value(), bar->minimum());
    // The thumb passes through most positions on the way; each one was drawn at once.
    ASSERT_GT(seen.size(), 100u);
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.textMatches) << s.value;
        EXPECT_TRUE(s.pictureMatches) << s.value;
    }
    EXPECT_EQ(seen.back().value, bar->minimum());
    EXPECT_EQ(shown(), expectedPicture({10, 1, 125, 100}));
}

// Every bar of the filter window is moved; the main window's pictures, path state, B2 bar at 40
// and its text must stay as they were.
TEST_F(FilterWindowTest, ChangesTouchNothingOfTheMainWindow) {
    const Picture16 apparatus = Form1->Image1->picture();
    const Picture16 plate = Form1->Image2->picture();
    const ms::PathState pathState = Form1->PathState;
    const QString scrollText = Form1->Edit5->text();

    act(Form2->ScrollBar1, A::SliderToMinimum);
    act(Form2->ScrollBar3, A::SliderToMaximum);
    act(Form2->ScrollBar4, A::SliderSingleStepSub, 93);
    act(Form2->ScrollBar2, A::SliderSingleStepAdd);

    EXPECT_EQ(Form1->Image1->picture(), apparatus);
    EXPECT_EQ(Form1->Image2->picture(), plate);
    EXPECT_EQ(Form1->PathState, pathState);
    EXPECT_EQ(Form1->ScrollBar1->value(), 40);
    EXPECT_EQ(Form1->Edit5->text(), scrollText);
    // No error box was recorded by the fixture during these changes.
    EXPECT_TRUE(errors.boxes.isEmpty());
}

// ---------------------------------------------------------------------------------------
// The window's layout where it meets the picture and the keyboard.

struct GapCase {
    const char* name;
    int x0, y0, x1, y1; // the gap the picture's lettering leaves, both ends included
};

void PrintTo(const GapCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterWindowValueField : public FilterWindowTest,
                               public ::testing::WithParamInterface<GapCase> {};

TEST_P(FilterWindowValueField, LiesAboveThePictureInItsGap) {
    const GapCase& c = GetParam();
    QLineEdit* field = find<QLineEdit>(Form2, c.name);
    // Geometry moved by the picture's position gives the rect in picture pixels; QRect from two
    // corners includes both, so Edit4 at 152,222 with size 25x17 on the picture at 24,184 gives
    // 128,38 to 152,54.
    const QRect onPicture = field->geometry().translated(-Form2->Image1->pos());
    EXPECT_EQ(onPicture, QRect(QPoint(c.x0, c.y0), QPoint(c.x1, c.y1)));
    // childAt at the field's centre returns the field, so it lies above the picture rather than
    // hidden under it.
    EXPECT_EQ(Form2->childAt(field->geometry().center()), field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FilterWindowValueField,
    ::testing::Values(GapCase{"Edit4", 128, 38, 152, 54}, GapCase{"Edit3", 128, 75, 160, 91},
                      GapCase{"Edit1", 136, 162, 152, 178}, GapCase{"Edit5", 32, 240, 48, 256},
                      GapCase{"Edit2", 56, 241, 80, 253}, GapCase{"Edit6", 88, 240, 120, 256}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterWindowTest, EveryControlLiesInsideTheClientArea) {
    // Only direct children are checked; the inner parts of Qt's controls are left out.
    for (QWidget* w : Form2->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(Form2->rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_F(FilterWindowTest, TabMovesThroughTheControlsInTheirOrder) {
    Form2->show();
    Form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2, 30000));
    Form2->ScrollBar1->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    // Eleven Tab presses pass the eleven other controls and wrap around to ScrollBar1, twelve
    // names in all.
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order,
              QStringList({"ScrollBar1", "Edit1", "ScrollBar2", "Edit2", "ScrollBar3", "Edit3",
                           "ScrollBar4", "Edit4", "Memo1", "Edit5", "Edit6", "ScrollBar1"}));
    // Tabbing changed nothing.
    EXPECT_EQ(shown(), expectedPicture({80, 1, 125, 100}));
}

// ---------------------------------------------------------------------------------------
// The window description: the window and every control with place, colours and text.

TEST_F(FilterWindowTest, WindowHasItsPlaceGreyBackgroundAndBoldSmallFont) {
    EXPECT_EQ(Form2->pos(), QPoint(424, 111));
    // 400 by 499: the outer size of 408 by 526 less the frame.
    EXPECT_EQ(Form2->size(), QSize(408 - 8, 526 - 27)) << "outer size less a classic frame";
    EXPECT_EQ(Form2->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(Form2->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Form2->font().pixelSize(), 11);
    EXPECT_TRUE(Form2->font().bold());
}

struct ControlCase {
    const char* name;
    QRect rect;
    QColor background; ///< invalid: the window's
    QColor text;       ///< invalid: not checked (scroll bars, picture)
    QString caption;   ///< label text or fixed field text; empty: not checked
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterWindowControl : public FilterWindowTest,
                            public ::testing::WithParamInterface<ControlCase> {};

TEST_P(FilterWindowControl, HasItsPlaceColoursAndText) {
    const ControlCase& c = GetParam();
    QWidget* w = find<QWidget>(Form2, c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.rect);
    EXPECT_EQ(w->font().pixelSize(), 11);
    EXPECT_TRUE(w->font().bold());
    // Labels are checked for text and text colour on the window's background; line edits and the
    // memo for having no frame and for their base and text colours; scroll bars and the picture
    // only for place and font.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_EQ(label->text(), c.caption);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.text);
        EXPECT_FALSE(label->autoFillBackground()) << "on the window's background";
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        EXPECT_FALSE(edit->hasFrame());
        EXPECT_EQ(edit->palette().color(QPalette::Base), c.background);
        EXPECT_EQ(edit->palette().color(QPalette::Text), c.text);
        // An empty caption leaves the field's text unchecked, since the value fields change with
        // their bars.
        if (!c.caption.isEmpty()) {
            EXPECT_EQ(edit->text(), c.caption);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(memo->palette().color(QPalette::Base), c.background);
        EXPECT_EQ(memo->palette().color(QPalette::Text), c.text);
    }
}

// Colours as full RGB values, compared with the palette colours exactly.
const QColor kGray(128, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Description, FilterWindowControl,
    ::testing::Values(
        ControlCase{"Memo1", {16, 16, 369, 145}, kGray, kBlack, {}},
        ControlCase{"Image1", {24, 184, 200, 300}, {}, {}, {}},
        ControlCase{"Label4", {240, 208, 76, 13}, {}, kRed, QStringLiteral("Feldstärke E:")},
        ControlCase{"ScrollBar4", {240, 224, 121, 17}, {}, {}, {}},
        ControlCase{"Label3", {240, 248, 80, 13}, {}, kLime, QStringLiteral("Magnetfeld B:")},
        ControlCase{"ScrollBar3", {240, 264, 121, 17}, {}, {}, {}},
        ControlCase{"Label1", {240, 352, 109, 13}, {}, kBlue, QStringLiteral("Geschwindigkeit v:")},
        ControlCase{"ScrollBar1", {240, 368, 113, 17}, {}, {}, {}},
        ControlCase{
            "Label2", {240, 416, 108, 13}, {}, kYellow, QStringLiteral("Anzahl Nukleonen:")},
        ControlCase{"ScrollBar2", {240, 432, 121, 17}, {}, {}, {}},
        ControlCase{"Edit4", {152, 222, 25, 17}, kGray, kRed, {}},
        ControlCase{"Edit3", {152, 259, 33, 17}, kGray, kLime, {}},
        ControlCase{"Edit1", {160, 346, 17, 17}, kGray, kBlue, {}},
        ControlCase{"Edit5", {56, 424, 17, 17}, kBlue, kYellow, QStringLiteral("m=")},
        ControlCase{"Edit2", {80, 425, 25, 13}, kBlue, kYellow, {}},
        ControlCase{"Edit6", {112, 424, 33, 17}, kBlue, kYellow, QStringLiteral("Nukl.")}),
    [](const auto& info) { return std::string(info.param.name); });

struct BarCase {
    const char* name;
    int minimum, maximum, start;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterWindowBar : public FilterWindowTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(FilterWindowBar, HasItsRangeStartAndStepsOfOne) {
    const BarCase& c = GetParam();
    auto* bar = find<QScrollBar>(Form2, c.name);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), c.minimum);
    EXPECT_EQ(bar->maximum(), c.maximum);
    EXPECT_EQ(bar->value(), c.start);
    // Step and page step both 1: an arrow and a trough click each move the bar by one.
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);
}

INSTANTIATE_TEST_SUITE_P(Description, FilterWindowBar,
                         ::testing::Values(BarCase{"ScrollBar1", 10, 150, 80},
                                           BarCase{"ScrollBar2", 1, 200, 1},
                                           BarCase{"ScrollBar3", 0, 300, 125},
                                           BarCase{"ScrollBar4", 0, 400, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterWindowTest, ExplanationShowsItsTenLinesVerbatim) {
    // The expected text is kept character for character as shown, its spelling, middle dots and
    // trailing blanks included.
    const QStringList expected = {
        QStringLiteral("Ein Geschwindkeitsfilter besteht aus einem Kondensator, in dem "),
        QStringLiteral("ein Magnetfeld wirkt, dessen Feldlinien senkrecht auf den "),
        QStringLiteral("Feldlinien des el. Feldes stehen. Keine Kraft wirkt auf ein "),
        QStringLiteral("geladenes Teilchen, wenn die el.Kraft gleich der Lorentzkraft "),
        QStringLiteral(
            "ist:   e\u00B7E=e\u00B7B\u00B7v;  d.h. Teilchen mit der Geschwindigkeit v=E/B "),
        QStringLiteral("durchfliegen das Filter unabgelenkt - unabh\u00E4ngig von ihrer "),
        QStringLiteral("Masse."),
        QStringLiteral("Das Filter im Massenspektrograph ist so dimensioniert, dass "),
        QStringLiteral("Teilchen mit der Geschwindigkeit v= 100/0.00125 =80000m/s "),
        QStringLiteral("das Filter unabgelenkt durchfliegen."),
    };
    // Split on '\n' gives exactly ten lines only without a trailing newline; one more newline
    // would make eleven.
    const QStringList lines = Form2->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(FilterWindowTest, ExplanationStatesThePassConditionInTenLines) {
    const QStringList lines = Form2->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10);
    for (int i = 0; i < lines.size(); ++i) {
        const bool endsInBlank = i != 6 && i != 9;
        EXPECT_EQ(lines[i].endsWith(QLatin1Char(' ')), endsInBlank) << i + 1;
    }
    // Middle dots, three blanks after the colon, two after the semicolon.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("ist:   e\u00B7E=e\u00B7B\u00B7v;  d.h. ")));
    EXPECT_TRUE(lines[8].contains(QStringLiteral("v= 100/0.00125 =80000m/s")));
}

} // namespace
