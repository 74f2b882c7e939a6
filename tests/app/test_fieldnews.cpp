// The news of text fields during a run, as a screen reader receives it: held back while a run
// goes on and the field has no focus, told once afterwards as one change per field, in order
// with everything else.

#include "fieldnews.h"

#include <QAccessibleEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

/// One event as it reached the screen reader.
struct Told {
    // The event's kind and the object it concerns; removed and inserted are filled only for
    // TextUpdated events, so every other event compares with both texts empty.
    QAccessible::Event type;
    QObject* object;
    QString removed;
    QString inserted;
    // The defaulted comparison checks all four members, so comparing vectors of Told checks kind,
    // object and both texts of each event, in order.
    bool operator==(const Told&) const = default;
};

// Lets gtest print a Told in failure messages; an event with no object prints "-" in place of the
// name.
void PrintTo(const Told& t, std::ostream* out) {
    *out << "{" << t.type << ", " << (t.object ? t.object->objectName().toStdString() : "-")
         << ", \"" << t.removed.toStdString() << "\" -> \"" << t.inserted.toStdString() << "\"}";
}

class FieldNews : public ::testing::Test {
protected:
    // Every fixture has a window with two line edits, "count" and "other", and a push button, all
    // owned by the window as Qt children, so destroying the window destroys them.
    void SetUp() override {
        window = std::make_unique<QWidget>();
        count = new QLineEdit(QStringLiteral("0"), window.get());
        count->setObjectName(QStringLiteral("count"));
        other = new QLineEdit(QStringLiteral("-"), window.get());
        other->setObjectName(QStringLiteral("other"));
        button = new QPushButton(QStringLiteral("start"), window.get());
        button->setObjectName(QStringLiteral("button"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The button takes the focus, so neither field has it at the start; a held-back field
        // during a run is one without focus, and only AFieldWithTheFocusIsHeardDuringARun moves
        // the focus to a field.
        button->setFocus();
    }

    /// Writes `text` into `field` and offers the event Qt makes of it.
    void write(QLineEdit* field, const QString& text) {
        // The old text is read before setText so the right event can be chosen: an empty field
        // gets an insert event, any other field an update from old to new text, and then a caret
        // event at the end of the new text, e.g. position 2 after writing "12".
        const QString old = field->text();
        field->setText(text);
        if (old.isEmpty()) {
            QAccessibleTextInsertEvent event(field, 0, text);
            news.offer(&event);
        } else {
            QAccessibleTextUpdateEvent event(field, 0, old, text);
            news.offer(&event);
        }
        QAccessibleTextCursorEvent caret(field, static_cast<int>(text.size()));
        news.offer(&caret);
    }

    void offer(QObject* object, QAccessible::Event type) {
        QAccessibleEvent event(object, type);
        news.offer(&event);
    }

    static Told update(QObject* field, const char* removed, const char* inserted) {
        return {QAccessible::TextUpdated, field, QString::fromUtf8(removed),
                QString::fromUtf8(inserted)};
    }

    // Read through the first callable each time the news object asks whether a run goes on; tests
    // set it before writing.
    bool running = false;
    std::vector<Told> told;
    FieldNewsDuringRun news{[this] { return running; },
                            [this](QAccessibleEvent* event) {
                                // Each event passed on is recorded; the static_cast is sound only
                                // because the type was checked to be TextUpdated just above.
                                Told t{event->type(), event->object(), {}, {}};
                                if (event->type() == QAccessible::TextUpdated) {
                                    auto* u = static_cast<QAccessibleTextUpdateEvent*>(event);
                                    t.removed = u->textRemoved();
                                    t.inserted = u->textInserted();
                                }
                                told.push_back(t);
                            }};
    std::unique_ptr<QWidget> window;
    QLineEdit* count = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* button = nullptr;
};

// With running false both events of the write, the update from "0" to "1" and the caret move,
// arrive at once.
TEST_F(FieldNews, WithoutARunEveryEventGoesOnAtOnce) {
    write(count, QStringLiteral("1"));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], update(count, "0", "1"));
    EXPECT_EQ(told[1].type, QAccessible::TextCaretMoved);
}

// During the run four writes to count and one to other are all held back, and only the focus event
// arrives; the flush then tells one update per field, from the text before the run to the last one
// written: "0" to "4", then "-" to "7", in the order the fields first changed.
TEST_F(FieldNews, DuringARunAFieldsChangesBecomeOneAtTheEnd) {
    running = true;
    for (const char* text : {"1", "2", "3", "4"})
        write(count, QString::fromUtf8(text));
    write(other, QStringLiteral("7"));
    // The rest of the program is heard as before: a focus change, a notification.
    offer(button, QAccessible::Focus);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].type, QAccessible::Focus);
    told.clear();

    running = false;
    news.flush();
    EXPECT_EQ(told, (std::vector<Told>{update(count, "0", "4"), update(other, "-", "7")}));
    told.clear();
    // A second flush has nothing left to tell.
    news.flush();
    EXPECT_TRUE(told.empty());
}

TEST_F(FieldNews, AFieldWithTheFocusIsHeardDuringARun) {
    running = true;
    count->setFocus();
    write(count, QStringLiteral("1"));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], update(count, "0", "1"));
}

// The run ends before the third write, so the held-back "0" to "2" is told first, then the live
// "2" to "3" and its caret event; nothing stays for the flush.
TEST_F(FieldNews, AFieldsNextNewsAfterTheRunComesAfterWhatItHeldBack) {
    running = true;
    write(count, QStringLiteral("1"));
    write(count, QStringLiteral("2"));
    running = false; // the last ion's counts are written after the run has ended
    write(count, QStringLiteral("3"));
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0], update(count, "0", "2"));
    EXPECT_EQ(told[1], update(count, "2", "3"));
    EXPECT_EQ(told[2].type, QAccessible::TextCaretMoved);
    told.clear();
    news.flush();
    EXPECT_TRUE(told.empty());
}

// count goes from "0" to "5" and back to "0", so it has no change to tell; other is emptied,
// written and then deleted before the flush, so nothing is told of it either.
TEST_F(FieldNews, NothingIsToldOfAFieldBackAtItsTextOrGone) {
    running = true;
    write(count, QStringLiteral("5"));
    write(count, QStringLiteral("0"));
    other->clear();
    {
        QAccessibleTextRemoveEvent removed(other, 0, QStringLiteral("-"));
        news.offer(&removed);
    }
    write(other, QStringLiteral("8"));
    delete other;
    other = nullptr;
    running = false;
    news.flush();
    EXPECT_TRUE(told.empty());
}

// The remove event empties the field, and the write then sends an insert because the field is
// empty; both become one update from the text before the run, "0", to "12".
TEST_F(FieldNews, AnEmptiedFieldSaysWhatItHadBefore) {
    running = true;
    count->clear();
    QAccessibleTextRemoveEvent removed(count, 0, QStringLiteral("0"));
    news.offer(&removed);
    write(count, QStringLiteral("12"));
    running = false;
    news.flush();
    EXPECT_EQ(told, (std::vector<Told>{update(count, "0", "12")}));
}

} // namespace
