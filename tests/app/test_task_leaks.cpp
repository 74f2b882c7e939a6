// A hidden sample gives itself away through no channel: for each of the five substances hidden
// in turn, after a run and a measurement, no window title, spoken name or description (the
// whole accessible tree of the main window, the spectrum window and the task window), tooltip,
// status text, notification, suggested file name, saved task file, copied table, CSV file or
// text of the printed protocol names an element, and none names the mass number of a line that
// was neither counted nor measured. Left, the task gives the spectrum window its names back.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "announcer.h"
#include "lessonactions.h"
#include "massspectrumwindow.h"
#include "protocolpage.h"
#include "resultsmenu.h"
#include "taskwindow.h"

#include "platelines.h"
#include "substances.h"
#include "taskfile.h"
#include "texts/resultsmenu.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextItem>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ms::Substance;

/// A paint engine that keeps the texts drawn with it and draws nothing.
class TextRecorder final : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

/// An A4 page at 300 dpi that records the texts painted on it.
class TextPage final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    QStringList texts() const { return engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return 2480;
        case PdmHeight:
            return 3508;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable TextRecorder engine;
};

/// Every text an accessible object and all below it give a screen reader.
void collect(QAccessibleInterface* at, QStringList& out, int depth = 0) {
    if (!at || depth > 20)
        return;
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        if (const QString text = at->text(t); !text.isEmpty())
            out << text;
    for (int i = 0; i < at->childCount(); ++i)
        collect(at->child(i), out, depth + 1);
}

/// Tooltips, status texts and "What's This?" texts of a window and its controls.
void collectTips(QWidget* window, QStringList& out) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* w : widgets)
        for (const QString& text : {w->toolTip(), w->statusTip(), w->whatsThis()})
            if (!text.isEmpty())
                out << text;
}

/// What a tree inspector reads of an accessible object and all below it, in the tree's order:
/// each object's role, state, place and texts, and the number of its children.
void inspect(QAccessibleInterface* at, QStringList& out, int depth = 0) {
    if (!at || depth > 20)
        return;
    const QAccessible::State state = at->state();
    const QRect place = at->rect();
    out << QStringLiteral("%1 role %2 invisible %3 checked %4 disabled %5 focusable %6 at %7,%8 "
                          "%9x%10 children %11 '%12' '%13' '%14'")
               .arg(depth)
               .arg(at->role())
               .arg(state.invisible)
               .arg(state.checked)
               .arg(state.disabled)
               .arg(state.focusable)
               .arg(place.x())
               .arg(place.y())
               .arg(place.width())
               .arg(place.height())
               .arg(at->childCount())
               .arg(at->text(QAccessible::Name), at->text(QAccessible::Description),
                    at->text(QAccessible::Value));
    for (int i = 0; i < at->childCount(); ++i)
        inspect(at->child(i), out, depth + 1);
}

/// The evaluation box the main window shows, or nullptr.
QGroupBox* shownBox() {
    for (QGroupBox* box :
         {Form1->GroupBox1, Form1->GroupBox2, Form1->GroupBox3, Form1->GroupBox4, Form1->GroupBox5})
        if (box->isVisible())
            return box;
    return nullptr;
}

