// The windows at a screen scale factor: ctest runs this program once per factor (1, 1.25, 1.5,
// 2, 3) with QT_SCALE_FACTOR set before the application object exists. What the screen receives
// is read from the main window's backing store, in device pixels, after the partial repaints a
// run makes. At each factor the pictures are drawn by nearest neighbour, the pointer measures
// the plate column it shows, the controls stand at their scaled places and no text is clipped.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "classiccolours.h"
#include "ionflight.h"
#include "picturelibrary.h"
#include "platform.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using ms::toolkit::ImageControl;

namespace {

double scaleFactor() {
    // Read with a point whatever the locale, as Qt reads it.
    const QByteArray s = qgetenv("QT_SCALE_FACTOR");
    return s.isEmpty() ? 1.0 : s.toDouble();
}

QRgb shownRgb(ms::Colour c) {
    return 0xFF000000u | ms::rgbOf(c);
}

/// The picture column (or row) under the centre of device pixel `device`, for a control whose
/// left (top) edge lies at logical position `origin` of the window; nullopt where the centre
/// lies exactly on the border between two picture pixels (either of them is right there).
std::optional<int> pictureIndex(int device, double origin, double s) {
    const double p = (device + 0.5) / s - origin;
    if (std::abs(p - std::round(p)) < 1e-9)
        return std::nullopt;
    return static_cast<int>(std::floor(p));
}

/// Counts the repaints, repaint requests and queued calls that the event loop delivers to any
/// object while it lives.
class RepaintWatch : public QObject {
public:
    RepaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~RepaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    RepaintWatch(const RepaintWatch&) = delete;
    RepaintWatch& operator=(const RepaintWatch&) = delete;

    int delivered = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::MetaCall ||
            type == QEvent::UpdateLater)
            ++delivered;
        return false;
    }
};

class Scale : public PlateTest {
protected:
    void SetUp() override {
        PlateTest::SetUp();
        s = Form1->devicePixelRatioF();
    }

    /// The device pixels of a window as its backing store holds them after every pending
    /// repaint, partial ones included: what the screen receives.
    QImage shown(QWidget* window = Form1) const {
        // A drawing schedules its control's repaint, which schedules the window's paint: rounds
        // of event processing go on until one delivers no repaint and no queued call, so that
        // each has reached the backing store, whatever the load.
        RepaintWatch watch;
        const QDeadlineTimer hang(30'000);
        do {
            watch.delivered = 0;
            for (int round = 0; round < 4; ++round)
                ms::toolkit::processAllPendingEvents();
        } while (watch.delivered > 0 && !hang.hasExpired());
        QPaintDevice* device = window->backingStore()->paintDevice();
        EXPECT_EQ(device->devType(), QInternal::Image);
        return static_cast<const QImage*>(device)->copy().convertToFormat(QImage::Format_RGB32);
    }

    /// Counts the device pixels over an image control that do not show the picture pixel under
    /// their centre. Picture pixels inside `covered` (control coordinates) are not compared.
    int wrongPixels(const QImage& shot, const ImageControl* image, QRect covered = {}) const {
        const ms::Picture16& picture = image->picture();
        const QPoint origin = image->mapTo(image->window(), QPoint(0, 0));
        int wrong = 0;
        const int top = static_cast<int>(std::floor(origin.y() * s));
        const int left = static_cast<int>(std::floor(origin.x() * s));
        for (int dy = top; dy < std::ceil((origin.y() + picture.height()) * s); ++dy) {
            const auto y = pictureIndex(dy, origin.y(), s);
            if (!y || *y < 0 || *y >= picture.height())
                continue;
            for (int dx = left; dx < std::ceil((origin.x() + picture.width()) * s); ++dx) {
                const auto x = pictureIndex(dx, origin.x(), s);
                if (!x || *x < 0 || *x >= picture.width() || covered.contains(*x, *y))
                    continue;
                if (shot.pixel(dx, dy) != shownRgb(picture.pixel(*x, *y)))
                    ++wrong;
            }
        }
        return wrong;
    }

    /// Hides every control that lies over the pictures of a window, so that only pictures are
    /// compared.
    static void leaveOnlyThePictures(QWidget* window = Form1) {
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<ImageControl*>(w) || w == Form1->Image3)
                w->hide();
        // Hiding the focused button hands the focus to the plate: take it away, so that no
        // measuring cursor is painted.
        Form1->Image2->clearFocus();
    }

