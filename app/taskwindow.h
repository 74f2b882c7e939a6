#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TForm1;

/// The window "Aufgabe", in the look of the information windows: the task text, the fields for
/// the mass numbers and the element, the prediction before the run, and "Prüfen", "Auflösen"
/// and "Aufgabe beenden" with what they say below them. Built from its rows; every handler
/// hands the fields to the main window's task model and shows what it says. Without a task it
/// serves the prediction alone.
class TaskWindow : public QWidget {
    Q_OBJECT
public:
    explicit TaskWindow(TForm1* form);

    /// Shows the task as it now stands: its text, which answers it asks for, the buttons that
    /// serve it. The fields keep what was typed.
    void showTask();
    /// After a run: the prediction beside the measured line.
    void showRunEnd();
    /// The task text as it stands in the window, edited or not.
    QString taskText() const;

    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QGroupBox* GroupBox1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPlainTextEdit* Memo2;

    // Handlers.
    void Button1Click(); ///< "Eintragen": the prediction
    void Button2Click(); ///< "Prüfen"
    void Button3Click(); ///< "Auflösen"
    void Button4Click(); ///< "Aufgabe beenden"

private:
    void say(const QString& text);
    TForm1* form_;
};
