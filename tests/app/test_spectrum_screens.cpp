// The window "Massenspektrum" opens wholly on the screen. The program runs once per screen
// size (MS_SCREEN, e.g. "1024x768", given to Qt's offscreen platform as its one screen).

#include "apptest.h"

#include "resultsmenu.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

namespace {

class SpectrumOnScreen : public FormsTest {};

TEST_F(SpectrumOnScreen, OpensWhollyInsideTheAvailableArea) {
    const char* size = std::getenv("MS_SCREEN");
    ASSERT_NE(size, nullptr) << "MS_SCREEN names the screen size";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(available.width()).arg(available.height()),
              QString::fromLatin1(size))
        << "the offscreen platform did not take the screen size";

    Form1->show();
    auto* menu = Form1->findChild<ResultsMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->showSpectrum();
    QWidget* window = menu->spectrumWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    // As near the main window as the screen allows: beside it, or moved left only as far as
    // the right edge needs (the place allows for a classic frame of 4 px on each side).
    const QRect frame = window->frameGeometry();
    const int wanted = Form1->frameGeometry().right() + 9;
    EXPECT_LE(frame.x(), wanted);
    if (frame.x() < wanted) {
        EXPECT_GE(frame.right(), available.right() - 8);
    }
}

} // namespace
