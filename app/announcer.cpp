#include "announcer.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace {

/// A notification: no control of its own, a child of the window that says it, with the
/// sentence as its name. Each sentence gets an object of its own, so that a screen reader
/// that keeps the names of the objects it has seen reads the new sentence.
class Notification final : public QAccessibleInterface {
public:
    Notification(QWidget* window, QString sentence)
        : window_(window), sentence_(std::move(sentence)) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? sentence_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString sentence_;
};

/// How many notifications stay readable after they were said. A screen reader reads a
/// notification's sentence when it comes to its event, which may be a good many events later
/// while keys repeat (Page Up held on the plate says a distance per column step): a
/// notification removed by then would be read as "Benachrichtigung" and nothing more.
constexpr std::size_t kKept = 64;

QString last;
std::deque<QAccessible::Id> shown;
std::function<void(QAccessibleEvent*)> observer;

} // namespace

namespace Announcer {

void say(QWidget* window, const QString& sentence) {
    last = sentence;
    if (!window)
        return;
    while (shown.size() >= kKept) {
        QAccessible::deleteAccessibleInterface(shown.front());
        shown.pop_front();
    }
    auto* notification = new Notification(window, sentence);
    shown.push_back(QAccessible::registerAccessibleInterface(notification));
    QAccessibleEvent event(notification, QAccessible::ObjectShow);
    send(&event);
}

void send(QAccessibleEvent* event) {
    if (observer)
        observer(event);
    QAccessible::updateAccessibility(event);
}

QString lastSaid() {
    return last;
}

void setObserver(std::function<void(QAccessibleEvent*)> newObserver) {
    observer = std::move(newObserver);
}

} // namespace Announcer
