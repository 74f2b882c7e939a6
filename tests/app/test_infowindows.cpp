// The three information windows: their descriptions, their texts word for word, that every
// text fits its box, the pictures of the spectrograph window, and how the windows are shown,
// closed and shown again from the main window's buttons.

#include "apptest.h"

#include "imagecontrol.h"
#include "jpegdecoder.h"
#include "picturelibrary.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The window and text-box background colour that the window description, the text controls and the
// pixel row below the screenshot are all compared against.
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
// Every wait below passes this value, so a window that never appears ends its test after 30 s
// rather than blocking the run.
constexpr int kHang = 30000; // ms: a hang timeout, never a timing assertion

// These accessors read the global when a test calls them, not when the static case table is built,
// so a row always yields the window pointer current at test time.
QWidget* form3() {
    return Form3;
}
QWidget* form4() {
    return Form4;
}
QWidget* form5() {
    return Form5;
}

// One row per information window; each InfoWindowTest test runs once per row, and name becomes the
// test-name suffix through windowCaseName.
struct WindowCase {
    const char* name;
    std::function<QWidget*()> window;
    const char* button; ///< the main window's button that shows it
    QString caption;
    QPoint position;
    QSize clientSize; ///< outer size less a classic frame (4-px borders, 19-px title bar)
    int fontPixels;
    bool fontBold;
};

// A function-local static, so the table is built once on first use and shared by every
// instantiation; e.g. the ion source's 515 x 437 outer size less 8 and 27 gives the expected 507 x
// 410.
const std::vector<WindowCase>& windowCases() {
    static const std::vector<WindowCase> cases = {
        {"IonSource",
         form3,
         "BitBtn9",
         QStringLiteral("Info Ionenquelle"),
         {255, 132},
         {515 - 8, 437 - 27},
         13,
         true},
        {"Spectrograph",
         form4,
         "BitBtn10",
         QStringLiteral("Info Massenspektrograph"),
         {163, 44},
         {696 - 8, 594 - 27},
         13,
         true},
        // Sized to its controls: the right edge of Memo1, the bottom edge of Edit1.
        {"Collection",
         form5,
         "BitBtn11",
         QStringLiteral("KALMIROX"),
         {268, 232},
         {297, 59},
         11,
         false},
    };
    return cases;
}

// Combines the FormsTest fixture with a WindowCase parameter; GetParam() returns the row of the
// current instantiation.
class InfoWindowTest : public FormsTest, public ::testing::WithParamInterface<WindowCase> {};

std::string windowCaseName(const ::testing::TestParamInfo<WindowCase>& info) {
    return info.param.name;
}

// The window is never shown here, so these checks describe the state before any button click, and
// size() is compared with the client size, which excludes the frame.
TEST_P(InfoWindowTest, IsDescribedWithCaptionPlaceSizeColourAndFont) {
    const WindowCase& c = GetParam();
    QWidget* w = c.window();
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(w->pos(), c.position);
    EXPECT_EQ(w->size(), c.clientSize);
    EXPECT_EQ(w->palette().color(QPalette::Window), kMoneyGreen);
    EXPECT_TRUE(w->autoFillBackground());
    EXPECT_EQ(w->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(w->font().pixelSize(), c.fontPixels);
    EXPECT_EQ(w->font().bold(), c.fontBold);
    EXPECT_FALSE(w->windowIcon().isNull()) << "the program icon";
    EXPECT_FALSE(w->isVisible()) << "created hidden";
}

// Clicks the button twice with the window sent behind in between, then counts visible top-level
// widgets with the caption; a count of one means the second click reused and raised the existing
// window instead of opening another.
TEST_P(InfoWindowTest, ShowingTwiceLeavesOneWindowInFront) {
    const WindowCase& c = GetParam();
    Form1->show();
    auto* button = find<QPushButton>(Form1, c.button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window(), kHang));
    // Another window comes in front; the second click brings this one back.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1, kHang));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window(), kHang));

    // Counting by caption rather than by pointer also catches a second window created with the
    // same title; a count of 0 would mean the window had closed.
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == c.caption)
            ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(QApplication::activeWindow(), c.window());
    EXPECT_TRUE(Form1->isVisible()) << "the main window stays open";
}

