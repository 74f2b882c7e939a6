#pragma once

#include "taskwindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMenu;
class QPrinter;
class QWidget;
class TForm1;

/// The lesson's entries of the results menu: "Unbekannte Probe", "Vorhersage vor dem Lauf …",
/// "Aufgabe öffnen …", "Aufgabe speichern …" and "Messprotokoll drucken …". Each runs under
/// the error guard; a file that cannot be read or written is reported and changes nothing.
class LessonActions : public QObject {
    Q_OBJECT
public:
    /// Asks for a file: parent, caption, suggested file, file filter; empty: cancelled.
    using FileAsker = std::function<QString(QWidget* parent, const QString& caption,
                                            const QString& suggested, const QString& filter)>;
    /// Sets up the printer in the print dialog; false: cancelled.
    using PrintAsker = std::function<bool(QWidget* parent, QPrinter& printer)>;

    /// Adds the entries to `menu`.
    LessonActions(TForm1* form, QMenu* menu, QObject* parent);
    ~LessonActions() override;

    /// Replace the dialogs; each returns the one it replaces, an empty function brings back
    /// the standard one.
    static FileAsker setOpenFileAsker(FileAsker asker);
    static FileAsker setSaveFileAsker(FileAsker asker);
    static PrintAsker setPrintAsker(PrintAsker asker);

    /// "Unbekannte Probe": a task with a sample the program chooses, hidden.
    void unknownSample();
    /// "Vorhersage vor dem Lauf …": shows the task window.
    void showTaskWindow();
    /// "Aufgabe öffnen …": reads a task file; a file it cannot take is reported.
    void openTask();
    /// "Aufgabe speichern …": the task that runs (with the task window's text), or else a task
    /// with the chosen substance hidden and a new seed.
    void saveTask();
    /// "Messprotokoll drucken …": the print dialog, then one A4 page; printed to a PDF file,
    /// the file is written by ms::writeFileVerified.
    void printProtocol();

    /// The task window, once shown.
    TaskWindow* taskWindow() const { return taskWindow_; }

private:
    TForm1* form_;
    QPointer<TaskWindow> taskWindow_;
};
