/*
 * Presents a memo to Qt's accessibility layer as one editable multi-line text with no children,
 * answering the text and editable-text interfaces directly from the memo's cursor and document.
 * Offsets are clamped to 0 .. characterCount() before they reach a cursor. lineAt turns an offset
 * into a wrapped line, and the three line-boundary queries build on it. Other boundaries go to the
 * base interface's default. The factory that gives Qt this description for each Memo is installed
 * once per process.
 */
#include "memoaccessible.h"

#include "memo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace ms::toolkit {

MemoAccessible::MemoAccessible(QPlainTextEdit* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

QPlainTextEdit* MemoAccessible::memo() const {
    return static_cast<QPlainTextEdit*>(widget());
}

// Qt asks for the text interfaces through this cast, and returning this object as each interface
// base sends those queries to the methods below.
void* MemoAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Read-only and editable are read from the memo at each query, so a change of its read-only flag
// shows at once.
QAccessible::State MemoAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.selectableText = true;
    s.readOnly = memo()->isReadOnly();
    s.editable = !memo()->isReadOnly();
    return s;
}

QString MemoAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return memo()->toPlainText();
    return QAccessibleWidget::text(t);
}

int MemoAccessible::clamp(int offset) const {
    return std::clamp(offset, 0, characterCount());
}

// A plain text edit has one cursor and so at most one selection, index 0; any other index, or no
// selection, reports 0..0.
void MemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = memo()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int MemoAccessible::selectionCount() const {
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void MemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

// The anchor goes to the start and the caret to the end, so setSelection(0, 10, 4) leaves the
// caret at 4 with 4..10 selected.
void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(clamp(startOffset));
    cursor.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

int MemoAccessible::cursorPosition() const {
    return memo()->textCursor().position();
}

void MemoAccessible::setCursorPosition(int position) {
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(clamp(position));
    memo()->setTextCursor(cursor);
}

// The end is kept at least the start, so text(5, 2) gives an empty string rather than a negative
// length.
QString MemoAccessible::text(int startOffset, int endOffset) const {
    const int start = clamp(startOffset);
    const int end = std::max(start, clamp(endOffset));
    return memo()->toPlainText().mid(start, end - start);
}

int MemoAccessible::characterCount() const {
    // The document counts one paragraph separator more than the text has line breaks.
    return memo()->document()->characterCount() - 1;
}

bool MemoAccessible::lineAt(int offset, int* start, int* end) const {
    if (offset < 0 || offset > characterCount())
        return false;
    QTextDocument* document = memo()->document();
    const QTextBlock block = document->findBlock(offset);
    if (!block.isValid())
        return false;
    // A block of a window not shown yet has no lines until its layout is asked for.
    document->documentLayout()->blockBoundingRect(block);
    const int inBlock = offset - block.position();
    // Where no wrapped line is found, the whole paragraph without its separator is used.
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    if (line.isValid()) {
        *start = block.position() + line.textStart();
        *end = *start + line.textLength();
    } else {
        *start = block.position();
        *end = block.position() + block.length() - 1;
    }
    // The last line of a paragraph ends with its line break.
    const bool lastLine = !line.isValid() || line.lineNumber() == block.layout()->lineCount() - 1;
    if (lastLine && block.next().isValid())
        *end = block.position() + block.length();
    return true;
}

QString MemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    int start = 0;
    int end = 0;
    if (!lineAt(offset, &start, &end))
        return {};
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

// The line before is the one holding the previous line's last character, just before this line's
// start. In "ab\ncd", offset 4 starts at 3, so the line of offset 2, 0..3, is returned; on the
// first line nothing comes before.
QString MemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    *startOffset = *endOffset = -1;
    int start = 0;
    int end = 0;
    if (!lineAt(offset, &start, &end) || start == 0)
        return {};
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

// The line after starts where this one ends; a line ending at characterCount() is the last. In
// "ab\ncd", offset 1 ends at 3 and gives 3..5.
QString MemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    *startOffset = *endOffset = -1;
    int start = 0;
    int end = 0;
    if (!lineAt(offset, &start, &end) || end >= characterCount())
        return {};
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

// The caret rectangle gives the top-left and height in viewport coordinates, which are mapped to
// the screen. The width is the character's advance in the memo's font, at least 1 so that a
// character with no advance still gets a box.
QRect MemoAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor cursor(memo()->document());
    cursor.setPosition(offset);
    const QRect caret = memo()->cursorRect(cursor);
    const QChar c = memo()->document()->characterAt(offset);
    const int width = std::max(1, QFontMetrics(memo()->font()).horizontalAdvance(c));
    return QRect(memo()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
}

// The point arrives in screen coordinates; outside the viewport it gives -1, inside it the nearest
// cursor position.
int MemoAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inViewport = memo()->viewport()->mapFromGlobal(point);
    if (!memo()->viewport()->rect().contains(inViewport))
        return -1;
    return memo()->cursorForPosition(inViewport).position();
}

void MemoAccessible::scrollToSubstring(int, int) {
    // A memo shows its whole text and never scrolls.
}

QString MemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One font and one colour for the whole text: no attributes worth a reader's time.
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > characterCount())
        *startOffset = *endOffset = -1;
    return {};
}

void MemoAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void MemoAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// A new cursor on the document is used, not the memo's own, and the range is clamped with its end
// kept at least its start; the insert replaces the selected range, and an empty text deletes it.
void MemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (memo()->isReadOnly())
        return;
    QTextCursor cursor(memo()->document());
    cursor.setPosition(clamp(startOffset));
    cursor.setPosition(std::max(clamp(startOffset), clamp(endOffset)), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

namespace {

// Returning null for anything that is not a Memo leaves the object to Qt's own description.
QAccessibleInterface* memoFactory(const QString&, QObject* object) {
    if (auto* memo = qobject_cast<Memo*>(object))
        return new MemoAccessible(memo);
    return nullptr;
}

} // namespace

// A function-local static is initialised only once, even with threads, so the factory is installed
// once however many memos are built.
void describeMemosForScreenReaders() {
    static const bool installed = [] {
        QAccessible::installFactory(memoFactory);
        return true;
    }();
    (void)installed;
}

} // namespace ms::toolkit