// Types into every text control, closes the window, reopens it from the same button, and requires
// the same object with the same geometry and every typed text kept.
TEST_P(InfoWindowTest, ClosingHidesAndShowingAgainKeepsEditsPlaceAndSize) {
    const WindowCase& c = GetParam();
    Form1->show();
    auto* button = find<QPushButton>(Form1, c.button);
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* w = c.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kHang));

    // Type at the start of every text box of the window.
    std::vector<std::pair<QWidget*, QString>> typed;
    for (auto* memo : w->findChildren<QPlainTextEdit*>()) {
        memo->setFocus();
        // Ctrl+Home moves the cursor to the document start, so the word lands before the first
        // line wherever the cursor was left.
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(memo, QStringLiteral("Notiz "));
        typed.emplace_back(memo, memo->toPlainText());
    }
    for (auto* edit : w->findChildren<QLineEdit*>()) {
        edit->setFocus();
        // End moves to the end of the single line, so the suffix is appended to the existing text.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("/physik"));
        typed.emplace_back(edit, edit->text());
    }
    // A window without text controls would leave the loop after reopening with nothing to check,
    // so the test stops here.
    ASSERT_FALSE(typed.empty());
    const QRect geometry = w->geometry();

    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(c.window(), w) << "closing does not destroy the window";
    EXPECT_TRUE(Form1->isVisible());

    // Reopening goes through the button rather than show(), so it is the button's path that must
    // keep the edits and the geometry.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kHang));
    EXPECT_EQ(w->geometry(), geometry);
    // Anything that is not a QPlainTextEdit was added by the QLineEdit loop, so the cast in the
    // else branch yields a line edit.
    for (const auto& [control, text] : typed) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            EXPECT_EQ(memo->toPlainText(), text) << control->objectName().toStdString();
            EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Notiz ")));
        } else {
            auto* edit = qobject_cast<QLineEdit*>(control);
            EXPECT_EQ(edit->text(), text) << control->objectName().toStdString();
            EXPECT_TRUE(edit->text().endsWith(QStringLiteral("/physik")));
        }
    }
}

// ValuesIn copies each row into the suite; windowCaseName gives suffixes such as IonSource,
// Spectrograph and Collection.
INSTANTIATE_TEST_SUITE_P(Windows, InfoWindowTest, ::testing::ValuesIn(windowCases()),
                         windowCaseName);

// ---------------------------------------------------------------------------------------------
// Text controls: place, look, tab order and every line of text.

struct TextCase {
    // One row per text control: its window, object name, geometry within its parent, text colour,
    // font, place in the tab order and exact lines.
    const char* name;
    std::function<QWidget*()> window;
    const char* control;
    QRect rect;
    QColor text;
    int fontPixels;
    bool fontBold;
    QString family;
    int tabIndex; ///< position in the window's tab sequence
    // For a memo, one entry per line split at newlines, so an empty QString is an empty line; a
    // line edit has exactly one entry.
    QStringList lines;
};

// Trailing and doubled spaces are kept, because ShowsEveryLineVerbatim compares each line
// character for character; the list has 24 entries.
const QStringList kIonSourceLines = {
    QStringLiteral("In der Simulation werden folgende Elemente untersucht: "),
    QStringLiteral("(es wird angenommen, dass die Ionen einfach positiv geladen sind)"),
    QString(),
    QStringLiteral("Litium (Li)     Ordnungszahl: 3    relative Atommasse: 6,941"),
    QStringLiteral("Li6 - 7,5%          Li7 - 92,5%"),
    QString(),
    QStringLiteral("Bor (B)         Ordnungszahl: 5    relative Atommasse: 10,811"),
    QStringLiteral("B10 - 19,9%      B11 - 80,1%"),
    QString(),
    QStringLiteral("Neon (Ne)   Ordnungszahl: 10   relative Atommasse: 20,1797"),
    QString(),
    QStringLiteral("Ne20 - 90,48%        Ne21 - 0,27%         Ne22 - 9,25%"),
    QString(),
    QString(),
    QStringLiteral("Magnesium (Mg)     Ordnungszahl: 12     relative Atommasse: 24,305"),
    QString(),
    QStringLiteral("Mg24 - 78,99%       Mg25 - 10,00%        Mg26 - 11,01%"),
    QString(),
    QString(),
    QStringLiteral("Quecksilber (Hg)     Ordnungszahl: 80     relative Atommasse: 200,59"),
    QString(),
    QStringLiteral("Hg196 - 0,15 %       HG198 - 9,97%         Hg199 - 16,87%"),
    QStringLiteral("Hg200 - 23,10%      Hg201 - 13,18%        Hg202 - 29,86%     "),
    QStringLiteral("Hg204 - 6,87%"),
};

