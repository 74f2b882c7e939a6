// The window "Aufgabe" at the screen scale this run was started with: every control inside the
// client area, every caption readable in its control, and the window as a person sees it (saved
// to MS_SHOT_DIR/aufgabe-<scale>.png when that is set, to be looked at).

#include "apptest.h"

#include "lessonactions.h"
#include "resultsmenu.h"
#include "taskwindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class TaskWindowScale : public FormsTest {
protected:
    TaskWindow* open() {
        auto* menu = Form1->findChild<ResultsMenu*>();
        for (QAction* action : menu->menu()->actions())
            if (action->text() == QStringLiteral("Unbekannte Probe"))
                action->trigger();
        auto* lesson = Form1->findChild<LessonActions*>();
        return lesson ? lesson->taskWindow() : nullptr;
    }
};

TEST_F(TaskWindowScale, EveryControlLiesInsideAndEveryCaptionFits) {
    Form1->show();
    TaskWindow* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Aufgabe"));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(window))
            continue;
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << w->objectName().toStdString();
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
                << w->objectName().toStdString();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width())
                << w->objectName().toStdString();
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(box->title()) + 16, box->width())
                << w->objectName().toStdString();
        }
    }
    // The task text fits its memo without a scroll bar.
    const QPlainTextEdit* memo = window->Memo1;
    EXPECT_LE(memo->document()->size().height() * QFontMetrics(memo->font()).lineSpacing(),
              memo->viewport()->height())
        << memo->document()->size().height() << " lines";
    if (const QByteArray dir = qgetenv("MS_SHOT_DIR"); !dir.isEmpty()) {
        QTest::keyClicks(window->Edit1, QStringLiteral("20 22"));
        QTest::keyClicks(window->Edit2, QStringLiteral("Neon"));
        QTest::mouseClick(window->Button2, Qt::LeftButton);
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        window->grab().save(QDir(QString::fromLocal8Bit(dir))
                                .filePath(QStringLiteral("aufgabe-%1.png").arg(scale)));
    }
}

} // namespace
