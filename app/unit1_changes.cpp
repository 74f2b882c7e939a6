// Shows what a handler of the main window's model changed, control by control.

#include "unit1.h"

#include "builtinpictures.h"
#include "errorguard.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

/// `text` in `field`. An empty text clears the field, as the mass fields are cleared; a text
/// that must not be repeated is written only where the field shows another.
void showText(QLineEdit* field, const ms::presentation::ControlChange& change) {
    const QString text = QString::fromStdString(change.text);
    if (text.isEmpty())
        field->clear();
    else if (!change.unlessShown || field->text() != text)
        field->setText(text);
}

} // namespace

void TForm1::showChanges(const ms::presentation::MainWindowChanges& changes) {
    using Kind = ms::presentation::ControlChange::Kind;
    for (const ms::presentation::ControlChange& c : changes.changes) {
        QWidget* control = controls_.widget(c.control);
        if (!control)
            continue;
        switch (c.kind) {
        case Kind::Text:
            if (auto* field = qobject_cast<QLineEdit*>(control))
                showText(field, c);
            break;
        case Kind::Visible:
            control->setVisible(c.value != 0);
            break;
        case Kind::Enabled:
            control->setEnabled(c.value != 0);
            break;
        case Kind::Position:
            // The scroll bar's own change handler finds B2 as the model has it already.
            if (auto* bar = qobject_cast<QScrollBar*>(control))
                bar->setValue(c.value);
            break;
        case Kind::Left:
            control->move(c.value, control->y());
            break;
        case Kind::Selected:
            // The group's own click handler finds the item chosen already.
            if (auto* group = qobject_cast<ms::toolkit::RadioGroup*>(control);
                group && group->itemIndex() != c.value)
                group->setItemIndex(c.value);
            break;
        case Kind::Picture:
            // A picture drawn on repaints itself; one shown afresh is loaded here.
            if (auto* image = qobject_cast<ms::toolkit::ImageControl*>(control);
                image && !c.text.empty())
                image->setPicture(builtin::picture(c.text));
            break;
        case Kind::Mark:
            if (auto* image = qobject_cast<ms::toolkit::ImageControl*>(control))
                image->setMarkColumn(c.value);
            break;
        }
    }
    if (changes.error)
        ms::toolkit::reportError(QString::fromStdString(*changes.error));
}
