#include "classickeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <optional>

namespace ms::toolkit {

namespace {

/// Only plain keys count; with Shift, Ctrl or Alt the control's own handling goes on.
bool isPlainKey(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

std::optional<QAbstractSlider::SliderAction> scrollActionFor(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return std::nullopt;
    }
}

/// Hands the key presses a control receives to a function first; the function returns
/// whether it took the key, and the control sees only the keys it did not take. A key taken
/// and marked ignored goes on to the control's parents, as a key the control ignores does.
template <typename Control> class KeyPresses : public QObject {
public:
    using Handler = bool (*)(Control*, QKeyEvent*);
    KeyPresses(Control* control, Handler handler) : QObject(control), handler_(handler) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::KeyPress &&
               handler_(static_cast<Control*>(watched), static_cast<QKeyEvent*>(event));
    }

private:
    Handler handler_;
};

// Qt's scroll bar inverts its key controls so that its wheel scrolls as a scroll area's
// does; that turns Left and Right around, with or without Shift or Ctrl held. The keys are
// taken here, before the bar sees them, and the wheel stays as Qt has it. A classic scroll bar
// moves the same with Shift or Ctrl held as without; with Alt or Meta held it leaves the key
// to the window.
bool scrollBarKey(QScrollBar* bar, QKeyEvent* key) {
    const auto action = scrollActionFor(key->key());
    if (!action)
        return false;
    if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        // Ignored, the key goes on to the window, as keys the bar does not know do.
        key->ignore();
        return true;
    }
    bar->triggerAction(*action);
    return true;
}

// Qt presses a button by Return only in a dialog; a classic button takes it everywhere.
bool buttonKey(QPushButton* button, QKeyEvent* key) {
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !isPlainKey(key))
        return false;
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

// With no other control to go to, Qt hands Tab on to the memo, which types it over the
// selection. A classic memo leaves its text alone.
bool memoKey(QPlainTextEdit* memo, QKeyEvent* key) {
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Let Qt move the focus where there is another stop; take the key where not.
    for (QWidget* w = memo->nextInFocusChain(); w != memo; w = w->nextInFocusChain())
        if (w->window() == memo->window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return false;
    return true;
}

} // namespace

void giveClassicKeys(QPlainTextEdit* memo) {
    new KeyPresses<QPlainTextEdit>(memo, memoKey);
}

void giveClassicKeys(QScrollBar* bar) {
    new KeyPresses<QScrollBar>(bar, scrollBarKey);
}

void giveClassicKeys(QPushButton* button) {
    new KeyPresses<QPushButton>(button, buttonKey);
}

void hideSelectionWhenUnfocused(QWidget* textControl) {
    // Qt draws the selection of a control without focus, or in an inactive window, in the
    // inactive colours: there it takes the control's own background and text colours.
    QPalette p = textControl->palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight,
               p.brush(QPalette::Inactive, QPalette::Base));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText,
               p.brush(QPalette::Inactive, QPalette::Text));
    textControl->setPalette(p);
}

} // namespace ms::toolkit
