#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

/// The window "KALMIROX": the collection of simulation programs this one belongs to, and
/// the address of its site (plain text, not a link).
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QLineEdit* Edit1;
};

extern TForm5* Form5;
