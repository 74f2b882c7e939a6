// The memo's paste and mouse rules, driven by real Qt events: paste data without text
// inserts nothing and never crashes, text is pasted as plain text, and a press inside the
// selected text starts a new selection instead of a drag. A screen reader reads it as one
// text, line by line as it wraps, with no scroll bars of its own.

// Mouse events go through the window system layer, so Qt routes them as it routes a real
// mouse: a move with the button held goes to the control the button was pressed on.
#define QTEST_QPA_MOUSE_HANDLING

#include "apptest.h"

#include "classiccolours.h"
#include "controls.h"

#include <QAccessible>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

using namespace ms::toolkit;

namespace {

class MemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        memo = addMemo(window.get(), "Memo", {10, 10, 260, 120}, {false, clGray, clWindowText},
                       {QStringLiteral("Ein Ion fliegt durch das Filter"),
                        QStringLiteral("und trifft die Platte.")});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        memo->setFocus();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    /// The point of the viewport at which a character of the text lies.
    QPoint pointOf(int position) const {
        QTextCursor c(memo->document());
        c.setPosition(position);
        return memo->cursorRect(c).center();
    }

    std::unique_ptr<QWidget> window;
    QPlainTextEdit* memo = nullptr;
};

struct PasteCase {
    const char* name;
    std::function<QMimeData*()> data;
    const char* inserted; ///< the text the paste inserts at the start
};

class MemoPasteTest : public MemoTest, public ::testing::WithParamInterface<PasteCase> {};

} // namespace

TEST_P(MemoPasteTest, CtrlVInsertsOnlyText) {
    const QString before = memo->toPlainText();
    memo->moveCursor(QTextCursor::Start);
    QGuiApplication::clipboard()->setMimeData(GetParam().data());
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(GetParam().inserted) + before);
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, MemoPasteTest,
    ::testing::Values(PasteCase{"NoFormatsAtAll", [] { return new QMimeData; }, ""},
                      PasteCase{"EmptyText",
                                [] {
                                    auto* d = new QMimeData;
                                    d->setText(QString());
                                    return d;
                                },
                                ""},
                      PasteCase{"OnlyAPicture",
                                [] {
                                    auto* d = new QMimeData;
                                    d->setData(QStringLiteral("image/png"),
                                               QByteArray("\x89PNG", 4));
                                    return d;
                                },
                                ""},
                      PasteCase{"PlainText",
                                [] {
                                    auto* d = new QMimeData;
                                    d->setText(QStringLiteral("200 "));
                                    return d;
                                },
                                "200 "},
                      PasteCase{"RichTextComesInPlain",
                                [] {
                                    auto* d = new QMimeData;
                                    d->setHtml(QStringLiteral("<b>fett</b>"));
                                    d->setText(QStringLiteral("fett"));
                                    return d;
                                },
                                "fett"}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

TEST_F(MemoTest, APressInsideTheSelectionStartsANewSelectionNotADrag) {
    memo->selectAll();
    bool dragStarted = false;
    // Should a drag start, its event loop runs this; cancelling it ends the test's wait.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!memo->findChildren<QDrag*>().isEmpty()) {
            dragStarted = true;
            QDrag::cancel();
        }
    });
    watch.start(10);
    const QString before = memo->toPlainText();
    QWidget* viewport = memo->viewport();
    const QPoint from = pointOf(4);
    const QPoint to = pointOf(40);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(viewport, from + (to - from) * i / 10);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QTest::qWait(50);
    EXPECT_FALSE(dragStarted);
    EXPECT_EQ(memo->toPlainText(), before);
    const QTextCursor c = memo->textCursor();
    EXPECT_EQ(c.selectionStart(), 4);
    EXPECT_EQ(c.selectionEnd(), 40);
}

TEST_F(MemoTest, ShiftPressStillExtendsTheSelection) {
    QTextCursor c = memo->textCursor();
    c.setPosition(2);
    c.setPosition(6, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, pointOf(20));
    EXPECT_EQ(memo->textCursor().selectionStart(), 2);
    EXPECT_EQ(memo->textCursor().selectionEnd(), 20);
}

TEST_F(MemoTest, TakesNoDrops) {
    EXPECT_FALSE(memo->acceptDrops());
    EXPECT_FALSE(memo->viewport()->acceptDrops());
}

namespace {

struct LargePasteCase {
    const char* name;
    /// Characters in the memo before the paste, all of them selected or none.
    int before;
    bool selected;
    QString pasted;
    /// The memo's text afterwards.
    int length;
};

class MemoLargePasteTest : public MemoTest, public ::testing::WithParamInterface<LargePasteCase> {};

} // namespace