    /// Moves the pointer onto a device pixel of the window, as a mouse on a screen of this
    /// factor does: Qt reports it at the logical position device / factor.
    void pointAtDevicePixel(QPoint device) {
        const QPointF local = QPointF(device) / s;
        qt_handleMouseEvent(Form1->windowHandle(), local, Form1->mapToGlobal(local), Qt::NoButton,
                            Qt::NoButton, QEvent::MouseMove, Qt::NoModifier, ++timestamp_);
        ms::toolkit::processAllPendingEvents();
    }

    double s = 1;

private:
    int timestamp_ = 100000;
};

TEST_F(Scale, TheWindowHasTheFactorOfThisRun) {
    EXPECT_DOUBLE_EQ(Form1->devicePixelRatioF(), scaleFactor());
    const QImage shot = shown();
    EXPECT_EQ(shot.width(), static_cast<int>(std::ceil(751 * scaleFactor())));
    EXPECT_EQ(shot.height(), static_cast<int>(std::ceil(568 * scaleFactor())));
}

TEST_F(Scale, PicturesAreDrawnByNearestNeighbourAfterARun) {
    // A seeded neon run repaints only the rectangles its paths and marks change; its pictures
    // must hold the pixels that the same draws give without a window, and the screen must show
    // them as a full paint of the pictures by nearest neighbour would.
    ms::RandomStream stream = ms::randomStream();
    ms::PathState state = Form1->PathState;
    ms::Picture16 apparatus = Form1->Image1->picture();
    ms::Picture16 plate = Form1->Image2->picture();
    Form1->BitBtn4->click();
    ASSERT_TRUE(scenes::waitForRunEnd());
    ASSERT_EQ(Form1->Edit1->text(), "200");

    ms::Canvas apparatusCanvas(apparatus);
    ms::Canvas plateCanvas(plate);
    ms::IntegratedIonPaths paths(state, &apparatusCanvas, Form1->ScrollBar1->value());
    ms::IonRunTally tally(ms::Substance::Neon);
    const ms::DrawFunction draw = [&stream](int n) {
        return stream.draw(n);
    };
    for (int ion = 0; ion < 200; ++ion)
        ms::flyIon(tally, paths, &plateCanvas, draw);
    EXPECT_TRUE(Form1->Image1->picture() == apparatus) << "paths on other pixels";
    EXPECT_TRUE(Form1->Image2->picture() == plate) << "plate marks on other pixels";
    EXPECT_NE(Form1->Edit19->text(), "0");

    leaveOnlyThePictures();
    const QImage shot = shown();
    EXPECT_EQ(wrongPixels(shot, Form1->Image2), 0);
    // The apparatus, except where the plate lies over it.
    const QRect underPlate(Form1->Image2->geometry().translated(-Form1->Image1->pos()));
    EXPECT_EQ(wrongPixels(shot, Form1->Image1, underPlate), 0);
}

TEST_F(Scale, TheFilterPictureIsDrawnByNearestNeighbourAfterItsBarsMove) {
    // Each change reloads the filter picture and draws the path anew: the bars of E and B
    // bring other pictures, v and A bend the path.
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    const ms::Picture16 first = Form2->Image1->picture();
    Form2->ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Form2->ScrollBar2->triggerAction(QAbstractSlider::SliderToMaximum);
    Form2->ScrollBar3->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_FALSE(Form2->Image1->picture() == first);
    leaveOnlyThePictures(Form2);
    EXPECT_EQ(wrongPixels(shown(Form2), Form2->Image1), 0);
}