/// The layout of the shown evaluation box: its place and size, and the kind, place, size and
/// text of each control shown in it.
QStringList boxLayout() {
    QStringList layout;
    QGroupBox* box = shownBox();
    if (!box)
        return layout;
    const auto place = [](const QWidget* w) {
        const QRect r = w->geometry();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    layout << QStringLiteral("box %1 '%2'").arg(place(box), box->title());
    for (const QWidget* w : box->findChildren<QWidget*>())
        if (w->isVisibleTo(box)) {
            QString text;
            if (const auto* field = qobject_cast<const QLineEdit*>(w))
                text = field->text();
            else if (const auto* label = qobject_cast<const QLabel*>(w))
                text = label->text();
            layout
                << QStringLiteral("%1 %2 '%3'").arg(w->metaObject()->className(), place(w), text);
        }
    return layout;
}

/// The lines the shown box shows, in their order: each "n.Linie" label with the text of the
/// count field right beside it, on its row.
std::vector<std::pair<QString, QString>> shownLines() {
    std::vector<std::pair<QString, QString>> lines;
    QGroupBox* box = shownBox();
    if (!box)
        return lines;
    static const QRegularExpression lineLabel(QStringLiteral("^(\\d)\\.Linie$"));
    const auto fields = box->findChildren<QLineEdit*>();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(box) || !lineLabel.match(label->text()).hasMatch())
            continue;
        QString count = QStringLiteral("(no field beside it)");
        for (const QLineEdit* field : fields) {
            const QRect l = label->geometry(), f = field->geometry();
            if (field->isVisibleTo(box) && f.left() >= l.right() && f.left() - l.right() <= 16 &&
                f.top() <= l.bottom() && l.top() <= f.bottom())
                count = field->text();
        }
        lines.emplace_back(label->text(), count);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

/// The words that name one of the five elements, in any of the ways the program writes them.
const QRegularExpression& elementWords() {
    static const QRegularExpression words(QStringLiteral(
        "\\b(Litium|Lithium|Bor|Neon|Magnesium|Quecksilber|Li|Ne|Mg|Hg)\\b|\\(B\\)|\\bB-1[01]\\b"));
    return words;
}

/// A mass number standing alone, not a part of a longer number.
QRegularExpression massNumberWord(int massNumber) {
    return QRegularExpression(QStringLiteral("(?<![\\d,.])%1(?![\\d,.])").arg(massNumber));
}

class HiddenSample : public PlateTest {
protected:
    void SetUp() override {
        PlateTest::SetUp();
        Announcer::setObserver([this](QAccessibleEvent* event) {
            if (event->type() != QAccessible::ObjectShow)
                return;
            if (QAccessibleInterface* iface = event->accessibleInterface();
                iface && iface->role() == QAccessible::Notification)
                notifications << iface->text(QAccessible::Name);
        });
        menu = Form1->findChild<ResultsMenu*>();
        lesson = Form1->findChild<LessonActions*>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(lesson, nullptr);
        // The save dialogs are asked, and what they suggest kept: the picture and the CSV file
        // are not written, the task file is.
        previousResults = ResultsMenu::setSaveFileAsker(
            [this](QWidget*, const QString& caption, const QString& suggested, const QString&) {
                suggestions << caption << suggested;
                return QString();
            });
        previousLesson = LessonActions::setSaveFileAsker(
            [this](QWidget*, const QString& caption, const QString& suggested, const QString&) {
                suggestions << caption << suggested;
                return dir.filePath(QStringLiteral("Aufgabe.msaufgabe"));
            });
    }
    void TearDown() override {
        ResultsMenu::setSaveFileAsker(previousResults);
        LessonActions::setSaveFileAsker(previousLesson);
        Announcer::setObserver({});
        PlateTest::TearDown();
    }

    void choose(std::string_view entry) {
        const QString text = QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        for (QAction* action : menu->menu()->actions())
            if (action->text() == text) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << entry;
    }

    /// A run of the hidden sample at the task's B2, cancelled after 40 ions so that lines
    /// without an ion are left, and a measurement of its strongest line.
    void runAndMeasure(Substance sample) {
        const QMetaObject::Connection cancel = QObject::connect(
            Form1->Edit1, &QLineEdit::textChanged, Form1->Edit1, [](const QString& text) {
                if (text == QStringLiteral("40"))
                    QMetaObject::invokeMethod(
                        Form1->BitBtn7, [] { QTest::mouseClick(Form1->BitBtn7, Qt::LeftButton); },
                        Qt::QueuedConnection);
            });
        QPushButton* start = nullptr;
        for (QPushButton* b :
             {Form1->BitBtn1, Form1->BitBtn2, Form1->BitBtn3, Form1->BitBtn4, Form1->BitBtn5})
            if (b->isVisible())
                start = b;
        ASSERT_NE(start, nullptr);
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_TRUE(scenes::waitForRunEnd());
        QObject::disconnect(cancel);
        const ms::RunRecord& record = Form1->session().record(sample);
        const std::vector<ms::plate::LineOnPlate> lines = ms::plate::linesOnPlate(record);
        ASSERT_FALSE(lines.empty());
        const auto strongest =
            std::max_element(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
                return record.counts()[static_cast<std::size_t>(a.index)] <
                       record.counts()[static_cast<std::size_t>(b.index)];
            });
        Form1->activateWindow();
        measure(strongest->column);
    }

    /// What each channel says now.
    std::vector<std::pair<const char*, QStringList>> channels() {
        std::vector<std::pair<const char*, QStringList>> out;
        QStringList titles;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                titles << w->windowTitle();
        out.emplace_back("window titles", titles);
        const std::pair<const char*, QWidget*> windows[] = {
            {"main window", Form1},
            {"spectrum window", menu->spectrumWindow()},
            {"task window", lesson->taskWindow()}};
        for (const auto& [name, window] : windows) {
            QStringList spoken;
            collect(QAccessible::queryAccessibleInterface(window), spoken);
            out.emplace_back(name, spoken);
            QStringList tips;
            collectTips(window, tips);
            out.emplace_back("tooltips and status texts", tips);
        }
        out.emplace_back("notifications", notifications);

        suggestions.clear();
        choose(ms::texts::resultsmenu::kSavePicture);
        choose(ms::texts::resultsmenu::kSaveResults);
        choose(ms::texts::resultsmenu::kSaveTask);
        out.emplace_back("suggested file names", suggestions);
        QFile task(dir.filePath(QStringLiteral("Aufgabe.msaufgabe")));
        EXPECT_TRUE(task.open(QIODevice::ReadOnly));
        out.emplace_back("task file", QStringList{QString::fromUtf8(task.readAll())});
        task.remove();

        out.emplace_back("copied table", QStringList{menu->resultsTable()});
        out.emplace_back("CSV file", QStringList{QString::fromStdString(menu->resultsCsv())});
        TextPage page;
        {
            QPainter painter(&page);
            ProtocolPage::paint(*Form1, painter, QRectF(0, 0, 2480, 3508), 300);
        }
        out.emplace_back("printed protocol", page.texts());
        return out;
    }

    ResultsMenu* menu = nullptr;
    LessonActions* lesson = nullptr;
    QStringList notifications;
    QStringList suggestions;
    QTemporaryDir dir;
    ResultsMenu::SaveFileAsker previousResults;
    LessonActions::FileAsker previousLesson;
};

