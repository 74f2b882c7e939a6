#pragma once

#include <QPlainTextEdit>

namespace ms::toolkit {

/// A multi-line text control as a classic memo behaves: it pastes text only and takes part
/// in no drag and drop. A press inside the selected text places the caret there and starts
/// a new selection, as in a classic edit control, instead of dragging the text away; paste
/// data without text (an empty selection or clipboard) inserts nothing.
/// A paste takes the memo to at most kMaxLength characters, as a classic edit control's text
/// limit does: what does not fit is left out, so that a paste of megabytes cannot make every
/// later key wait for the layout of one enormous paragraph. Texts set by the program are not
/// limited. A screen reader reads it as one text with its lines, and finds none of the scroll
/// bars it never shows (MemoAccessible).
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    /// The most characters (UTF-16 code units) a paste fills the memo to: the text limit of a
    /// single-line field (QLineEdit::maxLength), far above every text the windows show.
    static constexpr int kMaxLength = 32767;

    explicit Memo(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ms::toolkit