TEST_F(Scale, AtWholeFactorsTheApparatusIsItsPictureWithEveryPixelEnlarged) {
    if (s != std::floor(s))
        GTEST_SKIP() << "a fractional factor maps picture pixels to one or two device pixels";
    leaveOnlyThePictures();
    Form1->Image2->hide();
    const QImage shot = shown();
    const ms::Picture16& picture = Form1->Image1->picture();
    QImage onePixelEach(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            onePixelEach.setPixel(x, y, shownRgb(picture.pixel(x, y)));
    const int factor = static_cast<int>(s);
    const QImage enlarged = onePixelEach.scaled(onePixelEach.size() * factor);
    const QPoint origin = Form1->Image1->pos() * factor;
    EXPECT_TRUE(shot.copy(QRect(origin, enlarged.size())) == enlarged);
}

TEST_F(Scale, ThePointerMeasuresThePlateColumnItShows) {
    // Columns striped in the sixteen colours: the column a device pixel shows is told by its
    // colour, and the distance written names the column measured.
    ms::Canvas& plate = Form1->Image2->canvas();
    for (int x = 0; x < 500; ++x)
        for (int y = 30; y < 50; ++y)
            plate.setPixel(x, y, static_cast<ms::Colour>(x % 16));
    const QImage shot = shown();
    const QPoint origin = Form1->Image2->mapTo(Form1, QPoint(0, 0));
    const int row = static_cast<int>(std::floor((origin.y() + 40.5) * s));
    int wrong = 0;
    for (int dx = static_cast<int>(std::ceil(origin.x() * s));
         dx < static_cast<int>(std::floor((origin.x() + 500) * s)); ++dx) {
        pointAtDevicePixel(QPoint(dx, row));
        const int measured =
            static_cast<int>(std::lround(distance().replace(',', '.').toDouble() * 4)) - 50;
        const auto expected = pictureIndex(dx, origin.x(), s);
        const bool sameColour =
            measured >= 0 && measured < 500 &&
            shot.pixel(dx, row) == shownRgb(static_cast<ms::Colour>(measured % 16));
        // Where the pixel's centre lies on a column border, either column is right.
        const bool nearby = std::abs(measured - ((dx + 0.5) / s - origin.x())) <= 1;
        if (!sameColour || !nearby) {
            if (++wrong <= 5)
                ADD_FAILURE() << "device column " << dx << " shows " << (expected ? *expected : -1)
                              << ", measured " << measured;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Scale, LogicalPositionsMeasureAsAtOneTimes) {
    for (const auto& [column, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "12,5"}, {1, "12,75"}, {282, "83"}, {300, "87,5"}, {499, "137,25"}}) {
        hover(column);
        EXPECT_EQ(distance(), text) << "column " << column;
    }
    measure(282);
    EXPECT_EQ(massFields(), allFive("20,0"));
}

TEST_F(Scale, ControlsStandAtTheirScaledPlaces) {
    // Points in the corners that the borderless coloured fields' texts leave free: the screen
    // shows them factor times as far from the window's corner.
    struct Probe {
        const char* what;
        QPoint at;
        QColor colour;
    };
    using namespace ms::toolkit;
    const Probe probes[] = {{"ion source field", {153, 497}, clBlue},
                            {"ion source field end", {248, 516}, clBlue},
                            {"B2 field", {247, 24}, clYellow},
                            {"ion number field", {319, 85}, clYellow},
                            {"plate caption", {343, 303}, clBlack},
                            {"distance line", {305, 383}, clGray},
                            {"left of the distance field", {646, 375}, clGray}};
    const QImage shot = shown();
    for (const Probe& p : probes) {
        const QPoint device(static_cast<int>(std::floor((p.at.x() + 0.5) * s)),
                            static_cast<int>(std::floor((p.at.y() + 0.5) * s)));
        EXPECT_EQ(shot.pixelColor(device), p.colour) << p.what;
    }
}

/// The visible controls of a window with their rectangles in device pixels, edges rounded to
/// the nearest device pixel border.
std::vector<std::pair<QWidget*, QRect>> deviceRects(QWidget* window, double s) {
    std::vector<std::pair<QWidget*, QRect>> rects;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->parentWidget() || !w->parentWidget()->isWindow())
            continue;
        const QRect g = w->geometry();
        const auto edge = [s](int logical) {
            return static_cast<int>(std::lround(logical * s));
        };
        rects.emplace_back(
            w, QRect(QPoint(edge(g.left()), edge(g.top())),
                     QPoint(edge(g.left() + g.width()) - 1, edge(g.top() + g.height()) - 1)));
    }
    return rects;
}