TEST_F(HiddenSample, NoChannelNamesTheSampleNorALineNoIonShowed) {
    for (const ms::SubstanceData& data : ms::substanceTable()) {
        const Substance sample = data.substance;
        SCOPED_TRACE(data.name);
        // As a class opens the file: the seed chooses the sample, which the file does not name.
        ms::presentation::TaskSettings settings;
        settings.seed = ms::presentation::seedChoosing(sample, 4711);
        settings.fixedB2 = sample == Substance::Mercury ? 250 : 40;
        Form1->beginTask(settings);
        ASSERT_EQ(*Form1->model().task.sample(), sample);
        choose(ms::texts::resultsmenu::kShowSpectrum);
        ASSERT_NE(menu->spectrumWindow(), nullptr);
        choose(ms::texts::resultsmenu::kPrediction);
        ASSERT_NE(lesson->taskWindow(), nullptr);
        notifications.clear();
        ASSERT_NO_FATAL_FAILURE(runAndMeasure(sample));
        QApplication::processEvents();

        // The mass numbers of the lines with neither an ion nor a measured mass. Only the
        // three-digit ones of mercury are searched for: a one- or two-digit number stands for
        // much else (a count, a field, a share).
        const ms::MassSpectrum spectrum = ms::massSpectrum(Form1->session().record(sample));
        std::vector<int> unseen;
        for (const ms::SpectrumLine& line : spectrum.lines)
            if (line.count == 0 && !line.measuredMass && line.massNumber >= 100)
                unseen.push_back(line.massNumber);
        if (sample == Substance::Mercury) {
            EXPECT_FALSE(unseen.empty()) << "a mercury line without an ion, to look for";
        }
        for (const QString& said : notifications)
            EXPECT_FALSE(said.contains(QStringLiteral(": 0 Ionen")))
                << "a line without an ion said: " << said.toStdString();

        bool spokenSpectrum = false;
        for (const auto& [channel, texts] : channels()) {
            // Every channel but the tips says something: a recorder that heard nothing would
            // find no leak either.
            if (std::string_view(channel) != "tooltips and status texts") {
                EXPECT_FALSE(texts.isEmpty()) << channel;
            }
            for (const QString& text : texts) {
                EXPECT_FALSE(text.contains(elementWords()))
                    << channel << ": " << text.toStdString();
                for (const int massNumber : unseen)
                    EXPECT_FALSE(text.contains(massNumberWord(massNumber)))
                        << channel << " names " << massNumber << ": " << text.toStdString();
                spokenSpectrum = spokenSpectrum || text.startsWith(QStringLiteral("Probe X, B2"));
            }
        }
        EXPECT_TRUE(spokenSpectrum) << "the spectrum's sentence says \"Probe X\"";
        Form1->endTask(false);
    }
}

