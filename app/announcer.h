#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;

/// Says a German sentence to a screen reader at once, wherever the focus is, without moving
/// it: the sentence appears as a notification of the window, which a screen reader speaks when
/// it shows ("Benachrichtigung gemessene Masse 20,0 u"). Qt 6.4 hands the new text of a name
/// or description change to AT-SPI as the object rather than as the text, and Orca 43 then
/// says nothing; a notification that shows is spoken as it is.
namespace Announcer {

/// Says `sentence` as a notification of `window`: one small object and one event, which Qt
/// drops while no screen reader listens.
void say(QWidget* window, const QString& sentence);

/// Hands `event` to Qt for a screen reader, as say() hands its notification: the observer sees
/// it first.
void send(QAccessibleEvent* event);

/// The sentence said last, empty before the first one.
QString lastSaid();

/// Receives every event that say() and send() hand to Qt, before Qt hands it on to a screen reader
/// (which it does only while one listens). For tests, which have no screen reader; an empty
/// function removes it.
void setObserver(std::function<void(QAccessibleEvent*)> observer);

} // namespace Announcer
