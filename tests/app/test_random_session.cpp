// A seeded random session inside the program: Qt events of a restless user over all five
// windows (clicks with every button, drags, scroll bars, keys, typed garbage, pastes of every
// kind of data, runs with events between their ions, mercury at 1 mT, "Neu", "Abbruch",
// substances, plate clicks, the plate measured by the keyboard, the pictures' context menu
// with its entries by mouse and keys, the window "Massenspektrum" following the runs, windows
// shown and closed). After every action: no counter exceeds the ions of a run, the kept run
// records agree with themselves, the pictures keep their sizes and 16-colour content, the only
// error box is the distance conversion's, a picture is saved or says why not only when asked
// to, and no exception has escaped.
//
// MS_SESSION_SEED and MS_SESSION_ACTIONS choose another seed and length (a long soak:
// MS_SESSION_ACTIONS=20000); the seed is printed, and on a failure the last actions too;
// MS_SESSION_LOG=1 prints every action at the end.

#include "apptest.h"

#include "ionrun.h"
#include "lessonactions.h"
#include "massspectrumwindow.h"
#include "resultsmenu.h"
#include "unit1_substances.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

unsigned long environmentNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtoul(text, nullptr, 10) : fallback;
}

class RandomSession : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        Form1->show();
        results = Form1->findChild<ResultsMenu*>();
        ASSERT_NE(results, nullptr);
        previousAsker = ResultsMenu::setSaveFileAsker(
            [this](QWidget*, const QString&, const QString&, const QString&) { return answer; });
        previousWarner = ResultsMenu::setWarner(
            [this](QWidget*, const QString&, const QString& text) { warnings << text; });
        // The task file goes where the picture would, under its own extension; the print
        // dialog is cancelled.
        const auto taskFile = [this](QWidget*, const QString&, const QString&, const QString&) {
            QString file = answer;
            if (file.endsWith(QStringLiteral(".png")))
                file.replace(file.size() - 4, 4, QStringLiteral(".msaufgabe"));
            return file;
        };
        previousOpen = LessonActions::setOpenFileAsker(taskFile);
        previousSave = LessonActions::setSaveFileAsker(taskFile);
        previousPrint = LessonActions::setPrintAsker([](QWidget*, QPrinter&) { return false; });
    }
    void TearDown() override {
        results->menu()->close();
        ResultsMenu::setSaveFileAsker(previousAsker);
        ResultsMenu::setWarner(previousWarner);
        LessonActions::setOpenFileAsker(previousOpen);
        LessonActions::setSaveFileAsker(previousSave);
        LessonActions::setPrintAsker(previousPrint);
        FormsTest::TearDown();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    template <typename T> T pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))];
    }

    std::vector<QWidget*> windows() const {
        std::vector<QWidget*> v{Form1, Form2, Form3, Form4, Form5};
        if (results->spectrumWindow())
            v.push_back(results->spectrumWindow());
        return v;
    }

    std::vector<QWidget*> visibleWindows() const {
        std::vector<QWidget*> v;
        for (QWidget* w : windows())
            if (w->isVisible())
                v.push_back(w);
        return v;
    }

    /// Every visible control of the visible windows that is of type T.
    template <typename T> std::vector<T*> visible() const {
        std::vector<T*> v;
        for (QWidget* window : visibleWindows())
            for (T* w : window->findChildren<T*>())
                if (w->isVisible())
                    v.push_back(w);
        return v;
    }

    QPoint pointIn(const QWidget* w) {
        return {below(std::max(1, w->width())), below(std::max(1, w->height()))};
    }

    QString garbage() {
        static const QString chars = QStringLiteral("0123456789,,..--eE+ abcxyzäöüß€'\"%;:/\\*#");
        QString s;
        for (int i = below(12) + 1; i > 0; --i)
            s += chars[below(static_cast<int>(chars.size()))];
        return s;
    }

    // Actions --------------------------------------------------------------------------------

    void click() {
        std::vector<QWidget*> all = visible<QWidget>();
        QWidget* w = pick(all);
        const Qt::MouseButton button = pick(std::vector<Qt::MouseButton>{
            Qt::LeftButton, Qt::LeftButton, Qt::MiddleButton, Qt::RightButton});
        const QPoint p = pointIn(w);
        log("click " + w->objectName() + " " + QString::number(int(button)));
        QTest::mouseClick(w, button, {}, p);
    }

    void drag() {
        QWidget* w = pick(visible<QWidget>());
        log("drag " + w->objectName());
        QPoint p = pointIn(w);
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        for (int i = below(8); i >= 0; --i) {
            p = chance(0.2) ? QPoint(below(w->width() + 200) - 100, below(w->height() + 200) - 100)
                            : pointIn(w);
            QTest::mouseMove(w, p);
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }

    void scrollBar() {
        std::vector<QScrollBar*> bars = visible<QScrollBar>();
        if (bars.empty())
            return;
        QScrollBar* bar = pick(bars);
        log("scroll bar " + bar->objectName());
        if (chance(0.5)) {
            for (int i = below(40); i >= 0; --i)
                bar->triggerAction(pick(std::vector<QAbstractSlider::SliderAction>{
                    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                    QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderToMinimum,
                    QAbstractSlider::SliderToMaximum}));
        } else {
            for (int i = below(12); i >= 0; --i)
                QTest::keyClick(bar, pick(std::vector<Qt::Key>{Qt::Key_Home, Qt::Key_End,
                                                               Qt::Key_Left, Qt::Key_Right,
                                                               Qt::Key_PageUp, Qt::Key_PageDown}));
        }
    }

    void keys() {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
        if (!target->isVisible())
            return;
        log("keys to " + target->objectName());
        for (int i = below(6); i >= 0; --i) {
            const auto [key, modifiers] =
                pick(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                    {Qt::Key_Tab, {}},
                    {Qt::Key_Backtab, Qt::ShiftModifier},
                    {Qt::Key_Space, {}},
                    {Qt::Key_Return, {}},
                    {Qt::Key_Escape, {}},
                    {Qt::Key_Left, {}},
                    {Qt::Key_Right, {}},
                    {Qt::Key_Up, {}},
                    {Qt::Key_Down, {}},
                    {Qt::Key_Home, {}},
                    {Qt::Key_End, {}},
                    {Qt::Key_Backspace, {}},
                    {Qt::Key_Delete, {}},
                    {Qt::Key_A, Qt::ControlModifier},
                    {Qt::Key_C, Qt::ControlModifier},
                    {Qt::Key_X, Qt::ControlModifier},
                    {Qt::Key_V, Qt::ControlModifier},
                    {Qt::Key_Z, Qt::ControlModifier},
                    {Qt::Key_F10, Qt::ShiftModifier}});
            QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : target;
            if (now->isVisible() && !isCounter(now))
                QTest::keyClick(now, key, modifiers);
        }
    }

    /// The counter fields: the user could type into them, but then they would no longer
    /// show what the program counted, so the session leaves their text alone.
    bool isCounter(const QWidget* w) const {
        for (const Unit1::SubstanceControls& s : Unit1::kSubstances)
            for (Unit1::FieldMember field : s.counterFields)
                if (Form1->*field == w)
                    return true;
        return false;
    }

    QWidget* textControl() {
        std::vector<QWidget*> controls;
        for (QLineEdit* e : visible<QLineEdit>())
            if (!isCounter(e))
                controls.push_back(e);
        for (QPlainTextEdit* m : visible<QPlainTextEdit>())
            controls.push_back(m);
        return pick(controls);
    }

    void type() {
        QWidget* w = textControl();
        const QString text = garbage();
        log("type '" + text + "' into " + w->objectName());
        QTest::mouseClick(w, Qt::LeftButton, {}, pointIn(w));
        for (const QChar c : text) {
            // Qt Test names only ASCII keys; other characters come as text of an unknown key.
            if (c.unicode() < 0x80)
                QTest::keyClick(w, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
        }
    }

    void paste() {
        QWidget* w = textControl();
        auto* data = new QMimeData;
        switch (below(4)) {
        case 0:
            break; // no formats at all
        case 1:
            data->setText(garbage());
            break;
        case 2:
            data->setHtml(QStringLiteral("<b>") + garbage() + QStringLiteral("</b>"));
            break;
        default:
            data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
        }
        log("paste " + data->formats().join(QLatin1Char(' ')) + " into " + w->objectName());
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::mouseClick(w, Qt::LeftButton, {}, pointIn(w));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    }

    /// Clicks the visible start button while a timer plays the user between the ions: now and
    /// then another action, and "Abbruch" soon enough to keep the run short.
    void run() {
        QPushButton* start = nullptr;
        for (const Unit1::SubstanceControls& s : Unit1::kSubstances)
            if ((Form1->*s.startButton)->isVisible())
                start = Form1->*s.startButton;
        if (!start)
            return;
        log("start " + start->text());
        QTimer between;
        int depth = 0;
        QObject::connect(&between, &QTimer::timeout, [&] {
            if (depth > 0)
                return;
            ++depth;
            if (chance(0.15))
                QTest::mouseClick(Form1->BitBtn7, Qt::LeftButton);
            else if (chance(0.2))
                act(false);
            --depth;
        });
        between.start(0);
        QTest::mouseClick(start, Qt::LeftButton);
        EXPECT_TRUE(scenes::waitForRunEnd()) << "the run hangs";
    }

    void mercuryAt1mT() {
        log("mercury at 1 mT");
        QTest::mouseClick(Form1->RadioGroup1->item(Unit1::itemOf(ms::Substance::Mercury)),
                          Qt::LeftButton);
        QTest::keyClick(Form1->ScrollBar1, Qt::Key_Home);
        run();
    }

    void button(QPushButton* b) {
        log("button " + b->text());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void substance() {
        const int item = below(Form1->RadioGroup1->count());
        log("substance " + QString::number(item));
        QTest::mouseClick(Form1->RadioGroup1->item(item), Qt::LeftButton);
    }

    void plate() {
        ms::toolkit::ImageControl* plate = Form1->Image2;
        const QPoint p = pointIn(plate);
        if (chance(0.3)) {
            // Garbage in the distance field, then a click with no move over the plate.
            Form1->Edit15->setText(garbage());
            log("plate click reading '" + Form1->Edit15->text() + "'");
        } else {
            log("plate click");
            QTest::mouseMove(plate, p);
        }
        QTest::mouseClick(plate, Qt::LeftButton, {}, p);
    }

    /// The plate measured by the keyboard: onto it by Tab from the last button or by a click,
    /// then the measuring cursor moved and measured.
    void plateKeys() {
        if (chance(0.5)) {
            Form1->BitBtn11->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Form1->BitBtn11, Qt::Key_Tab);
        } else {
            Form1->Image2->setFocus(Qt::MouseFocusReason);
        }
        log("plate keys");
        for (int i = below(10); i >= 0; --i)
            QTest::keyClick(Form1->Image2,
                            pick(std::vector<Qt::Key>{Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                                                      Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                                      Qt::Key_Space, Qt::Key_Return}));
    }

    /// The pictures' context menu, opened by a right click on either picture or by the Menu
    /// key, then left open, dismissed, walked with the arrows and Return, or an entry chosen.
    void contextMenu() {
        QMenu* menu = results->menu();
        if (chance(0.6)) {
            ms::toolkit::ImageControl* picture = chance(0.5) ? Form1->Image1 : Form1->Image2;
            const QPoint p = pointIn(picture);
            log("right click " + picture->objectName());
            // The window follows a right click with a request for the menu; Qt Test's clicks
            // go to the control alone, so the session asks as the window would.
            QTest::mouseClick(picture, Qt::RightButton, {}, p);
            QContextMenuEvent request(QContextMenuEvent::Mouse, p, picture->mapToGlobal(p));
            QApplication::sendEvent(picture, &request);
        } else {
            QWidget* focused = QApplication::focusWidget();
            if (!focused || focused->window() != Form1)
                focused = Form1->BitBtn7;
            log("Menu key on " + focused->objectName());
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                      focused->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(focused, &request);
        }
        if (!menu->isVisible())
            return;
        // Where "Bild speichern …" writes: nowhere (cancel), a file, or a folder that is missing.
        answer = pick(std::vector<QString>{QString(), saveDir.filePath(QStringLiteral("b.png")),
                                           saveDir.filePath(QStringLiteral("fehlt/b.png"))});
        switch (below(4)) {
        case 0:
            log("menu left open");
            return;
        case 1:
            log("menu Escape");
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        case 2: {
            log("menu by keys, saving to '" + answer + "'");
            for (int i = below(4); i >= 0; --i)
                QTest::keyClick(menu, chance(0.7) ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        default: {
            const QList<QAction*> entries = menu->actions();
            QAction* action = pick(std::vector<QAction*>(entries.begin(), entries.end()));
            log("menu " + action->text() + ", saving to '" + answer + "'");
            menu->close();
            action->trigger();
        }
        }
    }

    void window() {
        if (chance(0.5)) {
            button(pick(std::vector<QPushButton*>{Form1->BitBtn6, Form1->BitBtn9, Form1->BitBtn10,
                                                  Form1->BitBtn11}));
        } else {
            std::vector<QWidget*> others = windows();
            others.erase(others.begin());
            QWidget* w = pick(others);
            log("close " + w->objectName());
            w->close();
        }
    }

    /// One random action; between the ions of a run no further run is started.
    void act(bool mayRun) {
        switch (below(mayRun ? 15 : 13)) {
        case 0:
        case 1:
            return click();
        case 2:
            return drag();
        case 3:
            return scrollBar();
        case 4:
            return keys();
        case 5:
            return type();
        case 6:
            return paste();
        case 7:
            return button(pick(std::vector<QPushButton*>{Form1->BitBtn8, Form1->BitBtn7}));
        case 8:
            return substance();
        case 9:
            return plate();
        case 10:
            return window();
        case 11:
            return plateKeys();
        case 12:
            return contextMenu();
        case 13:
            return run();
        default:
            return chance(0.3) ? mercuryAt1mT() : run();
        }
    }

    // Invariants -----------------------------------------------------------------------------

    void checkInvariants() {
        static const QRegularExpression conversionError(
            QStringLiteral("^'.*' is not a valid floating point value\\.$"),
            QRegularExpression::DotMatchesEverythingOption);
        for (const QString& box : errors.boxes)
            EXPECT_TRUE(conversionError.match(box).hasMatch()) << box.toStdString();
        errors.boxes.clear();

        EXPECT_GE(Form1->IonNumber, 0);
        EXPECT_LE(Form1->IonNumber, ms::kIonsPerRun + 1);
        for (const Unit1::SubstanceControls& s : Unit1::kSubstances) {
            long sum = 0;
            for (Unit1::FieldMember field : s.counterFields) {
                bool ok = false;
                const int n = (Form1->*field)->text().toInt(&ok);
                EXPECT_TRUE(ok && n >= 0) << (Form1->*field)->objectName().toStdString();
                sum += n;
            }
            EXPECT_LE(sum, ms::kIonsPerRun);

            const ms::RunRecord& record = Form1->session().record(s.substance);
            const std::vector<int>& counts = record.counts();
            EXPECT_LE(record.ionsFlown(), ms::kIonsPerRun);
            EXPECT_LE(record.ionsAtPassSpeed(), record.ionsFlown());
            EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), record.ionsAtPassSpeed());
            EXPECT_GE(record.ionsMissingPlate(), 0);
            EXPECT_LE(record.ionsMissingPlate(), record.ionsFlown());
        }

        // A failed save says why, and only a save into the missing folder fails.
        for (const QString& warning : warnings)
            EXPECT_TRUE(warning.contains(QStringLiteral("fehlt"))) << warning.toStdString();
        warnings.clear();
        EXPECT_FALSE(QDir(saveDir.path()).exists(QStringLiteral("fehlt")));

        // The spectrum window paints what the record holds, mid-run too.
        if (MassSpectrumWindow* spectrum = results->spectrumWindow();
            spectrum && spectrum->isVisible() && chance(0.2)) {
            const QSize size = spectrum->size();
            EXPECT_FALSE(spectrum->grab().isNull());
            EXPECT_EQ(spectrum->size(), size);
        }

        const struct {
            const ms::toolkit::ImageControl* image;
            int width;
            int height;
        } pictures[] = {
            {Form1->Image1, 625, 550}, {Form1->Image2, 500, 80}, {Form2->Image1, 200, 300}};
        for (const auto& p : pictures) {
            const ms::Picture16& picture = p.image->picture();
            EXPECT_EQ(picture.width(), p.width);
            EXPECT_EQ(picture.height(), p.height);
            bool sixteen = true;
            for (int y = 0; y < picture.height() && sixteen; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    sixteen = sixteen && static_cast<int>(picture.pixel(x, y)) < 16;
            EXPECT_TRUE(sixteen) << p.image->objectName().toStdString();
        }
    }

    void log(const QString& text) { actions.push_back(text.toStdString()); }

    std::mt19937 rng;
    std::vector<std::string> actions;
    ResultsMenu* results = nullptr;
    QTemporaryDir saveDir;
    LessonActions::FileAsker previousOpen, previousSave;
    LessonActions::PrintAsker previousPrint;
    QString answer;
    QStringList warnings;
    ResultsMenu::SaveFileAsker previousAsker;
    ResultsMenu::Warner previousWarner;
};

} // namespace

TEST_F(RandomSession, EveryActionKeepsTheInvariants) {
    const unsigned long seed = environmentNumber("MS_SESSION_SEED", 20261217);
    const unsigned long count = environmentNumber("MS_SESSION_ACTIONS", 400);
    rng.seed(static_cast<std::mt19937::result_type>(seed));
    std::cout << "seed " << seed << ", " << count << " actions" << std::endl;
    for (unsigned long i = 0; i < count && !HasFailure(); ++i) {
        try {
            act(true);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception escaped: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "exception escaped";
        }
        QApplication::processEvents();
        checkInvariants();
        if (HasFailure()) {
            std::string tail;
            for (std::size_t k = actions.size() > 30 ? actions.size() - 30 : 0; k < actions.size();
                 ++k)
                tail += actions[k] + "\n";
            ADD_FAILURE() << "seed " << seed << ", action " << i << "; last actions:\n" << tail;
        }
    }
    if (std::getenv("MS_SESSION_LOG"))
        for (const std::string& action : actions)
            std::cout << action << '\n';
}