// The main window shows a hidden sample in a layout that is the same for all five: the same start
// button and evaluation box in the same places, the same substance item checked, and no line in
// the box before a run, so the whole accessible tree reads alike. A run then shows each counted
// line, from the exit opening outward, with its count beside its label, and no field for a line
// without an ion.
TEST_F(HiddenSample, TheMainWindowLooksAlikeForEverySampleUntilItsRunCounts) {
    const int itemBefore = Form1->RadioGroup1->itemIndex();
    const auto begin = [](Substance sample, std::optional<int> fixedB2) {
        ms::presentation::TaskSettings settings;
        settings.seed = ms::presentation::seedChoosing(sample, 4711);
        settings.fixedB2 = fixedB2;
        Form1->beginTask(settings);
        QApplication::processEvents();
        return *Form1->model().task.sample() == sample;
    };
    std::optional<QStringList> firstTree;
    std::optional<QStringList> firstLayout;
    for (const ms::SubstanceData& data : ms::substanceTable()) {
        SCOPED_TRACE(data.name);
        ASSERT_TRUE(begin(data.substance, std::nullopt));
        QStringList tree;
        inspect(QAccessible::queryAccessibleInterface(Form1), tree);
        const QStringList layout = boxLayout();
        ASSERT_FALSE(layout.isEmpty()) << "a box is shown";
        EXPECT_TRUE(shownLines().empty()) << "no line before a run";
        if (firstTree) {
            EXPECT_EQ(tree, *firstTree);
            EXPECT_EQ(layout, *firstLayout);
        } else {
            firstTree = tree;
            firstLayout = layout;
        }
        // No key moves in the substance group: it takes no focus.
        for (int i = 0; i < Form1->RadioGroup1->count(); ++i)
            EXPECT_FALSE(Form1->RadioGroup1->item(i)->isEnabled());
        Form1->endTask(false);
        EXPECT_EQ(Form1->RadioGroup1->itemIndex(), itemBefore);
    }

    for (const ms::SubstanceData& data : ms::substanceTable()) {
        SCOPED_TRACE(data.name);
        // Mercury's lines reach the plate at 250 mT.
        ASSERT_TRUE(begin(data.substance, data.substance == Substance::Mercury ? 250 : 40));
        const QRect boxBefore = shownBox()->geometry();
        ASSERT_NO_FATAL_FAILURE(runAndMeasure(data.substance));
        QApplication::processEvents();
        ASSERT_NE(shownBox(), nullptr);
        EXPECT_EQ(shownBox()->geometry(), boxBefore);
        std::vector<std::pair<QString, QString>> expected;
        for (const int count : Form1->session().record(data.substance).counts())
            if (count > 0)
                expected.emplace_back(QStringLiteral("%1.Linie").arg(expected.size() + 1),
                                      QString::number(count));
        EXPECT_EQ(shownLines(), expected);
        Form1->endTask(false);
    }
}

