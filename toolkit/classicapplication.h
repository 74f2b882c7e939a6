#pragma once

#include "fontwarmup.h"
#include "platformfailure.h"

#include <QApplication>
#include <QTranslator>

#include <optional>

namespace ms::toolkit {

/// The application object as the program starts it: Qt is handed only the program's own name,
/// so that no command-line option changes the program, the classic look is installed and
/// the window manager may close a window that a message box blocks.
/// Qt's own dialogs and menus (the file dialog, the fields' edit menu) speak German, as every
/// text of the program does, whatever the language of the desktop; where Qt's German
/// translation is not installed they stay English.
/// The desktop's font configuration loads beside Qt's start, on a thread of its own
/// (FontConfigurationWarmUp), and is ready when the constructor returns.
/// Where no display can be opened, the program ends with a German and English message on
/// standard error and exit status 1 (PlatformFailureGuard).
/// The program, its tests, its benchmarks and its screenshot tool all start this way.
class ClassicApplication {
public:
    /// `programName` is argv[0] (may be null when the program was started without one).
    explicit ClassicApplication(char* programName);
    ClassicApplication(const ClassicApplication&) = delete;
    ClassicApplication& operator=(const ClassicApplication&) = delete;

    /// Runs the event loop until the last window closes; its result is the program's status.
    int exec() { return QApplication::exec(); }

private:
    // Made first, so that the font configuration loads while Qt starts.
    FontConfigurationWarmUp fonts_;
    // Qt keeps references to both for the application's lifetime: they are declared first.
    int argc_;
    char* argv_[2];
    // Lives while the application object opens the window system, no longer.
    std::optional<PlatformFailureGuard> platformGuard_;
    QApplication application_;
    // Installed after the application is made and removed before it goes.
    QTranslator qtGerman_;
};

} // namespace ms::toolkit
