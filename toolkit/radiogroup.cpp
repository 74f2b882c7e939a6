#include "radiogroup.h"

#include "classiccolours.h"

#include "radiogroupitems.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace ms::toolkit {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int selected,
                       QWidget* parent)
    : QGroupBox(caption, parent) {
    buttons_.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        button->setChecked(i == selected);
        button->installEventFilter(this);
        // The dot of a disabled item is drawn in the disabled text colour: the classic grey,
        // which stays plainly visible on the silver circle.
        QPalette p = button->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, clGray);
        button->setPalette(p);
    }
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) {
            tabToSelection();
            emit clicked();
        }
    });
    tabToSelection();
    layoutItems();
}

// Tab enters the group at its selected item only; the arrow keys move between the items.
void RadioGroup::tabToSelection() {
    for (QAbstractButton* b : buttons_.buttons()) {
        const Qt::FocusPolicy policy = b->focusPolicy();
        b->setFocusPolicy(b->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                         : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = buttons_.button(index))
        button->setChecked(true);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int from = buttons_.id(static_cast<QAbstractButton*>(watched));
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        selectByArrow(from, -1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        selectByArrow(from, +1);
        return true;
    default:
        return false;
    }
}

// Qt moves between radio items by their places on the screen, stopping at the ends and
// ignoring Left and Right in a column; a classic group goes round in item order.
void RadioGroup::selectByArrow(int from, int step) {
    const int n = count();
    if (n == 0 || from < 0)
        return;
    QAbstractButton* next = buttons_.button(((from + step) % n + n) % n);
    next->setFocus(Qt::OtherFocusReason);
    next->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void RadioGroup::layoutItems() {
    const auto list = buttons_.buttons();
    if (list.isEmpty())
        return;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        QAbstractButton* b = buttons_.button(i);
        const int h = b->sizeHint().height();
        b->setGeometry(
            8, ms::presentation::radioItemTop(height(), fontMetrics().height(), h, count, i),
            width() - 12, h);
    }
}

} // namespace ms::toolkit
