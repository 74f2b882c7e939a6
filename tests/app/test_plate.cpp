// Measuring the plate with the mouse: the distance under the pointer, the mass of a line by a
// click, what is no click, the error box for a text that is no number, and measurements
// after and during a run. Runs under the German setting (decimal comma), as ctest starts it.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "mainwindowscenes.h"
#include "numberformat.h"
#include "picturelibrary.h"
#include "platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

class Plate : public PlateTest {
protected:
    void SetUp() override {
        PlateTest::SetUp();
        // Every expected text below uses a decimal comma, such as "12,5", so any other separator
        // would fail every comparison; the assertion stops the test early and prints the setting
        // to use.
        ASSERT_EQ(ms::toolkit::decimalSeparator(), ',') << "run with LC_ALL=de_DE.UTF-8";
    }
};

// ---------------------------------------------------------------------------------------
// Hover

struct HoverCase {
    const char* name;
    // Plate column under the pointer; the shown distance is (column + 50) × 0.25, so column 0
    // gives 12,5 and column 282 gives 83.
    int column;
    // Expected text of the distance field, written with a decimal comma.
    const char* shown;
};

class PlateHover : public Plate, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(PlateHover, ShowsTheDistanceFromTheExitAndMeasuresNothing) {
    hover(GetParam().column);
    EXPECT_EQ(distance(), GetParam().shown);
    // Hovering only moves the pointer, so all five mass fields must stay empty and no error box
    // may appear.
    EXPECT_EQ(massFields(), allFive(""));
    EXPECT_TRUE(errors.boxes.isEmpty());
}

