#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;

namespace ms::toolkit {

/// A memo as a screen reader sees it: one multi-line text with its name, its caret, its
/// selection and its lines as the memo wraps them, and no parts of its own. Qt's own view of a
/// multi-line text control also lists the viewport and the two scroll bar holders that every
/// scrolling control has; a memo never shows a scroll bar, so a screen reader would meet
/// nameless scroll bars that cannot be seen or used.
///
/// Offsets count UTF-16 code units of the memo's plain text, a line break as one, as the
/// memo's document counts its positions.
class MemoAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(QPlainTextEdit* memo);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The editable text interface: a read-only memo changes nothing.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QPlainTextEdit* memo() const;
    /// `offset` limited to 0 .. characterCount().
    int clamp(int offset) const;
    /// The wrapped line that holds the character at `offset`, as [start, end) with the
    /// paragraph's line break at the end of its last line; false for an offset past the text.
    bool lineAt(int offset, int* start, int* end) const;
};

/// Has every memo described by MemoAccessible from now on. Called by the memo itself.
void describeMemosForScreenReaders();

} // namespace ms::toolkit