QList<QWidget*> windows() {
    return {Form1, Form2, Form3, Form4, Form5};
}

TEST_F(Scale, NoControlsOverlapThatDoNotAtOneTimes) {
    for (QWidget* window : windows()) {
        const auto rects = deviceRects(window, s);
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].second.intersects(rects[j].second))
                    continue;
                EXPECT_TRUE(rects[i].first->geometry().intersects(rects[j].first->geometry()))
                    << window->objectName().toStdString() << ": "
                    << rects[i].first->objectName().toStdString() << " and "
                    << rects[j].first->objectName().toStdString();
            }
    }
}

/// The room a control leaves for its text, in logical pixels, and the text; an empty text for
/// a control that shows none.
std::pair<QString, double> textAndRoom(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const int frame =
            edit->hasFrame() ? 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return {edit->text(), w->width() - frame};
    }
    if (auto* label = qobject_cast<QLabel*>(w))
        return {label->text(), w->width()};
    if (auto* button = qobject_cast<QPushButton*>(w))
        return {button->text(),
                w->width() - (button->icon().isNull() ? 0 : button->iconSize().width()) - 8};
    if (auto* item = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(item);
        const int indicator =
            w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, w) +
            w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, w);
        return {item->text(), w->width() - indicator};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return {box->title(), w->width() - 16};
    return {};
}

TEST_F(Scale, NoTextIsClippedInAnyWindow) {
    // The width of each text with the font rendered at the device pixel size, brought back to
    // logical pixels, must fit its control.
    for (QWidget* window : windows()) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // The filter window's 17-px speed field is narrower than three digits in the
            // original font too: it shows the beginning, as a classic field does.
            if (window == Form2 && w->objectName() == "Edit1")
                continue;
            const auto [text, room] = textAndRoom(w);
            if (text.isEmpty())
                continue;
            QFont font = w->font();
            font.setPixelSize(static_cast<int>(std::lround(QFontInfo(w->font()).pixelSize() * s)));
            const double width = QFontMetricsF(font).horizontalAdvance(text) / s;
            EXPECT_LE(width, room)
                << window->objectName().toStdString() << "." << w->objectName().toStdString()
                << " \"" << text.toStdString() << "\"";
        }
    }
}

} // namespace

TEST_F(Scale, AFieldRepaintedAloneShowsWhatTheWholeWindowPaintsThere) {
    // A field that says it paints its whole rectangle is repainted without the window and the
    // controls below it. Each such field is repainted twice into a backing store filled with a
    // colour no window uses: once alone, once with everything below it, as a field that says
    // nothing is; the screen must receive the same pixels both times.
    constexpr QRgb unpainted = qRgb(1, 254, 3);
    int checked = 0;
    for (QWidget* window : windows()) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // A blinking text cursor would change a field's pixels between its two repaints.
        if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            focused->clearFocus();
        const auto repaint = [window](QWidget* field) {
            static_cast<QImage*>(window->backingStore()->paintDevice())->fill(unpainted);
            field->update();
            for (int round = 0; round < 4; ++round)
                ms::toolkit::processAllPendingEvents();
            return static_cast<QImage*>(window->backingStore()->paintDevice())->copy();
        };
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            if (!field->isVisible() || !field->testAttribute(Qt::WA_OpaquePaintEvent))
                continue;
            const QImage alone = repaint(field);
            field->setAttribute(Qt::WA_OpaquePaintEvent, false);
            const QImage withWhatLiesBelow = repaint(field);
            field->setAttribute(Qt::WA_OpaquePaintEvent, true);
            EXPECT_TRUE(alone == withWhatLiesBelow)
                << window->objectName().toStdString() << "." << field->objectName().toStdString();
            ++checked;
        }
        if (window != Form1)
            window->hide();
    }
    EXPECT_GT(checked, 0);
}