// The lambda turns each case name into the test name; column 499, the last one, gives (499 + 50) ×
// 0.25 = 137,25.
INSTANTIATE_TEST_SUITE_P(Columns, PlateHover,
                         ::testing::Values(HoverCase{"LeftEdge", 0, "12,5"},
                                           HoverCase{"SecondColumn", 1, "12,75"},
                                           HoverCase{"WholeDistance", 2, "13"},
                                           HoverCase{"NeonTwentyLine", 282, "83"},
                                           HoverCase{"ColumnThreeHundred", 300, "87,5"},
                                           HoverCase{"RightEdge", 499, "137,25"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Plate, DistanceFollowsThePointerAcrossThePlate) {
    // Steps of 37 sample columns 0, 37, … 481, fourteen in all, at row 60, and compare each with
    // the same formula the hover cases use, formatted with a comma.
    for (int column = 0; column < 500; column += 37) {
        hover(column, 60);
        EXPECT_EQ(distance().toStdString(), ms::formatGeneral((column + 50) * 0.25, ','))
            << "column " << column;
    }
}

// ---------------------------------------------------------------------------------------
// Click

struct MeasureCase {
    const char* name;
    // Value set for B2; the field is stored as b2 × 0.001, so 40 becomes 0.04.
    int b2;
    int column;
    const char* distance;
    // Expected mass text; at a fixed column it grows in proportion to B2, and at a fixed B2 in
    // proportion to the distance.
    const char* mass;
};

class PlateClick : public Plate, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(PlateClick, WritesTheMassIntoAllFiveBoxes) {
    const MeasureCase& c = GetParam();
    setB2(c.b2);
    measure(c.column);
    EXPECT_EQ(distance(), c.distance);
    EXPECT_EQ(massFields(), allFive(c.mass));
    // Exact equality: the stored field must be b2 / 1000 with nothing added.
    EXPECT_EQ(Form1->PathState.FieldB, c.b2 * 0.001);
    EXPECT_TRUE(errors.boxes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlateClick,
    ::testing::Values(MeasureCase{"NeonTwentyAtStart", 40, 282, "83", "20,0"},
                      MeasureCase{"MercuryField", 250, 300, "87,5", "131,9"},
                      MeasureCase{"RightEdgeStrongestField", 400, 499, "137,25", "331,1"},
                      MeasureCase{"LeftEdgeWeakestField", 1, 0, "12,5", "0,1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Plate, ClickStoresFieldAndMassOfTheIon) {
    measure(282);
    // No setB2 call here, yet the stored field is 0.04, the same as B2 = 40 in the first click
    // case.
    EXPECT_EQ(Form1->PathState.FieldB, 0.04);
    // m = 83 cm × 1.602e-19 C × 0.04 T / 16000000 cm/s
    EXPECT_DOUBLE_EQ(Form1->PathState.IonMass, 3.32415e-26);
}

TEST_F(Plate, HiddenBoxesReceiveTheSameMass) {
    measure(282);
    // The four boxes are hidden, yet massFields still reads all five fields, so hidden boxes must
    // be filled as well.
    for (QGroupBox* box : {Form1->GroupBox1, Form1->GroupBox2, Form1->GroupBox4, Form1->GroupBox5})
        EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(massFields(), allFive("20,0"));
}

// ---------------------------------------------------------------------------------------
// What is no click

struct NoClickCase {
    const char* name;
    // Gesture performed on the fixture; it must end without a measurement.
    std::function<void(PlateTest&)> gesture;
};

class PlateNoClick : public Plate, public ::testing::WithParamInterface<NoClickCase> {};

TEST_P(PlateNoClick, MeasuresNothing) {
    GetParam().gesture(*this);
    EXPECT_EQ(massFields(), allFive(""));
    // The field must stay 0.0: a gesture that is no click stores nothing, whereas a failing click
    // still stores the field.
    EXPECT_EQ(Form1->PathState.FieldB, 0.0);
    EXPECT_TRUE(errors.boxes.isEmpty());
}

// The press lands on column 282 but the release happens twenty pixels left of the plate, so the
// press ends off the plate.
void pressOnPlateReleaseLeftOfIt(PlateTest& t) {
    t.hover(282);
    QTest::mousePress(Form1, Qt::LeftButton, {}, t.plate(282));
    QTest::mouseMove(Form1, t.plate(-20));
    QTest::mouseRelease(Form1, Qt::LeftButton, {}, t.plate(-20));
}

// Same column for press and release, but the release point moves down to row 95.
void pressOnPlateReleaseBelowIt(PlateTest& t) {
    t.hover(282);
    QTest::mousePress(Form1, Qt::LeftButton, {}, t.plate(282));
    QTest::mouseMove(Form1, t.plate(282, 95));
    QTest::mouseRelease(Form1, Qt::LeftButton, {}, t.plate(282, 95));
}

// The press begins at row -60, above the plate; only the move and the release reach the plate.
void pressAboveReleaseOnPlate(PlateTest& t) {
    QTest::mouseMove(Form1, t.plate(282, -60));
    QTest::mousePress(Form1, Qt::LeftButton, {}, t.plate(282, -60));
    QTest::mouseMove(Form1, t.plate(282));
    QTest::mouseRelease(Form1, Qt::LeftButton, {}, t.plate(282));
}

void rightButton(PlateTest& t) {
    t.hover(282);
    QTest::mouseClick(Form1, Qt::RightButton, {}, t.plate(282));
}

void middleButton(PlateTest& t) {
    t.hover(282);
    QTest::mouseClick(Form1, Qt::MiddleButton, {}, t.plate(282));
}

// Row 12 of column 50 lies inside the caption field, which covers columns 15 to 95 and rows 5 to
// 21, so the click reaches that field and not the plate.
void onTheCaptionField(PlateTest& t) {
    t.hover(50, 12);
    t.clickHere(50, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, PlateNoClick,
    ::testing::Values(NoClickCase{"PressedOnPlateReleasedLeftOfIt", pressOnPlateReleaseLeftOfIt},
                      NoClickCase{"PressedOnPlateReleasedBelowIt", pressOnPlateReleaseBelowIt},
                      NoClickCase{"PressedAboveReleasedOnPlate", pressAboveReleaseOnPlate},
                      NoClickCase{"RightButton", rightButton},
                      NoClickCase{"MiddleButton", middleButton},
                      NoClickCase{"OnTheCaptionFieldOverThePlate", onTheCaptionField}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Plate, CaptionFieldKeepsPointerMovesFromThePlate) {
    // "Photoplatte" covers columns 15 to 95, rows 5 to 21 of the plate.
    ASSERT_EQ(Form1->childAt(plate(50, 12)), Form1->Edit2);
    hover(200);
    // Column 200 gives (200 + 50) × 0.25 = 62,5, the value that must survive hovering over the
    // caption field.
    ASSERT_EQ(distance(), "62,5");
    // The three points are the field's top left corner, its middle and its bottom right corner.
    for (const QPoint p : {QPoint(15, 5), QPoint(50, 12), QPoint(95, 21)}) {
        hover(p.x(), p.y());
        EXPECT_EQ(distance(), "62,5") << p.x() << "," << p.y();
    }
    // Just beside it the plate shows the distance again.
    hover(96, 21);
    // Column 96 is one past the field's right edge: (96 + 50) × 0.25 = 36,5.
    EXPECT_EQ(distance(), "36,5");
    hover(50, 22);
    // Row 22 is one below the field: column 50 gives (50 + 50) × 0.25 = 25.
    EXPECT_EQ(distance(), "25");
}

// ---------------------------------------------------------------------------------------
// Pointer held down

TEST_F(Plate, DistanceFollowsThePointerOutsideWhileTheButtonIsHeld) {
    hover(10);
    QTest::mousePress(Form1, Qt::LeftButton, {}, plate(10));
    // While the button is held, the row is ignored and only the column enters the formula, so
    // column -70 gives (-70 + 50) × 0.25 = -5 at any row.
    const struct {
        int column;
        int row;
        const char* shown;
    } path[] = {
        {-20, 40, "7,5"},    // twenty pixels left of the plate
        {-50, 40, "0"},      // below the filter exit
        {-70, 40, "-5"},     // further left: negative
        {-70, -100, "-5"},   // only the column counts
        {520, 120, "142,5"}, // right of and below the plate
        {200, 40, "62,5"},   // back on the plate
    };
    for (const auto& step : path) {
        QTest::mouseMove(Form1, plate(step.column, step.row));
        EXPECT_EQ(distance(), step.shown) << step.column << "," << step.row;
    }
    // Releasing outside the plate ends the press without a measurement; the distance keeps its
    // last value, 7,5.
    QTest::mouseMove(Form1, plate(-20));
    QTest::mouseRelease(Form1, Qt::LeftButton, {}, plate(-20));
    EXPECT_EQ(distance(), "7,5");
    EXPECT_EQ(massFields(), allFive(""));
    // Released: moves outside the plate no longer reach it.
    QTest::mouseMove(Form1, plate(-40));
    // Column -40 would have given 2,5 had the move still reached the plate.
    EXPECT_EQ(distance(), "7,5");
}

TEST_F(Plate, PressedAndReleasedOnPlateAfterAnExcursionMeasuresTheLastDistance) {
    hover(282);
    QTest::mousePress(Form1, Qt::LeftButton, {}, plate(282));
    // The excursion off the plate does not cancel the press; the release point decides the
    // distance.
    QTest::mouseMove(Form1, plate(-20));
    QTest::mouseMove(Form1, plate(300));
    QTest::mouseRelease(Form1, Qt::LeftButton, {}, plate(300));
    EXPECT_EQ(distance(), "87,5");
    // Column 300 gives 87,5, and the mass 21,1 is the column-282 mass 20,0 scaled by about 87,5 /
    // 83.
    EXPECT_EQ(massFields(), allFive("21,1"));
}

// ---------------------------------------------------------------------------------------
// Typed distances and B2

TEST_F(Plate, TypedDistanceIsUsedByAClickWithoutAMove) {
    // One hover, then each click without a move uses the typed text instead of the column.
    hover(282);
    struct Typed {
        const char* text;
        const char* mass;
    };
    // Texts are parsed with the comma; spaces around the number, an exponent and a sign are all
    // accepted: 41,5 is half of 83 and gives 10,0, and -83 gives -20,0.
    for (const Typed t : {Typed{"100", "24,1"}, Typed{" 41,5 ", "10,0"}, Typed{"12,5E1", "30,2"},
                          Typed{"-83", "-20,0"}, Typed{"0", "0,0"}}) {
        typeDistance(QString::fromUtf8(t.text));
        clickHere(282);
        // The distance field keeps the text as typed, spaces included.
        EXPECT_EQ(distance(), t.text);
        EXPECT_EQ(massFields(), allFive(t.mass)) << t.text;
    }
    EXPECT_TRUE(errors.boxes.isEmpty());
}

TEST_F(Plate, FieldAtTheMomentOfTheClickCounts) {
    measure(282);
    // Mass at B2 = 40, kept to compare with after the field changes.
    const double massAt40 = Form1->PathState.IonMass;
    setB2(80);
    clickHere(282);
    EXPECT_EQ(Form1->PathState.FieldB, 0.08);
    // Doubling B2 from 40 to 80 doubles the mass; setting it to 20 below halves 20,0 to 10,0.
    EXPECT_DOUBLE_EQ(Form1->PathState.IonMass, 2 * massAt40);
    EXPECT_EQ(massFields(), allFive("40,0"));
    setB2(20);
    clickHere(282);
    EXPECT_EQ(massFields(), allFive("10,0"));
}

// ---------------------------------------------------------------------------------------
// Text that is no number

struct BadTextCase {
    const char* name;
    // Text typed into the distance field before the click; each one must fail to parse and raise
    // exactly one box.
    const char* text;
};

class PlateBadText : public Plate, public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(PlateBadText, ShowsTheErrorBoxAndKeepsMassButStoresTheField) {
    measure(282);
    ASSERT_EQ(massFields(), allFive("20,0"));
    const double mass = Form1->PathState.IonMass;
    // The field changes before the failing click, so the FieldB check shows the field is stored
    // even though no mass is computed.
    setB2(80);
    typeDistance(QString::fromUtf8(GetParam().text));
    clickHere(282);
    // The message quotes the text exactly as typed, the empty one included.
    EXPECT_EQ(errors.boxes, QStringList(QStringLiteral("'%1' is not a valid floating point value.")
                                            .arg(QString::fromUtf8(GetParam().text))));
    EXPECT_EQ(massFields(), allFive("20,0"));
    EXPECT_EQ(Form1->PathState.IonMass, mass);
    EXPECT_EQ(Form1->PathState.FieldB, 0.08);
    // The rejected text stays in the distance field.
    EXPECT_EQ(distance(), GetParam().text);
}

// "82.75" fails because under the German setting the point is no separator; "1e999" has number
// syntax but lies beyond the largest double.
INSTANTIATE_TEST_SUITE_P(Texts, PlateBadText,
                         ::testing::Values(BadTextCase{"Empty", ""},
                                           BadTextCase{"DecimalPoint", "82.75"},
                                           BadTextCase{"Letters", "abc"},
                                           BadTextCase{"Unit", "83 cm"},
                                           BadTextCase{"TwoSeparators", "8,2,75"},
                                           BadTextCase{"ExponentWithoutDigits", "83e"},
                                           BadTextCase{"BeyondTheLargestReal", "1e999"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Plate, AfterTheErrorBoxTheNextGoodClickMeasures) {
    hover(282);
    typeDistance("x");
    clickHere(282);
    // One failing click raises one box; it must not block the clicks that follow.
    ASSERT_EQ(errors.boxes.size(), 1);
    measure(300);
    EXPECT_EQ(massFields(), allFive("21,1"));
    // Still one box: the good measurement adds none.
    EXPECT_EQ(errors.boxes.size(), 1);
}

// ---------------------------------------------------------------------------------------
// "Neu" and the substance choice

TEST_F(Plate, NeuKeepsTheMassesAndASubstanceChangeEmptiesThem) {
    measure(282);
    ASSERT_EQ(massFields(), allFive("20,0"));
    // BitBtn8 leaves masses and distance alone; choosing item 0 of the substance group clears the
    // masses but keeps the distance.
    QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(massFields(), allFive("20,0"));
    EXPECT_EQ(distance(), "83");
    QAbstractButton* lithium = Form1->RadioGroup1->item(0);
    // Clicked six pixels in from the left, halfway down the button.
    QTest::mouseClick(lithium, Qt::LeftButton, {}, QPoint(6, lithium->height() / 2));
    ASSERT_EQ(Form1->RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(massFields(), allFive(""));
    EXPECT_EQ(distance(), "83");
}

// ---------------------------------------------------------------------------------------
// Lines of a run

/// The marks a run left on the plate: the number of green pixels in each plate column.
std::map<int, int> marksPerColumn() {
    // Comparing with the unmarked plate skips pixels that are Lime in the plate picture itself, so
    // only marks left by the run count.
    const ms::Picture16 clean = *ms::pictures::load("photoplatte");
    const ms::Picture16& plate = Form1->Image2->picture();
    std::map<int, int> marks;
    // Columns without a new Lime pixel get no entry, so the map keys are exactly the marked
    // columns, in ascending order.
    for (int x = 0; x < plate.width(); ++x)
        for (int y = 0; y < plate.height(); ++y)
            if (plate.pixel(x, y) == ms::Colour::Lime && clean.pixel(x, y) != ms::Colour::Lime)
                ++marks[x];
    return marks;
}

class PlateAfterRun : public Plate {
protected:
    void selectSubstance(int item) {
        QAbstractButton* b = Form1->RadioGroup1->item(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        // Asserting the index stops the test if the click missed the button.
        ASSERT_EQ(Form1->RadioGroup1->itemIndex(), item);
    }

    /// Measures a plate column as a student does (point, click) and reads the mass shown.
    double massAt(int column) {
        // Row 79 of the given column; measure moves the pointer there and clicks.
        measure(column, 79);
        // Reads the first mass field, Edit13, and parses it with the comma as separator.
        return ms::textToReal(Form1->Edit13->text().toStdString(), ',');
    }

    /// Whether a counted line left a mark that can be seen. A mark on the plate's top or
    /// bottom row is green on green and cannot be told from the plate, so a line of one or two
    /// ions can have all of its marks hidden there. A line without a visible mark must still
    /// have landed where its mass number says, and have few ions.
    bool checkHiddenLine(ms::Substance substance, int massNumber, int count,
                         const std::map<int, int>& marks) {
        // The column where the model says this substance's line of that mass number lands, or
        // nothing.
        const std::optional<int> column =
            ms::presentation::scenes::lineColumn(Form1->model(), substance, massNumber);
        if (!column) {
            ADD_FAILURE() << "the counted line " << massNumber << " has landed nowhere";
            return false;
        }
        // Any mark within one column of the landing column makes the line visible; false keeps it
        // in the caller's list.
        for (int c = *column - 1; c <= *column + 1; ++c)
            if (marks.count(c))
                return false;
        // A hidden line with more than three counted ions fails the test.
        EXPECT_LE(count, 3) << "no marks of the counted line " << massNumber;
        EXPECT_NEAR(massAt(*column), massNumber, 1.0) << "line " << massNumber;
        return true;
    }

    /// The counted ions per mass number, from the counter fields.
    static std::map<int, int> counted(std::initializer_list<std::pair<int, QLineEdit*>> fields) {
        // toInt yields 0 for text that is no integer, so empty, zero and negative counters are all
        // left out.
        std::map<int, int> counts;
        for (const auto& [massNumber, field] : fields)
            if (field->text().toInt() > 0)
                counts[massNumber] = field->text().toInt();
        return counts;
    }
};

TEST_F(PlateAfterRun, EachNeonLineMeasuresItsMassNumber) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    std::map<int, int> counts =
        counted({{20, Form1->Edit19}, {21, Form1->Edit20}, {22, Form1->Edit22}});
    // A run that counted no ion leaves nothing to check.
    ASSERT_FALSE(counts.empty());
    const std::map<int, int> marked = marksPerColumn();
    // Hidden lines are erased, so counts keeps only lines with visible marks, one for each group
    // built below.
    std::erase_if(counts, [&](const auto& line) {
        return checkHiddenLine(ms::Substance::Neon, line.first, line.second, marked);
    });

    // The neon lines lie far apart: a gap of unmarked columns separates them.
    std::vector<std::map<int, int>> lines;
    // Starting at -10 makes the first marked column, which is at least 0, always open a new group.
    int previous = -10;
    for (const auto& [column, marks] : marked) {
        // A gap of at least one unmarked column starts a new line: columns 281, 282 and 283 form
        // one line, and 290 would open the next.
        if (column > previous + 1)
            lines.emplace_back();
        lines.back()[column] = marks;
        previous = column;
    }
    // Groups and mass numbers are paired in ascending order below, the leftmost group with the
    // smallest mass number.
    ASSERT_EQ(lines.size(), counts.size());

    auto massNumber = counts.begin();
    for (const auto& line : lines) {
        // The line's middle is its most marked column.
        int middle = line.begin()->first;
        for (const auto& [column, marks] : line)
            if (marks > line.at(middle))
                middle = column;
        EXPECT_NEAR(massAt(middle), massNumber->first, 1.0) << "line at column " << middle;
        // Every column of the line, not only its middle, must measure within one unit of the mass
        // number.
        for (const auto& [column, marks] : line)
            EXPECT_NEAR(massAt(column), massNumber->first, 1.0) << "column " << column;
        ++massNumber;
    }
}

TEST_F(PlateAfterRun, EveryMercuryMarkMeasuresACountedMassNumber) {
    selectSubstance(4);
    // Selecting mercury must set B2 to 250.
    ASSERT_EQ(Form1->ScrollBar1->value(), 250);
    QTest::mouseClick(Form1->BitBtn5, Qt::LeftButton);
    ASSERT_TRUE(scenes::waitForRunEnd());
    const std::map<int, int> counts = counted({{196, Form1->Edit28},
                                               {198, Form1->Edit29},
                                               {199, Form1->Edit30},
                                               {200, Form1->Edit31},
                                               {201, Form1->Edit32},
                                               {202, Form1->Edit33},
                                               {204, Form1->Edit34}});
    ASSERT_FALSE(counts.empty());

    // Neighbouring mercury lines touch; every marked column lies within one unit of a line
    // that was counted, and every counted line has marks within one unit of its mass number.
    const std::map<int, int> marked = marksPerColumn();
    // Marks which counted lines some marked column measured; operator[] yields false for lines
    // never found.
    std::map<int, bool> found;
    for (const auto& [column, marks] : marked) {
        const double mass = massAt(column);
        bool nearALine = false;
        // Mercury lines touch, so one column's mass can lie within one unit of two mass numbers
        // and mark both as found.
        for (const auto& [massNumber, count] : counts)
            if (std::abs(mass - massNumber) <= 1.0) {
                nearALine = true;
                found[massNumber] = true;
            }
        EXPECT_TRUE(nearALine) << "column " << column << " measures " << mass;
    }
    for (const auto& [massNumber, count] : counts)
        if (!found[massNumber]) {
            EXPECT_TRUE(checkHiddenLine(ms::Substance::Mercury, massNumber, count, marked))
                << "the marks of the counted line " << massNumber << " measure another mass";
        }
}

TEST_F(PlateAfterRun, MovingB2AfterTheRunScalesTheMassOfALine) {
    QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
    scenes::waitForRunEnd();
    const std::map<int, int> marks = marksPerColumn();
    ASSERT_TRUE(marks.count(282)) << "the neon-20 line lies at column 282";
    // massAt clicks at row 79 of column 282 and, at B2 = 40, must read about 20.
    const double at40 = massAt(282);
    EXPECT_NEAR(at40, 20.0, 0.1);
    const double ionMass = Form1->PathState.IonMass;
    // The marks stay where the field of 40 put them, yet the click after moving B2 to 80 doubles
    // the computed mass.
    setB2(80);
    clickHere(282, 79);
    EXPECT_DOUBLE_EQ(Form1->PathState.IonMass, 2 * ionMass);
    EXPECT_NEAR(ms::textToReal(Form1->Edit13->text().toStdString(), ','), 2 * at40, 0.1);
}

// What a neon run leaves behind: both pictures, the counters and the integrator state.
struct RunResult {
    ms::Picture16 apparatus;
    ms::Picture16 plate;
    QStringList counters;
    // Integrator state read when the run has ended.
    ms::PathState state;
};

class PlateDuringRun : public PlateAfterRun {
protected:
    void SetUp() override {
        PlateAfterRun::SetUp();
        // The state before any run, restored at the start of each runNeon.
        start_ = Form1->PathState;
    }

    /// A neon run from the same start each time; `betweenIons` runs while the run processes
    /// pending events before ion 100.
    RunResult runNeon(const std::function<void()>& betweenIons) {
        // BitBtn8, the restored state and a fixed seed make both runs of a test start alike, so
        // any difference comes from the disturbance.
        QTest::mouseClick(Form1->BitBtn8, Qt::LeftButton);
        Form1->PathState = start_;
        ms::randomStream().seed(12345);
        // When the ion counter Edit1 reads "100", a zero timer queues the disturbance, so it runs
        // from the events the run processes, not inside the signal.
        const auto connection =
            QObject::connect(Form1->Edit1, &QLineEdit::textChanged, [&](const QString& ion) {
                if (ion == QLatin1String("100") && betweenIons)
                    QTimer::singleShot(0, Form1, betweenIons);
            });
        QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton);
        scenes::waitForRunEnd();
        // The lambda holds betweenIons by reference, which ends with this call, so the connection
        // must go before returning.
        QObject::disconnect(connection);
        // Pictures, counter texts and state are copied as they are at run end, before later steps
        // change them.
        return {Form1->Image1->picture(),
                Form1->Image2->picture(),
                {Form1->Edit19->text(), Form1->Edit20->text(), Form1->Edit22->text()},
                Form1->PathState};
    }

    static void expectSameRun(const RunResult& a, const RunResult& b) {
        EXPECT_TRUE(a.apparatus == b.apparatus);
        EXPECT_TRUE(a.plate == b.plate);
        EXPECT_EQ(a.counters, b.counters);
        // Member by member with exact equality: even a rounding difference in the integrator
        // fails.
        EXPECT_EQ(a.state.PosX, b.state.PosX);
        EXPECT_EQ(a.state.PosY, b.state.PosY);
        EXPECT_EQ(a.state.VelX, b.state.VelX);
        EXPECT_EQ(a.state.AccX, b.state.AccX);
        EXPECT_EQ(a.state.AccY, b.state.AccY);
        EXPECT_EQ(a.state.FieldB, b.state.FieldB);
        EXPECT_EQ(a.state.IonMass, b.state.IonMass);
        EXPECT_EQ(a.state.PixelX, b.state.PixelX);
        EXPECT_EQ(a.state.PixelY, b.state.PixelY);
    }

    /// The integrator state every run starts from.
    ms::PathState start_;
};

TEST_F(PlateDuringRun, AClickBetweenTwoIonsLeavesTheFollowingPathsUnchanged) {
    // An empty function makes betweenIons false, so nothing is queued.
    const RunResult undisturbed = runNeon({});
    bool clicked = false;
    const RunResult disturbed = runNeon([&] {
        measure(300);
        clicked = true;
    });
    // Proves the disturbance ran; without it the comparison would prove nothing.
    ASSERT_TRUE(clicked);
    // The click during the run measured column 300 at the field of 40: 21,1.
    EXPECT_EQ(massFields(), allFive("21,1"));
    expectSameRun(undisturbed, disturbed);
    EXPECT_TRUE(errors.boxes.isEmpty());
}

TEST_F(PlateDuringRun, AnErrorBoxBetweenTwoIonsLeavesTheFollowingPathsUnchanged) {
    const RunResult undisturbed = runNeon({});
    const RunResult disturbed = runNeon([&] {
        hover(300);
        typeDistance("abc");
        clickHere(300);
    });
    // Exactly one box appeared during the run, and yet the run afterwards matches the undisturbed
    // one.
    ASSERT_EQ(errors.boxes, QStringList("'abc' is not a valid floating point value."));
    expectSameRun(undisturbed, disturbed);
}

} // namespace
