#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;

/// The news a text field sends a screen reader while an ion run goes on, held back and told
/// once the run has ended: one change per field, from the text it had when the run first
/// changed it to the text it has last.
///
/// A run rewrites the ion number 200 times and a count for every counted ion. Every rewrite
/// reaches the screen reader as two or three events (text removed, text inserted, caret
/// moved), some 700 in a run of one second or two. Orca 43 drops the news that a notification
/// appeared while more than 100 events wait in its queue, so the run's end was never spoken;
/// it also answered keys late during a run. A field that has the keyboard focus still tells
/// every change at once, since its user listens to it.
class FieldNewsDuringRun {
public:
    using Forward = std::function<void(QAccessibleEvent*)>;

    /// `runGoing` says whether a run goes on; `forward` hands an event on to the screen reader.
    FieldNewsDuringRun(std::function<bool()> runGoing, Forward forward);

    /// Takes an event on its way to the screen reader: a text field's news during a run is
    /// held back, everything else is handed on (after any news held back for the same field).
    void offer(QAccessibleEvent* event);

    /// Hands on what was held back: for every field whose text changed, one event that says
    /// the change.
    void flush();

    /// Makes `news` see every event Qt hands to a screen reader. Qt asks for it only while a
    /// screen reader listens.
    static void install(FieldNewsDuringRun* news);

    /// Hands an event on to the screen reader as Qt would without any FieldNewsDuringRun: to a
    /// handler installed before install(), or else to the platform's accessibility bridge.
    static void toScreenReader(QAccessibleEvent* event);

private:
    struct Held {
        QPointer<QLineEdit> field;
        QString before;
        QString after;
    };

    void flush(Held& held);

    std::function<bool()> runGoing_;
    Forward forward_;
    std::vector<Held> held_;
};
