// The main window's description, control by control: parent, place, size, border, colours,
// font, glyph and text of every control as the window is first shown, one row per control.

#include "apptest.h"

#include "classiccolours.h"
#include "radiogroup.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <ostream>
#include <string>

namespace {

// The control kinds a row can describe. Each kind maps to one widget class in isOfKind, and it
// picks the palette role textColour reads and the text shownText reads.
enum class Kind { Image, Bevel, Label, Edit, Memo, Button, ScrollBar, GroupBox, RadioGroup };

/// The window font ("MS Sans Serif", 11 px, bold) or the portrait caption's ("Arial", 9 px).
enum class Font { Window, Caption };

/// Whether a text field or memo has the sunken border, and whether a button has a glyph.
enum class Extra { None, Border, Glyph };

// One control of the description, found by object name, with its parent's object name and what the
// window must show for it.
struct ControlRow {
    const char* name;
    const char* parent;
    Kind kind;
    QRect place; ///< left, top, width, height in the parent's client area, in pixels
    // Checked only for edits, where Border means a frame, and for buttons, where Glyph means an
    // icon. For all other kinds it is kNo.
    Extra extra;
    QColor background; ///< invalid: the parent's
    QColor text;       ///< invalid: the control shows no text of its own
    // Picks family, pixel size and boldness together, as expectAsDescribed checks them.
    Font font;
    const char* caption; ///< UTF-8; a memo's lines joined by '\n'
};

// Lets googletest print a failing row by its control name alone instead of its raw bytes.
void PrintTo(const ControlRow& r, std::ostream* os) {
    *os << r.name;
}

// A default QColor is invalid. Rows with kNone therefore skip that colour check in
// expectAsDescribed.
const QColor kNone;
const QColor kGray(128, 128, 128);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
/// The system's colour for window text, as the program takes it.
const QColor& kText = ms::toolkit::clWindowText;

// Short names that keep each row of the table on one line.
constexpr Extra kNo = Extra::None;
constexpr Extra kBorder = Extra::Border;
constexpr Extra kGlyph = Extra::Glyph;
constexpr Font kWin = Font::Window;

// Shared by the memos of all five evaluation boxes. Each line but the last ends in a space before
// its '\n', and the comparison keeps those spaces.
const char* const kMemo = "Die Massenzahl des Ions erhält man \ndurch Anklicken der entsprechenden "
                          "\nLinie auf der Photoplatte.";

// clang-format off
const ControlRow kControls[] = {
    // Picture area.
    {"Image1", "Form1", Kind::Image, {124, 8, 625, 550}, kNo, kNone, kNone, kWin, ""},
    {"Image2", "Form1", Kind::Image, {249, 283, 500, 80}, kNo, kNone, kNone, kWin, ""},
    {"Label31", "Form1", Kind::Label, {240, 400, 64, 13}, kNo, kNone, kRed, kWin, "E=100 V/m"},
    {"Label32", "Form1", Kind::Label, {240, 416, 62, 13}, kNo, kNone, kLime, kWin, "B=1,25 mT"},
    {"Image3", "Form1", Kind::Image, {308, 393, 85, 116}, kNo, kNone, kNone, kWin, ""},
    {"Bevel1", "Form1", Kind::Bevel, {308, 393, 85, 116}, kNo, kNone, kNone, kWin, ""},
    {"ScrollBar1", "Form1", Kind::ScrollBar, {184, 40, 121, 17}, kNo, kNone, kNone, kWin, ""},
    {"Edit5", "Form1", Kind::Edit, {224, 15, 25, 11}, kNo, kYellow, kGreen, kWin, "40"},
    {"Edit1", "Form1", Kind::Edit, {296, 70, 25, 17}, kNo, kYellow, kRed, kWin, "0"},
    {"Edit10", "Form1", Kind::Edit, {152, 496, 97, 21}, kNo, kBlue, kYellow, kWin, "     Neon (Ne)"},
    {"Edit2", "Form1", Kind::Edit, {264, 288, 81, 17}, kNo, kBlack, kLime, kWin, "Photoplatte"},
    {"Edit3", "Form1", Kind::Edit, {304, 368, 337, 17}, kNo, kGray, kLime, kWin, "Mauszeiger: horizontaler  Abstand von der Austrittsöffnung:"},
    {"Edit15", "Form1", Kind::Edit, {648, 364, 41, 21}, kBorder, kGray, kLime, kWin, ""},
    {"Edit4", "Form1", Kind::Edit, {696, 368, 25, 13}, kNo, kGray, kLime, kWin, "cm"},
    {"Memo6", "Form1", Kind::Memo, {328, 516, 57, 29}, kNo, kGray, kText, Font::Caption, "Velmar\n1877-1945"},
    // Button column.
    {"RadioGroup1", "Form1", Kind::RadioGroup, {8, 8, 129, 281}, kNo, kNone, kText, kWin, "Substanz"},
    {"BitBtn2", "Form1", Kind::Button, {8, 296, 129, 33}, kGlyph, kNone, kText, kWin, "start (Li)"},
    {"BitBtn3", "Form1", Kind::Button, {8, 296, 129, 33}, kGlyph, kNone, kText, kWin, "start (B)"},
    {"BitBtn4", "Form1", Kind::Button, {8, 296, 129, 33}, kGlyph, kNone, kText, kWin, "start (Ne)"},
    {"BitBtn1", "Form1", Kind::Button, {8, 296, 129, 33}, kGlyph, kNone, kText, kWin, "start (Mg)"},
    {"BitBtn5", "Form1", Kind::Button, {8, 296, 129, 33}, kGlyph, kNone, kText, kWin, "start (Hg)"},
    {"BitBtn8", "Form1", Kind::Button, {8, 336, 129, 33}, kGlyph, kNone, kText, kWin, "Neu"},
    {"BitBtn7", "Form1", Kind::Button, {8, 376, 129, 33}, kGlyph, kNone, kText, kWin, "Abbruch"},
    {"BitBtn6", "Form1", Kind::Button, {8, 424, 129, 25}, kNo, kNone, kYellow, kWin, "Info Filter"},
    {"BitBtn9", "Form1", Kind::Button, {8, 456, 129, 25}, kNo, kNone, kYellow, kWin, "Info Ionenquelle"},
    {"BitBtn10", "Form1", Kind::Button, {8, 488, 129, 25}, kNo, kNone, kYellow, kWin, "Info Spektrograph"},
    {"BitBtn11", "Form1", Kind::Button, {8, 520, 129, 25}, kNo, kNone, kBlue, kWin, "KALMIROX"},
    // Evaluation boxes.
    {"GroupBox1", "Form1", Kind::GroupBox, {396, 388, 349, 121}, kNo, kNone, kText, kWin, "Auswertung : Litium (Li)"},
    {"GroupBox2", "Form1", Kind::GroupBox, {396, 388, 349, 121}, kNo, kNone, kText, kWin, "Auswertung: Bor (B)"},
    {"GroupBox3", "Form1", Kind::GroupBox, {396, 388, 349, 121}, kNo, kNone, kText, kWin, "Auswertung: Neon (Ne)"},
    {"GroupBox4", "Form1", Kind::GroupBox, {396, 388, 349, 121}, kNo, kNone, kText, kWin, "Auswertung: Magnesium (Mg)"},
    {"GroupBox5", "Form1", Kind::GroupBox, {396, 388, 349, 161}, kNo, kNone, kText, kWin, "Auswertung: Quecksilber (Hg)"},
    // Lithium.
    {"Label5", "GroupBox1", Kind::Label, {8, 16, 87, 13}, kNo, kNone, kText, kWin, "Anzahl Punkte:"},
    {"Label3", "GroupBox1", Kind::Label, {8, 36, 39, 13}, kNo, kNone, kText, kWin, "1.Linie"},
    {"Edit11", "GroupBox1", Kind::Edit, {56, 32, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label4", "GroupBox1", Kind::Label, {8, 60, 39, 13}, kNo, kNone, kText, kWin, "2.Linie"},
    {"Edit12", "GroupBox1", Kind::Edit, {56, 56, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Edit13", "GroupBox1", Kind::Edit, {184, 88, 57, 21}, kBorder, kGray, kYellow, kWin, ""},
    {"Label6", "GroupBox1", Kind::Label, {248, 92, 62, 13}, kNo, kNone, kText, kWin, "Nukleonen"},
    {"Memo1", "GroupBox1", Kind::Memo, {128, 24, 220, 50}, kNo, kGray, kText, kWin, kMemo},
    // Boron.
    {"Label2", "GroupBox2", Kind::Label, {8, 16, 87, 13}, kNo, kNone, kText, kWin, "Anzahl Punkte:"},
    {"Label8", "GroupBox2", Kind::Label, {8, 36, 39, 13}, kNo, kNone, kText, kWin, "1.Linie"},
    {"Edit14", "GroupBox2", Kind::Edit, {56, 32, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label9", "GroupBox2", Kind::Label, {8, 60, 39, 13}, kNo, kNone, kText, kWin, "2.Linie"},
    {"Edit17", "GroupBox2", Kind::Edit, {56, 56, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Edit18", "GroupBox2", Kind::Edit, {184, 88, 57, 21}, kBorder, kGray, kYellow, kWin, ""},
    {"Label10", "GroupBox2", Kind::Label, {248, 92, 62, 13}, kNo, kNone, kText, kWin, "Nukleonen"},
    {"Memo2", "GroupBox2", Kind::Memo, {128, 24, 220, 50}, kNo, kGray, kText, kWin, kMemo},
    // Neon.
    {"Label11", "GroupBox3", Kind::Label, {8, 16, 87, 13}, kNo, kNone, kText, kWin, "Anzahl Punkte:"},
    {"Label12", "GroupBox3", Kind::Label, {8, 36, 39, 13}, kNo, kNone, kText, kWin, "1.Linie"},
    {"Edit19", "GroupBox3", Kind::Edit, {56, 32, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label13", "GroupBox3", Kind::Label, {8, 60, 39, 13}, kNo, kNone, kText, kWin, "2.Linie"},
    {"Edit20", "GroupBox3", Kind::Edit, {56, 56, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label15", "GroupBox3", Kind::Label, {8, 84, 39, 13}, kNo, kNone, kText, kWin, "3.Linie"},
    {"Edit22", "GroupBox3", Kind::Edit, {56, 80, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Edit21", "GroupBox3", Kind::Edit, {184, 88, 57, 21}, kBorder, kGray, kYellow, kWin, ""},
    {"Label14", "GroupBox3", Kind::Label, {248, 92, 62, 13}, kNo, kNone, kText, kWin, "Nukleonen"},
    {"Memo3", "GroupBox3", Kind::Memo, {128, 24, 220, 50}, kNo, kGray, kText, kWin, kMemo},
    // Magnesium.
    {"Label16", "GroupBox4", Kind::Label, {8, 16, 87, 13}, kNo, kNone, kText, kWin, "Anzahl Punkte:"},
    {"Label17", "GroupBox4", Kind::Label, {8, 36, 39, 13}, kNo, kNone, kText, kWin, "1.Linie"},
    {"Edit23", "GroupBox4", Kind::Edit, {56, 32, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label18", "GroupBox4", Kind::Label, {8, 60, 39, 13}, kNo, kNone, kText, kWin, "2.Linie"},
    {"Edit24", "GroupBox4", Kind::Edit, {56, 56, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label20", "GroupBox4", Kind::Label, {8, 84, 39, 13}, kNo, kNone, kText, kWin, "3.Linie"},
    {"Edit25", "GroupBox4", Kind::Edit, {56, 80, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Edit26", "GroupBox4", Kind::Edit, {184, 88, 57, 21}, kBorder, kGray, kYellow, kWin, ""},
    {"Label19", "GroupBox4", Kind::Label, {248, 92, 62, 13}, kNo, kNone, kText, kWin, "Nukleonen"},
    {"Memo4", "GroupBox4", Kind::Memo, {128, 24, 220, 50}, kNo, kGray, kText, kWin, kMemo},
    // Mercury.
    {"Label21", "GroupBox5", Kind::Label, {8, 16, 87, 13}, kNo, kNone, kText, kWin, "Anzahl Punkte:"},
    {"Label22", "GroupBox5", Kind::Label, {8, 36, 39, 13}, kNo, kNone, kText, kWin, "1.Linie"},
    {"Edit28", "GroupBox5", Kind::Edit, {56, 32, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label23", "GroupBox5", Kind::Label, {8, 60, 39, 13}, kNo, kNone, kText, kWin, "2.Linie"},
    {"Edit29", "GroupBox5", Kind::Edit, {56, 56, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label25", "GroupBox5", Kind::Label, {8, 84, 39, 13}, kNo, kNone, kText, kWin, "3.Linie"},
    {"Edit30", "GroupBox5", Kind::Edit, {56, 80, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label26", "GroupBox5", Kind::Label, {8, 108, 39, 13}, kNo, kNone, kText, kWin, "4.Linie"},
    {"Edit31", "GroupBox5", Kind::Edit, {56, 104, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label27", "GroupBox5", Kind::Label, {8, 132, 39, 13}, kNo, kNone, kText, kWin, "5.Linie"},
    {"Edit32", "GroupBox5", Kind::Edit, {56, 128, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label28", "GroupBox5", Kind::Label, {112, 132, 39, 13}, kNo, kNone, kText, kWin, "6.Linie"},
    {"Edit33", "GroupBox5", Kind::Edit, {160, 128, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Label29", "GroupBox5", Kind::Label, {248, 132, 39, 13}, kNo, kNone, kText, kWin, "7.Linie"},
    {"Edit34", "GroupBox5", Kind::Edit, {296, 128, 41, 21}, kBorder, kGray, kLime, kWin, "0"},
    {"Edit27", "GroupBox5", Kind::Edit, {184, 88, 57, 21}, kBorder, kGray, kYellow, kWin, ""},
    {"Label24", "GroupBox5", Kind::Label, {248, 92, 62, 13}, kNo, kNone, kText, kWin, "Nukleonen"},
    {"Memo5", "GroupBox5", Kind::Memo, {112, 24, 220, 50}, kNo, kGray, kText, kWin, kMemo},
};
// clang-format on

class MainWindowControl : public FormsTest, public ::testing::WithParamInterface<ControlRow> {
protected:
    /// The control of `r` as its row describes it.
    void expectAsDescribed(const ControlRow& r);

    /// The colour a control's text is drawn in, by its kind.
    static QColor textColour(const QWidget* w, Kind kind) {
        // Edits and memos draw their text in the Text role and buttons in ButtonText. Labels,
        // group boxes and the radio group use WindowText.
        switch (kind) {
        case Kind::Edit:
        case Kind::Memo:
            return w->palette().color(QPalette::Text);
        case Kind::Button:
            return w->palette().color(QPalette::ButtonText);
        default:
            return w->palette().color(QPalette::WindowText);
        }
    }

    // Reads the text each kind displays: a label's or a button's text, a line edit's text, a
    // memo's plain text with lines joined by '\n', or a group's title. Images, the bevel and the
    // scroll bar give an empty string. The casts assume the widget matches its kind, which
    // expectAsDescribed asserts before calling this.
    static QString shownText(QWidget* w, Kind kind) {
        switch (kind) {
        case Kind::Label:
            return qobject_cast<QLabel*>(w)->text();
        case Kind::Edit:
            return qobject_cast<QLineEdit*>(w)->text();
        case Kind::Memo:
            return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
        case Kind::Button:
            return qobject_cast<QAbstractButton*>(w)->text();
        case Kind::GroupBox:
        case Kind::RadioGroup:
            return qobject_cast<QGroupBox*>(w)->title();
        default:
            return {};
        }
    }

    /// Whether the widget is of the class its kind needs.
    static bool isOfKind(QWidget* w, Kind kind) {
        switch (kind) {
        case Kind::Image:
            // The image class is matched by name through the meta-object system, so a subclass of
            // it passes too.
            return w->inherits("ms::toolkit::ImageControl");
        case Kind::Bevel:
            return qobject_cast<QFrame*>(w) != nullptr;
        case Kind::Label:
            return qobject_cast<QLabel*>(w) != nullptr;
        case Kind::Edit:
            return qobject_cast<QLineEdit*>(w) != nullptr;
        case Kind::Memo:
            return qobject_cast<QPlainTextEdit*>(w) != nullptr;
        case Kind::Button:
            return qobject_cast<QPushButton*>(w) != nullptr;
        case Kind::ScrollBar:
            return qobject_cast<QScrollBar*>(w) != nullptr;
        case Kind::GroupBox:
            // A radio group row must not pass as a plain group box, so excluding RadioGroup
            // catches a row whose kind is mixed up.
            return qobject_cast<QGroupBox*>(w) != nullptr &&
                   !w->inherits("ms::toolkit::RadioGroup");
        case Kind::RadioGroup:
            return qobject_cast<ms::toolkit::RadioGroup*>(w) != nullptr;
        }
        // Reached only for a value outside the enum.
        return false;
    }
};

TEST_P(MainWindowControl, HasItsParentPlaceColoursFontAndText) {
    expectAsDescribed(GetParam());
}

// One test per row, named after the control. An example is
// Description/MainWindowControl.HasItsParentPlaceColoursFontAndText/Edit5.
INSTANTIATE_TEST_SUITE_P(Description, MainWindowControl, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

/// The same window after a lesson's tasks: one with a hidden mercury sample left unsolved,
/// then one with a hidden neon sample solved. Every control is again as first shown.
class MainWindowControlAfterTasks : public MainWindowControl {
protected:
    // Runs two tasks on the ready window: mercury ended with false, then neon ended with true.
    // Every row must still match afterwards, so the tasks must restore each control they change.
    void SetUp() override {
        MainWindowControl::SetUp();
        ms::presentation::TaskSettings mercury;
        mercury.substance = ms::Substance::Mercury;
        Form1->beginTask(mercury);
        Form1->endTask(false);
        ms::presentation::TaskSettings neon;
        neon.substance = ms::Substance::Neon;
        Form1->beginTask(neon);
        Form1->endTask(true);
    }
};

// The same row checks as before, run against the window the two tasks in SetUp leave behind.
TEST_P(MainWindowControlAfterTasks, HasItsParentPlaceColoursFontAndText) {
    expectAsDescribed(GetParam());
}

// A second instantiation over the same rows, prefixed AfterTasks, so a failure shows which window
// state broke a control.
INSTANTIATE_TEST_SUITE_P(AfterTasks, MainWindowControlAfterTasks, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

void MainWindowControl::expectAsDescribed(const ControlRow& r) {
    QWidget* w = find<QWidget>(Form1, r.name);
    // An ASSERT inside a void helper returns from the helper only. A missing control, or one of
    // the wrong class, ends this row's checks before any cast on a wrong type.
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(isOfKind(w, r.kind)) << w->metaObject()->className();
    ASSERT_NE(w->parentWidget(), nullptr);
    // Parents are compared by object name, so a control moved into another group box fails even if
    // its place still matches.
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(r.parent));
    // Geometry is in the parent's coordinates. Controls in a group box are placed relative to that
    // box; for example Edit11 sits at (56, 32) inside GroupBox1.
    EXPECT_EQ(w->geometry(), r.place);

    const bool caption = r.font == Font::Caption;
    // Only Memo6 uses the caption font: Arial, 9 px, not bold. Every other row expects MS Sans
    // Serif, 11 px, bold.
    EXPECT_EQ(w->font().family(),
              caption ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(w->font().pixelSize(), caption ? 9 : 11);
    EXPECT_EQ(w->font().bold(), !caption);

    if (r.background.isValid()) {
        // The background is read from the Base role, the role edits and memos fill with. Rows with
        // kNone keep their parent's colour and are not checked.
        EXPECT_EQ(w->palette().color(QPalette::Base), r.background);
    }
    if (r.text.isValid()) {
        // Rows whose text colour is kNone show no text of their own, so only rows with a valid
        // colour compare it through the kind's role.
        EXPECT_EQ(textColour(w, r.kind), r.text);
    }
    // The text is compared exactly, leading spaces and embedded newlines included.
    EXPECT_EQ(shownText(w, r.kind), QString::fromUtf8(r.caption));

    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // An edit has a frame exactly when its row says Border, and no edit may be read-only.
        EXPECT_EQ(edit->hasFrame(), r.extra == Extra::Border);
        EXPECT_FALSE(edit->isReadOnly());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // Memos have no frame and no scroll bars, wrap at the widget's width and stay editable.
        EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
        EXPECT_FALSE(memo->isReadOnly());
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        // A button has an icon exactly when its row says Glyph.
        EXPECT_EQ(!button->icon().isNull(), r.extra == Extra::Glyph);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_FALSE(label->autoFillBackground()) << "on the parent's background";
    } else if (r.kind == Kind::Bevel) {
        // Labels and memos are QFrames too. The bevel check therefore goes by the row's kind and
        // comes after the label and memo branches.
        EXPECT_NE(qobject_cast<QFrame*>(w)->frameShape(), QFrame::NoFrame);
    }
}

// Every descendant of Form1 whose name is one of the control prefixes followed by digits must have
// a row. Names outside that pattern are ignored.
TEST_F(FormsTest, MainWindowTableNamesEveryNamedControl) {
    QStringList inTable;
    for (const ControlRow& r : kControls)
        inTable << QString::fromLatin1(r.name);
    // findChildren searches recursively by default, so controls inside the group boxes are
    // included.
    for (QWidget* w : Form1->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.contains(QRegularExpression(QStringLiteral("^(Image|Bevel|Label|Edit|Memo|"
                                                            "BitBtn|ScrollBar|GroupBox|"
                                                            "RadioGroup)[0-9]+$")))) {
            EXPECT_TRUE(inTable.contains(name)) << name.toStdString() << " has no row";
        }
    }
    // removeDuplicates returns how many entries it dropped, so 0 means no control name has two
    // rows.
    EXPECT_EQ(inTable.removeDuplicates(), 0);
}

TEST_F(FormsTest, MainWindowScrollBarIsHorizontalFromOneTo400AtFortyWithStepsOfOne) {
    QScrollBar* bar = Form1->ScrollBar1;
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 400);
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(bar->singleStep(), 1);
    // With a page step of 1, a click in the trough moves the bar as far as an arrow click.
    EXPECT_EQ(bar->pageStep(), 1) << "a trough click moves by 1";
}

TEST_F(FormsTest, MainWindowRadioGroupHasItsFiveItemsInOneColumn) {
    const QStringList expected = {QStringLiteral("Litium (Li)"), QStringLiteral("Bor (B)"),
                                  QStringLiteral("Neon (Ne)"), QStringLiteral("Magnesium (Mg)"),
                                  QStringLiteral("Quecksilber (Hg)")};
    ms::toolkit::RadioGroup* group = Form1->RadioGroup1;
    // Exactly five items, in the order lithium, boron, neon, magnesium, mercury, matching the
    // indices the other tests click.
    ASSERT_EQ(group->count(), expected.size());
    for (int i = 0; i < group->count(); ++i) {
        EXPECT_EQ(group->item(i)->text(), expected[i]);
        // Each item lies wholly inside the group, shares item 0's x and sits lower than the item
        // before. Together this means one column in list order.
        EXPECT_TRUE(group->rect().contains(group->item(i)->geometry())) << i;
        if (i > 0) {
            EXPECT_EQ(group->item(i)->x(), group->item(0)->x()) << i;
            EXPECT_GT(group->item(i)->y(), group->item(i - 1)->y()) << i;
        }
    }
}

} // namespace