TEST_P(MemoLargePasteTest, FillsTheMemoToItsLimitAndNoFurther) {
    const LargePasteCase& c = GetParam();
    memo->setPlainText(QString(c.before, QLatin1Char('a')));
    memo->moveCursor(QTextCursor::End);
    if (c.selected)
        memo->selectAll();
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    const QString text = memo->toPlainText();
    ASSERT_EQ(text.size(), c.length);
    const int kept = c.selected ? 0 : c.before;
    EXPECT_EQ(text.left(kept), QString(kept, QLatin1Char('a')));
    EXPECT_EQ(text.mid(kept), c.pasted.left(c.length - kept));
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, MemoLargePasteTest,
    ::testing::Values(
        LargePasteCase{"FiveMegabytesIntoAnEmptyMemo", 0, false,
                       QString(5'000'000, QLatin1Char('x')), 32767},
        LargePasteCase{"FiveMegabytesAfterText", 100, false, QString(5'000'000, QLatin1Char('x')),
                       32767},
        LargePasteCase{"ReplacingTheWholeText", 32767, true, QString(40'000, QLatin1Char('x')),
                       32767},
        LargePasteCase{"IntoAFullMemo", 32767, false, QStringLiteral("x"), 32767},
        LargePasteCase{"AnOrdinaryTextWhole", 100, false, QStringLiteral("200 Ionen"), 109},
        // A character outside the BMP whose second half would lie beyond the limit stays out.
        LargePasteCase{"NeverHalfACharacter", 32766, false, QString::fromUtf8("\xF0\x9F\x98\x80"),
                       32766}),
    [](const ::testing::TestParamInfo<LargePasteCase>& info) { return info.param.name; });

namespace {

/// The memo as a screen reader sees it, with a paragraph long enough to wrap.
class MemoReaderTest : public MemoTest {
protected:
    void SetUp() override {
        MemoTest::SetUp();
        memo->setPlainText(QStringLiteral("Ein Ion fliegt durch das Filter, beschreibt im Feld "
                                          "B2 einen Halbkreis und trifft die Photoplatte.\n"
                                          "Zweiter Absatz."));
        memo->setAccessibleName(QStringLiteral("Versuchstext"));
        iface = QAccessible::queryAccessibleInterface(memo);
        ASSERT_NE(iface, nullptr);
        text = iface->textInterface();
        ASSERT_NE(text, nullptr);
    }

    QAccessibleInterface* iface = nullptr;
    QAccessibleTextInterface* text = nullptr;
};

} // namespace

TEST_F(MemoReaderTest, IsOneTextWithNoScrollBarsOrOtherParts) {
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().multiLine);
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_EQ(iface->childCount(), 0);
    EXPECT_EQ(iface->child(0), nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), "Versuchstext");
    EXPECT_EQ(iface->text(QAccessible::Value), memo->toPlainText());
    EXPECT_EQ(text->characterCount(), memo->toPlainText().size());
    EXPECT_EQ(text->text(0, 7), "Ein Ion");
    // Offsets beyond the text are limited to it.
    EXPECT_EQ(text->text(-5, 3), "Ein");
    EXPECT_EQ(text->text(text->characterCount() - 1, 10'000), ".");
    ASSERT_NE(iface->parent(), nullptr);
    EXPECT_GE(iface->parent()->indexOfChild(iface), 0);
}

TEST_F(MemoReaderTest, LinesAreTheLinesTheMemoShows) {
    // Walking line by line from the start gives back the whole text, each line a row of its
    // own on the screen.
    QString joined;
    QList<int> tops;
    int start = 0;
    int end = 0;
    QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    while (start >= 0 && !line.isEmpty()) {
        EXPECT_EQ(start, joined.size());
        EXPECT_EQ(line, text->text(start, end));
        joined += line;
        tops << text->characterRect(start).top();
        line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
    }
    EXPECT_EQ(joined, memo->toPlainText());
    ASSERT_GT(tops.size(), 2) << "the first paragraph wraps";
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_GT(tops[i], tops[i - 1]);

    // The second paragraph is its own line, and the line before it ends the first paragraph.
    const int second = memo->toPlainText().indexOf(QStringLiteral("Zweiter"));
    EXPECT_EQ(text->textAtOffset(second + 3, QAccessible::LineBoundary, &start, &end),
              "Zweiter Absatz.");
    EXPECT_EQ(start, second);
    EXPECT_TRUE(text->textBeforeOffset(second, QAccessible::LineBoundary, &start, &end)
                    .endsWith(QStringLiteral("Photoplatte.\n")));
    EXPECT_EQ(end, second);
    // The end of the text still has its line; past it there is none.
    EXPECT_EQ(text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end),
              "Zweiter Absatz.");
    EXPECT_EQ(
        text->textAtOffset(text->characterCount() + 1, QAccessible::LineBoundary, &start, &end),
        QString());
    // Words come from Qt's own rules.
    EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end).trimmed(), "Ion");
}

TEST_F(MemoReaderTest, CaretSelectionAndPlacesFollowTheMemo) {
    text->setCursorPosition(8);
    EXPECT_EQ(memo->textCursor().position(), 8);
    EXPECT_EQ(text->cursorPosition(), 8);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setSelection(0, 4, 7);
    EXPECT_EQ(memo->textCursor().selectedText(), "Ion");
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 7));
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    // A character's place on the screen leads back to it.
    const QRect r = text->characterRect(4);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_TRUE(memo->viewport()->rect().contains(memo->viewport()->mapFromGlobal(r.center())));
    EXPECT_EQ(text->offsetAtPoint(r.center()), 4);
    EXPECT_EQ(text->offsetAtPoint(memo->mapToGlobal(QPoint(-5, -5))), -1);
    EXPECT_EQ(text->characterRect(-1), QRect());
}

TEST_F(MemoReaderTest, EditsByAScreenReaderChangeOnlyAnEditableMemo) {
    QAccessibleEditableTextInterface* edit = iface->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->replaceText(4, 7, QStringLiteral("Teilchen"));
    EXPECT_TRUE(memo->toPlainText().startsWith("Ein Teilchen fliegt"));
    edit->deleteText(3, 12);
    EXPECT_TRUE(memo->toPlainText().startsWith("Ein fliegt"));
    edit->insertText(-3, QStringLiteral(">"));
    EXPECT_TRUE(memo->toPlainText().startsWith(">Ein"));
    memo->setReadOnly(true);
    EXPECT_TRUE(iface->state().readOnly);
    const QString before = memo->toPlainText();
    edit->insertText(0, QStringLiteral("x"));
    edit->deleteText(0, 100);
    EXPECT_EQ(memo->toPlainText(), before);
}
