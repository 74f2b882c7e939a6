#include "memo.h"

#include "memoaccessible.h"

#include <QAccessible>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ms::toolkit {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setAcceptDrops(false);
    describeMemosForScreenReaders();
    // Qt may have asked for the control's interface while the base class was being built, and
    // kept Qt's own view of a plain text control: it is dropped, so that every later question
    // gets the memo's.
    QAccessibleInterface* asked = QAccessible::queryAccessibleInterface(this);
    if (asked && !dynamic_cast<MemoAccessible*>(asked)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(asked));
        QAccessible::queryAccessibleInterface(this);
    }
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void Memo::insertFromMimeData(const QMimeData* source) {
    // The plain text is inserted here, never handed to the base class: a selection or
    // clipboard that nobody owns arrives as data with no formats at all, which the base
    // class must not see.
    if (!canInsertFromMimeData(source) || isReadOnly())
        return;
    QString text = source->text();
    // The room left once the selection, which the paste replaces, is gone; a character made
    // of two code units is never cut in half.
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    qsizetype room = std::max<qsizetype>(0, kMaxLength - kept);
    if (text.size() > room) {
        if (room > 0 && text.at(room - 1).isHighSurrogate())
            --room;
        text.truncate(room);
    }
    if (!text.isEmpty())
        insertPlainText(text);
}

void Memo::mousePressEvent(QMouseEvent* event) {
    // A left press that does not extend the selection drops it first, so that the press
    // can never start a drag of the selected text.
    if (event->button() == Qt::LeftButton && event->modifiers() != Qt::ShiftModifier) {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            setTextCursor(cursor);
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

} // namespace ms::toolkit
