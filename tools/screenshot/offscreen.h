#pragma once

#include <cstdlib>

namespace screenshot {

/// Puts the program on Qt's offscreen platform, in the German setting and without high-DPI
/// scaling, so that the same sources make the same picture on every machine. Call it before
/// the application object is created.
inline void useOffscreenGermanSetting() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
}

} // namespace screenshot