// The spectrum window's accessible table has the rows its painted table has: with a hidden
// sample only the counted or measured lines, without nature's shares; the task left, every
// line again, and the chart's sentence names the element.
TEST_F(HiddenSample, TheSpectrumTableReadsAsItIsPainted) {
    ms::presentation::TaskSettings settings;
    settings.substance = Substance::Mercury;
    settings.fixedB2 = 250;
    settings.seed = 4711;
    Form1->beginTask(settings);
    choose(ms::texts::resultsmenu::kShowSpectrum);
    MassSpectrumWindow* window = menu->spectrumWindow();
    ASSERT_NE(window, nullptr);
    // A run cancelled after 60 ions: lines without an ion are left.
    QObject::connect(Form1->Edit1, &QLineEdit::textChanged, Form1->Edit1, [](const QString& text) {
        if (text == QStringLiteral("60"))
            QMetaObject::invokeMethod(
                Form1->BitBtn7, [] { QTest::mouseClick(Form1->BitBtn7, Qt::LeftButton); },
                Qt::QueuedConnection);
    });
    QTest::mouseClick(Form1->BitBtn5, Qt::LeftButton);
    ASSERT_TRUE(scenes::waitForRunEnd());
    ASSERT_LT(Form1->session().record(Substance::Mercury).ionsFlown(), 200);

    const auto table = [&] {
        QAccessibleInterface* part = QAccessible::queryAccessibleInterface(
            window->findChild<QWidget*>(QStringLiteral("SpectrumTable")));
        return part ? part->tableInterface() : nullptr;
    };
    const auto chart = [&] {
        return QAccessible::queryAccessibleInterface(
                   window->findChild<QWidget*>(QStringLiteral("SpectrumChart")))
            ->text(QAccessible::Name);
    };
    const ms::MassSpectrum spectrum = ms::massSpectrum(Form1->session().record(Substance::Mercury));
    std::vector<std::string> counted;
    for (const ms::SpectrumLine& line : spectrum.lines)
        if (line.count > 0)
            counted.push_back(std::to_string(line.massNumber));
    ASSERT_LT(counted.size(), spectrum.lines.size()) << "some lines without an ion";

    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->rowCount(), static_cast<int>(counted.size()));
    for (int r = 0; r < table()->rowCount(); ++r) {
        EXPECT_EQ(table()->cellAt(r, 1)->text(QAccessible::Name).toStdString(),
                  counted[static_cast<std::size_t>(r)]);
        EXPECT_EQ(table()->cellAt(r, 4)->text(QAccessible::Name), QStringLiteral("–"));
        EXPECT_EQ(table()->cellAt(r, 5)->text(QAccessible::Name), QStringLiteral("–"));
    }
    EXPECT_TRUE(chart().startsWith(QStringLiteral("Probe X, B2 = 250 mT: ")))
        << chart().toStdString();

    Form1->endTask(true);
    ASSERT_EQ(table()->rowCount(), static_cast<int>(spectrum.lines.size()));
    EXPECT_EQ(table()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("196"));
    EXPECT_TRUE(chart().startsWith(QStringLiteral("Quecksilber, B2 = 250 mT: ")))
        << chart().toStdString();
}

} // namespace
