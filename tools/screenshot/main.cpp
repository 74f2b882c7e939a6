// Makes resources/screenshot.jpg: the main window after a magnesium run at B2 = 40 mT, with
// the pointer over the plate where the distance reads 26,5 cm, in a classic window frame,
// reduced to five eighths, cut to 475 × 360 and marked with the numbered ovals 1 to 4 that
// the text of "Info Massenspektrograph" refers to.
//
// Usage: make_screenshot OUTPUT.jpg
// It runs on Qt's offscreen platform, in the German setting, with a fixed random seed, so
// that the same sources make the same picture.

#include "classicframe.h"
#include "jpegencoder.h"
#include "markers.h"
#include "offscreen.h"

#include "classicapplication.h"
#include "forms.h"
#include "platform.h"
#include "randomstream.h"
#include "scenes.h"
#include "unit1.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdint>
#include <cstdio>

namespace {

/// The seed of the run shown: its magnesium run counts 131, 13 and 22 ions on the three lines.
constexpr std::uint64_t kSeed = 3274;
/// B2 in millitesla.
constexpr int kField = 40;
/// Plate column under the pointer: (56 + 50) × 0,25 cm = 26,5 cm from the exit.
constexpr int kPointerColumn = 56;
constexpr int kPointerRow = 40;

/// Size of the picture: the window reduced to five eighths (759 × 595 becomes 474 × 372),
/// then its top 360 rows, one column wider than the reduced window.
constexpr QSize kReduced(474, 372);
constexpr QSize kPicture(475, 360);
constexpr int kQuality = 90;

struct Marker {
    int digit;
    QRect box; ///< left, top, width, height in picture pixels
};
/// Ion source, velocity filter, deflection field, plate.
constexpr Marker kMarkers[] = {
    {1, QRect(171, 321, 25, 23)},
    {2, QRect(102, 221, 32, 32)},
    {3, QRect(191, 111, 42, 34)},
    {4, QRect(244, 206, 39, 31)},
};

int fail(const char* what) {
    std::fprintf(stderr, "make_screenshot: %s\n", what);
    return 1;
}

/// The main window's state after a magnesium run at kField with the pointer on the plate.
bool runMagnesium() {
    Form1->show();
    ms::toolkit::processAllPendingEvents();
    Form1->RadioGroup1->setItemIndex(3);
    Form1->ScrollBar1->setValue(kField);
    ms::randomStream().seed(kSeed);
    // As when the user clicks it: the start button takes the focus, then runs.
    Form1->BitBtn1->setFocus(Qt::MouseFocusReason);
    Form1->BitBtn1->click();
    const bool ended = scenes::waitForRunEnd();

    const QPointF local(kPointerColumn, kPointerRow);
    QMouseEvent move(QEvent::MouseMove, local, Form1->Image2->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Form1->Image2, &move);
    ms::toolkit::processAllPendingEvents();
    return ended && Form1->Edit15->text() == QStringLiteral("26,5") && Form1->IonNumber > 200;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return fail("usage: make_screenshot OUTPUT.jpg");
    screenshot::useOffscreenGermanSetting();
    const ms::toolkit::ClassicApplication application(argv[0]);

    createForms();
    if (!runMagnesium()) {
        destroyForms();
        return fail("the magnesium run did not end as expected");
    }
    const QImage client = Form1->grab().toImage();
    const QImage window =
        screenshot::framedWindow(client, Form1->windowTitle(), QApplication::windowIcon());
    const QColor windowColour = Form1->palette().color(QPalette::Window);
    destroyForms();

    const QImage reduced = window.scaled(kReduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage picture(kPicture, QImage::Format_RGB32);
    picture.fill(windowColour);
    for (int y = 0; y < kPicture.height(); ++y)
        for (int x = 0; x < reduced.width(); ++x)
            picture.setPixel(x, y, reduced.pixel(x, y));
    for (const Marker& m : kMarkers)
        screenshot::paintNumberedOval(picture, m.box, m.digit);

    const QString error =
        screenshot::writeBaselineJpeg(picture, QString::fromLocal8Bit(argv[1]), kQuality);
    if (!error.isEmpty())
        return fail(error.toLocal8Bit().constData());
    return 0;
}
