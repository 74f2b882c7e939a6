#pragma once

#include <QtGlobal>

namespace ms::toolkit {

/// While it lives, a failure of Qt to open its window-system platform (no display, a wrong
/// DISPLAY, no Wayland compositor) ends the program with a message in German and English on
/// standard error and exit status 1, instead of Qt's abort with its advice to reinstall.
/// Qt's own messages meanwhile are held back: they follow on standard error (or wherever
/// the message handler before it sends them) when the platform opens, and follow the
/// program's message as its details when it does not. Made just before the application
/// object, gone just after.
class PlatformFailureGuard {
public:
    PlatformFailureGuard();
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace ms::toolkit
