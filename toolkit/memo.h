#pragma once

#include <QPlainTextEdit>

namespace ms::toolkit {

/// A multi-line text control as a classic memo behaves: it pastes text only and takes part
/// in no drag and drop. A press inside the selected text places the caret there and starts
/// a new selection, as in a classic edit control, instead of dragging the text away; paste
/// data without text (an empty selection or clipboard) inserts nothing.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ms::toolkit
