/*
 * Starts Qt with only the program's name, installs the classic look and closing rule, then loads
 * Qt's German translation if found.
 */
#include "classicapplication.h"

#include "modalclose.h"
#include "platform.h"

#include <QLibraryInfo>

namespace ms::toolkit {

ClassicApplication::ClassicApplication(char* programName)
    : argc_(programName ? 1 : 0), argv_{programName, nullptr}, platformGuard_(std::in_place),
      application_(argc_, argv_) {
    // Dropped once the application object exists.
    platformGuard_.reset();
    installClassicLook();
    letBlockedWindowsClose();
    if (qtGerman_.load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtGerman_);
    // Nothing so far measured a text; the first window will.
    fonts_.waitUntilLoaded();
}

} // namespace ms::toolkit