// Each entry is a paragraph that the memo may wrap; the final empty entry stands for text ending
// in a newline, as splitting "a\n" gives "a" and an empty string.
const QStringList kIntroductionLines = {
    QStringLiteral(
        "In einer Ionenquelle (1) werden Atome bzw. Moleküle ionisiert und beschleunigt. "
        " Die beschleunigten Ionen treten "),
    QStringLiteral("mit unterschiedlichen Geschwindigkeiten in das Geschwindigkeitsfilter (2) ein."
                   "Durch Wahl der gekreuzten Felder "),
    QStringLiteral("wird erreicht, dass nur Teilchen mit einer bestimmten Geschwindigkeit das "
                   "Filter unabgelenkt durchlaufen.Dann  "),
    QStringLiteral("treten sie in das Ablenkfeld B2  (3) ein. Dort beschreiben sie Kreisbahnen, "
                   "deren Radien abhängig von der "),
    QStringLiteral(
        "Masse der Teilchen sind.Auf der Photoplatte (4) werden die Teilchen sichtbar gemacht."),
    QString(),
    QStringLiteral("In der Simulation treten 200 Teilchen unterschiedlicher Masse und mit "
                   "Geschwindigkeiten zwischen 1000 m/s und "),
    QStringLiteral("200000 m/s aus der Ionenquelle aus.Durch einen Zufallsgenerator  wird "
                   "erreicht, dass ca. 80% die Geschwindigkeit "),
    QStringLiteral("80000 m/s haben.Diese durchlaufen den Kondensator unabgelenkt.Die Häufigkeit "
                   "der verschiedenen Isotope wird "),
    QStringLiteral(
        "ebenfalls durch einen Zufallsgenerator den realen Isotopenhäufigkeiten angenähert. "),
    QString(),
};

// Short lines for the 201-pixel-wide Memo2; TextFitsItsBox checks that their wrapped height still
// fits its 257-pixel height.
const QStringList kEvaluationLines = {
    QStringLiteral("Durch Klick auf die Linie auf der "),
    QStringLiteral("Photoplatte wird nach der Formel "),
    QStringLiteral("m=e·B·r/v die Masse der Teilchen "),
    QStringLiteral("berechnet und in Vielfachen der "),
    QStringLiteral("atomaren Masseneinheit u "),
    QStringLiteral("angegeben. Der Radius r ist die "),
    QStringLiteral("Hälfte des Abstandes Mauszeiger-"),
    QStringLiteral("Austrittsöffnung."),
    QStringLiteral("Bei Quecksilber erkennt man, dass "),
    QStringLiteral("das Auflösungsvermögen des "),
    QStringLiteral("Spektrographen nicht ausreichend "),
    QStringLiteral("ist."),
    QString(),
    QStringLiteral("Unter 'Info Filter' kann man die "),
    QStringLiteral("Wirkung der verschiedenen "),
    QStringLiteral("Parameter untersuchen. "),
    QStringLiteral("Interessant sind z.B. Bahnen von "),
    QStringLiteral("Protonen (m=1) mit  v= 12 000m/s ; "),
    QStringLiteral("E= 12 V/m  und B= 3 mT !        "),
};

// Two lines for Memo3, whose box is only 33 pixels high.
const QStringList kPhotoCaptionLines = {
    QStringLiteral("Das Photo zeigt Velmar mit seinemMassenspektrographen ."),
    QStringLiteral("1919 Cavendish Laboratory, Cambridge UK"),
};

