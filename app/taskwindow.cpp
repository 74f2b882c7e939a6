/*
 * Runs the task window: the constructor builds the controls from their rows, binds the members by
 * name, gives them their accessible texts from the catalog and wires buttons and Return keys to
 * the four handlers. Each handler reads the fields and hands them to the main window's task model.
 * It adds what the task needs from the main window: B2 from its scroll bar, the chosen substance,
 * or the session's record. It then writes the model's answer into Memo2 through say. showTask sets
 * which fields and buttons are enabled from the task's state. showRunEnd answers the main window's
 * runEnded signal.
 */
#include "taskwindow.h"

#include "buildfromrows.h"
#include "unit1.h"

#include "catalogtext.h"
#include "errorguard.h"
#include "lessonflow.h"
#include "platform.h"
#include "taskwindowrows.h"
#include "texts/taskwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ms::toolkit::catalogText;
namespace texts = ms::texts::taskwindow;

TaskWindow::TaskWindow(TForm1* form) : QWidget(nullptr), form_(form) {
    // Every member below is bound to the control built under its name before anything further down
    // uses it.
    const BuiltControls built = buildFromRows(this, ms::presentation::kTaskWindowRows);
    built.take(Memo1, "Memo1");
    built.take(Label1, "Label1");
    built.take(Label2, "Label2");
    built.take(Edit1, "Edit1");
    built.take(Edit2, "Edit2");
    built.take(GroupBox1, "GroupBox1");
    built.take(Label3, "Label3");
    built.take(Label4, "Label4");
    built.take(Edit3, "Edit3");
    built.take(Edit4, "Edit4");
    built.take(Button1, "Button1");
    built.take(Button2, "Button2");
    built.take(Button3, "Button3");
    built.take(Button4, "Button4");
    built.take(Memo2, "Memo2");
    // What the check says is read, not typed; the labels take a click to their fields.
    Memo2->setReadOnly(true);
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    Label4->setBuddy(Edit4);
    // Accessible texts come from the same rows. A row whose control is not found, or whose text
    // key is empty, leaves that control as it was built.
    for (const ms::presentation::ControlRow& row : ms::presentation::kTaskWindowRows.controls)
        if (auto* w = findChild<QWidget*>(
                QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())))) {
            if (!row.accessibleName.empty())
                w->setAccessibleName(catalogText(row.accessibleName));
            if (!row.accessibleDescription.empty())
                w->setAccessibleDescription(catalogText(row.accessibleDescription));
        }
    // Each button reaches its handler through a member pointer. The lambda captures a copy of the
    // pointer, since this array ends with the constructor while the connections outlive it.
    const std::pair<QPushButton*, void (TaskWindow::*)()> clicks[] = {
        {Button1, &TaskWindow::Button1Click},
        {Button2, &TaskWindow::Button2Click},
        {Button3, &TaskWindow::Button3Click},
        {Button4, &TaskWindow::Button4Click},
    };
    for (const auto& [button, handler] : clicks) {
        // Return in a field presses the button the field belongs to, as in a dialog.
        ms::toolkit::connectGuarded(button, &QPushButton::clicked, this,
                                    [this, h = handler] { (this->*h)(); });
    }
    for (QLineEdit* field : {Edit3, Edit4})
        ms::toolkit::connectGuarded(field, &QLineEdit::returnPressed, this,
                                    [this] { Button1Click(); });
    for (QLineEdit* field : {Edit1, Edit2})
        ms::toolkit::connectGuarded(field, &QLineEdit::returnPressed, this,
                                    [this] { Button2Click(); });
    // Every end of a main-window run, whether complete, cancelled or by closing, reaches
    // showRunEnd. It is wrapped in guarded as the other handlers are wrapped through
    // connectGuarded.
    connect(form_, &TForm1::runEnded, this,
            [this] { ms::toolkit::guarded([this] { showRunEnd(); }); });
    // Called last, so the first state shown matches the model's task once every control is bound.
    showTask();
}

void TaskWindow::showTask() {
    const ms::presentation::TaskModel& task = form_->model().task;
    const QString text = catalogText(task.text());
    // Rewriting only on a difference keeps the cursor and scroll position when showTask runs again
    // for the same task.
    if (Memo1->toPlainText() != text)
        Memo1->setPlainText(text);
    const ms::presentation::TaskWindowState state = ms::presentation::taskWindowState(task);
    // Each label is enabled and disabled with its field, so a disabled field never sits under an
    // active label.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1)})
        w->setEnabled(state.asksMassNumbers);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit2)})
        w->setEnabled(state.asksElement);
    Button2->setEnabled(state.canCheck);
    Button3->setEnabled(state.canSolve);
    Button4->setEnabled(state.canLeave);
}

QString TaskWindow::taskText() const {
    return Memo1->toPlainText();
}

void TaskWindow::say(const QString& text) {
    Memo2->setPlainText(text);
}

void TaskWindow::Button1Click() {
    // The prediction uses B2 as the scroll bar stands now and the substance chosen now. It does
    // not test for an active task, so it serves without a task too.
    const int b2 = form_->ScrollBar1->value();
    say(QString::fromStdString(form_->model().task.predict(
        Edit3->text().toStdString(), Edit4->text().toStdString(), form_->chosenSubstance(), b2,
        ms::toolkit::decimalSeparator())));
}

void TaskWindow::Button2Click() {
    const ms::presentation::TaskModel& task = form_->model().task;
    // Without an active task nothing is checked and Memo2 keeps what it says. task.sample() is
    // dereferenced only after this test.
    if (!task.active())
        return;
    const ms::presentation::CheckResult result =
        task.check(Edit1->text().toStdString(), Edit2->text().toStdString(),
                   form_->session().record(*task.sample()), ms::toolkit::decimalSeparator());
    QStringList lines;
    for (const std::string& line : result.lines)
        lines << QString::fromStdString(line);
    say(lines.join(QLatin1Char('\n')));
}

void TaskWindow::Button3Click() {
    if (!form_->model().task.active())
        return;
    // The solution is read before endTask changes the task, and it is shown after showTask has
    // updated the controls.
    const QString solution = QString::fromStdString(form_->model().task.solution());
    form_->endTask(true);
    showTask();
    say(solution);
}

void TaskWindow::Button4Click() {
    // Unlike Button3Click, there is no test for an active task, so this runs endTask(false) even
    // when none is going on.
    form_->endTask(false);
    showTask();
    say(catalogText(texts::kNoAnswerYet));
}

void TaskWindow::showRunEnd() {
    const std::string compared = form_->model().task.comparePrediction(
        form_->session().record(form_->model().run.substance()), ms::toolkit::decimalSeparator());
    // An empty comparison leaves Memo2 as it stands rather than clearing it.
    if (!compared.empty())
        say(QString::fromStdString(compared));
}
