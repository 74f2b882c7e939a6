#include "memo.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

namespace ms::toolkit {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setAcceptDrops(false);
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
    const QString text = source->text();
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