// Two lines for the Collection memo; the Edit1 row gives its single line inline.
const QStringList kCollectionLines = {
    QStringLiteral("Die Sammlung KALMIROX besteht aus über 40 "),
    QStringLiteral("Simulationsprogrammen. Mehr darüber unter:   "),
};

// Shared font families and colours, so each row below states only what differs.
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kArial = QStringLiteral("Arial");
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

// The Collection window's 297 x 59 client size follows from these rows: Memo1 ends at x 0 + 297
// and Edit1 ends at y 32 + 27; row order also sets the sequence the tab test builds.
const std::vector<TextCase>& textCases() {
    static const std::vector<TextCase> cases = {
        {"IonSourceMemo1",
         form3,
         "Memo1",
         {8, 0, 489, 385},
         kBlack,
         13,
         true,
         kSansSerif,
         0,
         kIonSourceLines},
        {"SpectrographMemo1",
         form4,
         "Memo1",
         {8, 8, 665, 137},
         kBlack,
         11,
         true,
         kSansSerif,
         0,
         kIntroductionLines},
        {"SpectrographMemo2",
         form4,
         "Memo2",
         {480, 144, 201, 257},
         kBlack,
         11,
         true,
         kSansSerif,
         1,
         kEvaluationLines},
        {"SpectrographMemo3",
         form4,
         "Memo3",
         {8, 520, 457, 33},
         kBlack,
         11,
         true,
         kSansSerif,
         2,
         kPhotoCaptionLines},
        {"CollectionMemo1",
         form5,
         "Memo1",
         {0, 0, 297, 33},
         kBlack,
         11,
         true,
         kSansSerif,
         0,
         kCollectionLines},
        {"CollectionEdit1",
         form5,
         "Edit1",
         {64, 32, 161, 27},
         kBlue,
         16,
         true,
         kArial,
         1,
         {QStringLiteral("www.kalmirox.de")}},
    };
    return cases;
}

class TextControlTest : public FormsTest, public ::testing::WithParamInterface<TextCase> {
protected:
    // Looks the control up by object name in the row's window on every call, so it returns the
    // instance that exists at the time of the call.
    QWidget* control() { return find<QWidget>(GetParam().window(), GetParam().control); }
};

std::string textCaseName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

// Memo text is split at every newline with empty parts kept, so a trailing newline gives a final
// empty entry; any other control is read as a line edit with one line.
QStringList linesOf(QWidget* control) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText().split(QLatin1Char('\n'));
    return {qobject_cast<QLineEdit*>(control)->text()};
}

// Base is the colour behind the text in edit controls, so matching it to the window colour makes
// the box blend in; the memo branch also requires no frame, no scroll bars and wrapping at the
// widget width, which the fit test relies on.
TEST_P(TextControlTest, HasItsPlaceBorderlessMoneyGreenLookAndFont) {
    const TextCase& c = GetParam();
    QWidget* w = control();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.rect);
    EXPECT_EQ(w->palette().color(QPalette::Base), kMoneyGreen);
    EXPECT_EQ(w->palette().color(QPalette::Text), c.text);
    EXPECT_EQ(w->font().family(), c.family);
    EXPECT_EQ(w->font().pixelSize(), c.fontPixels);
    EXPECT_EQ(w->font().bold(), c.fontBold);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_FALSE(memo->isReadOnly());
    } else {
        auto* edit = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->hasFrame());
        EXPECT_FALSE(edit->isReadOnly());
    }
}

// The size check is an ASSERT so the indexed loop cannot read past the shown lines; the message
// counts lines from 1.
TEST_P(TextControlTest, ShowsEveryLineVerbatim) {
    const QStringList shown = linesOf(control());
    const QStringList& expected = GetParam().lines;
    ASSERT_EQ(shown.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i], expected[i]) << "line " << i + 1;
}

