#pragma once

#include <QPlainTextEdit>
#include <QWidget>

/// The window "Info Ionenquelle": the five elements of the simulation with their isotopes.
/// It only shows its text; what the user types into it stays until the program ends.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
};

extern TForm3* Form3;
