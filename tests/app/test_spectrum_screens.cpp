// The window "Massenspektrum" opens wholly on the screen. The program runs once per screen
// size (MS_SCREEN, e.g. "1024x768", given to Qt's offscreen platform as its one screen).

#include "apptest.h"

#include "resultsmenu.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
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
    // As near the main window as the screen allows: against the right edge when it overhangs.
    const int wanted = Form1->frameGeometry().right() + 9;
    EXPECT_EQ(window->frameGeometry().x(),
              std::min(wanted, available.right() + 1 - window->frameGeometry().width()));
}

} // namespace