// Focuses the window's tabIndex-0 control and presses Tab tabIndex times; e.g. SpectrographMemo3
// with tabIndex 2 needs two presses from Memo1 through Memo2 to land on it.
TEST_P(TextControlTest, TabKeyFollowsTheWindowsTabSequence) {
    const TextCase& c = GetParam();
    QWidget* window = c.window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kHang));
    // Start at the first control of the sequence and press Tab as often as this control's
    // place in it.
    std::vector<QWidget*> sequence;
    for (const TextCase& other : textCases())
        if (other.window() == window)
            sequence.push_back(find<QWidget>(window, other.control));
    QWidget* first = nullptr;
    for (const TextCase& other : textCases())
        if (other.window() == window && other.tabIndex == 0)
            first = find<QWidget>(window, other.control);
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < c.tabIndex; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control());
    // Tab moves on and does not type a tab character.
    for (QWidget* w : sequence)
        EXPECT_FALSE(linesOf(w).join(QString()).contains(QLatin1Char('\t')));
}

/// The last line that shows text, and the bottom pixel row of its cursor rectangle.
int lastTextLineBottom(QPlainTextEdit* memo) {
    // Walks back over empty blocks so a trailing empty line does not count; a memo with only empty
    // blocks returns -1, which passes any fit check.
    QTextBlock last = memo->document()->lastBlock();
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    if (!last.isValid())
        return -1;
    // A cursor at the block's end lies on that block's last wrapped line, so the bottom of its
    // rectangle, in viewport coordinates, is the lowest row text reaches.
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    return memo->cursorRect(end).bottom();
}

// Every line of text is visible: the wrapped text ends above the memo's bottom edge, so
// nothing needs scrolling (a trailing empty line shows nothing and may lie below); a
// single-line field is wide enough for its text.
TEST_P(TextControlTest, TextFitsItsBox) {
    // The window must be shown and laid out before metrics and cursor rectangles reflect the final
    // geometry.
    QWidget* window = GetParam().window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kHang));
    if (auto* edit = qobject_cast<QLineEdit*>(control())) {
        // The line edit's text must fit its width and one font line its height, with no margins
        // subtracted.
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width());
        EXPECT_LE(edit->fontMetrics().height(), edit->height());
        return;
    }
    auto* memo = qobject_cast<QPlainTextEdit*>(control());
    ASSERT_NE(memo, nullptr);
    const int bottom = lastTextLineBottom(memo);
    const int visibleHeight = memo->viewport()->height();
    // With the scroll bar at 0 and the first cursor's top at or below 0, the document starts at
    // the viewport top, so the last line's bottom shares an origin with visibleHeight.
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_GE(memo->cursorRect(QTextCursor(memo->document())).top(), 0);
    // visibleHeight - 1 is the viewport's last pixel row; e.g. in a viewport 385 pixels high the
    // text must end at row 384 or above.
    EXPECT_LE(bottom, visibleHeight - 1)
        << "last line ends at " << bottom << " in a box of " << visibleHeight;
}

INSTANTIATE_TEST_SUITE_P(InfoWindows, TextControlTest, ::testing::ValuesIn(textCases()),
                         textCaseName);

// The ion source box was made for its 24 lines: with a font of the right size they fill it
// to within two lines of its bottom edge.
TEST_F(FormsTest, IonSourceLinesFillTheirBoxClosely) {
    Form3->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3, kHang));
    auto* memo = find<QPlainTextEdit>(Form3, "Memo1");
    // cursorRect() without an argument uses the memo's current cursor, whose height serves as one
    // line; e.g. with 16-pixel lines in a 385-pixel viewport the bottom must lie between 353 and
    // 384.
    const int lineHeight = memo->cursorRect().height();
    EXPECT_GE(lastTextLineBottom(memo), memo->viewport()->height() - 2 * lineHeight);
    EXPECT_LT(lastTextLineBottom(memo), memo->viewport()->height());
}

// ---------------------------------------------------------------------------------------------
// The pictures of the spectrograph window.

