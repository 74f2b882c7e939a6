/*
 * Holds back a text field's accessibility news while a run goes on and tells it afterwards as one
 * change per field. install() puts offerToInstalled() ahead of Qt's update handler and keeps the
 * earlier handler for toScreenReader(). offer() records a field's text before its first change and
 * after its last, or else hands the event on once any held change of that field has been told.
 * flush() tells every held change.
 */
#include "fieldnews.h"

#include <QAccessibleEvent>
#include <QLineEdit>

#include <algorithm>

FieldNewsDuringRun::FieldNewsDuringRun(std::function<bool()> runGoing, Forward forward)
    : runGoing_(std::move(runGoing)), forward_(std::move(forward)) {}

namespace {

// Caret moves count as news here, so during a run they are dropped along with the text changes.
bool isTextNews(QAccessible::Event type) {
    return type == QAccessible::TextUpdated || type == QAccessible::TextInserted ||
           type == QAccessible::TextRemoved || type == QAccessible::TextCaretMoved;
}

/// The field's text before the change that `event` tells: its text now with the inserted part
/// put back as it was.
QString textBefore(const QLineEdit& field, QAccessibleEvent* event) {
    QString text = field.text();
    int position = 0;
    QString removed;
    QString inserted;
    switch (event->type()) {
    case QAccessible::TextUpdated: {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        position = update->changePosition();
        removed = update->textRemoved();
        inserted = update->textInserted();
        break;
    }
    case QAccessible::TextInserted: {
        auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
        position = insert->changePosition();
        inserted = insert->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
        position = remove->changePosition();
        removed = remove->textRemoved();
        break;
    }
    default:
        return text;
    }
    // The position is kept inside the current text, so replace() never starts past its end.
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    // The inserted part is swapped back for the removed part. With "abXd" now, "X" inserted and
    // "c" removed at 2, the result is "abcd".
    return text.replace(position, inserted.size(), removed);
}

} // namespace

void FieldNewsDuringRun::offer(QAccessibleEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(event->object());
    // The held entry is looked up once for both branches; an event with no line edit matches no
    // entry.
    const auto held = std::find_if(held_.begin(), held_.end(),
                                   [field](const Held& h) { return field && h.field == field; });
    if (field && isTextNews(event->type()) && !field->hasFocus() && runGoing_()) {
        // The caret of a field nobody edits says nothing; a text change is kept as the field's
        // text before the first change and after the last.
        if (event->type() == QAccessible::TextCaretMoved)
            return;
        // Only the first change records the text before it; every later change updates only the
        // text after.
        if (held == held_.end())
            held_.push_back({field, textBefore(*field, event), field->text()});
        else
            held->after = field->text();
        return;
    }
    // Any other news of a held field, such as a change once it has the focus or once the run has
    // ended, first tells the held change, so the order is kept.
    if (held != held_.end()) {
        flush(*held);
        held_.erase(held);
    }
    forward_(event);
}

void FieldNewsDuringRun::flush(Held& held) {
    // A field that is gone, or one whose text came back to where it began (for example "12" to
    // "13" to "12"), says nothing.
    if (!held.field || held.before == held.after)
        return;
    // The event replaces the whole old text from position 0 with the new one, and the caret is
    // placed at its end.
    QAccessibleTextUpdateEvent change(held.field.data(), 0, held.before, held.after);
    change.setCursorPosition(static_cast<int>(held.after.size()));
    forward_(&change);
}

void FieldNewsDuringRun::flush() {
    std::vector<Held> held;
    // held_ is already empty while the held changes are handed on.
    held.swap(held_);
    for (Held& h : held)
        flush(h);
}

namespace {

FieldNewsDuringRun* installed = nullptr;
QAccessible::UpdateHandler qtsHandler = nullptr;

void offerToInstalled(QAccessibleEvent* event) {
    installed->offer(event);
}

} // namespace

void FieldNewsDuringRun::install(FieldNewsDuringRun* news) {
    // Only the first install() chains onto Qt's handler; later calls just swap the instance, so
    // qtsHandler never becomes offerToInstalled itself.
    if (!installed)
        qtsHandler = QAccessible::installUpdateHandler(offerToInstalled);
    installed = news;
}

void FieldNewsDuringRun::toScreenReader(QAccessibleEvent* event) {
    if (qtsHandler) {
        qtsHandler(event);
        return;
    }
    // Qt hands an event to the bridge when no handler is installed: none is, for this one.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(offerToInstalled);
}