QImage grabbed(QWidget* w) {
    // Converting to RGB32 gives every grab the same pixel format, so QRgb values compare directly.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(FormsTest, ScreenshotIsShownUnscaledAndCutToItsControl) {
    // Decoded here to obtain the reference pixels; when no picture comes back, the decoder's error
    // text is printed with the failure.
    const ms::JpegDecodeResult decoded = ms::decodeJpeg(ms::pictures::resource("screenshot.jpg"));
    ASSERT_TRUE(decoded.picture) << decoded.error;
    const ms::JpegPicture& picture = *decoded.picture;
    // The picture is 475 x 360 while the control is 457 x 361, so shown unscaled it loses its
    // right 18 columns and leaves one row uncovered at the bottom.
    ASSERT_EQ(picture.width(), 475);
    ASSERT_EQ(picture.height(), 360);

    auto* image = find<ms::toolkit::ImageControl>(Form4, "Image1");
    EXPECT_EQ(image->geometry(), QRect(8, 152, 457, 361));
    Form4->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form4, kHang));
    const QImage shown = grabbed(image);
    ASSERT_EQ(shown.size(), QSize(457, 361));
    const auto pictureAt = [&](int x, int y) {
        // rgb holds three bytes per pixel in row order, so pixel (x, y) starts at byte (y * width
        // + x) * 3; e.g. (1, 1) starts at (475 + 1) * 3 = 1428.
        const std::size_t at = (static_cast<std::size_t>(y) * picture.width() + x) * 3;
        return qRgb(picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]);
    };
    // Picture pixel (x, y) is control pixel (x, y), up to the control's last column 456.
    for (int y = 0; y < 360; y += 7)
        for (int x = 0; x < 457; x += 5)
            ASSERT_EQ(shown.pixel(x, y), pictureAt(x, y)) << "(" << x << ", " << y << ")";
    for (int y = 0; y < 360; ++y)
        ASSERT_EQ(shown.pixel(456, y), pictureAt(456, y)) << "row " << y;
    // Below the 360 rows of the picture the window colour shows.
    for (int x = 0; x < 457; ++x)
        ASSERT_EQ(shown.pixel(x, 360), kMoneyGreen.rgb()) << "column " << x;
}

// The image and the bevel share one rectangle; the photo must be grey with real contrast, and a
// uniform top row in the window grab shows the frame is painted over the image.
TEST_F(FormsTest, LaboratoryPhotographLiesUnderALoweredBoxFrame) {
    auto* image = find<ms::toolkit::ImageControl>(Form4, "Image2");
    auto* bevel = find<QFrame>(Form4, "Bevel1");
    EXPECT_EQ(image->geometry(), QRect(480, 408, 200, 143));
    EXPECT_EQ(bevel->geometry(), image->geometry());
    EXPECT_EQ(bevel->frameShape(), QFrame::Box);
    EXPECT_EQ(bevel->frameShadow(), QFrame::Sunken);

    Form4->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form4, kHang));
    // The photograph: black and white, with light and dark parts.
    const QImage photo = grabbed(image);
    int darkest = 255, lightest = 0;
    // Samples stay 4 pixels inside the 200 x 143 control, away from its edges.
    for (int y = 4; y < 139; y += 3)
        for (int x = 4; x < 196; x += 3) {
            const QRgb c = photo.pixel(x, y);
            // A spread of at most 7 between the largest and smallest channel allows JPEG colour
            // noise in a grey picture.
            EXPECT_LE(std::max({qRed(c), qGreen(c), qBlue(c)}) -
                          std::min({qRed(c), qGreen(c), qBlue(c)}),
                      7)
                << "(" << x << ", " << y << ")";
            darkest = std::min(darkest, qGray(c));
            lightest = std::max(lightest, qGray(c));
        }
    // Darkest below 64 and lightest above 160 rule out a flat or washed-out fill.
    EXPECT_LT(darkest, 64);
    EXPECT_GT(lightest, 160);
    // The frame is drawn over the photograph's edge: the window shows one colour along the
    // top row of the rectangle, where the photograph alone varies.
    const QImage window = grabbed(Form4);
    // The reference colour is taken mid-row at x 540; the span 482 to 677 stays two pixels inside
    // each end of the 480 to 679 rectangle, leaving out the corners.
    const QRgb frame = window.pixel(540, 408);
    for (int x = 482; x < 678; ++x)
        ASSERT_EQ(window.pixel(x, 408), frame) << "column " << x;
    // Rules out a uniform row that is only the photograph's own top row: either that row varies,
    // or its colour differs from the frame colour.
    bool photoRowVaries = false;
    for (int x = 2; x < 198; ++x)
        photoRowVaries |= photo.pixel(x, 0) != photo.pixel(2, 0);
    EXPECT_TRUE(photoRowVaries || photo.pixel(60, 0) != frame);
}

} // namespace
