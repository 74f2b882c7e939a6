/*
 * Stands in for Qt's message handler while the application object is made. Messages that are not
 * fatal are held in a list under a lock. A fatal one about the platform plugin ends the process
 * with the program's own text followed by the held messages. Any other fatal one goes straight to
 * the handler installed before. The destructor restores that handler and passes the held messages
 * on to it in their order.
 */
#include "platformfailure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace ms::toolkit {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString file;
    QString function;
    int line;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler forwardTo = nullptr;

/// What the program says when no display opens, with the display it was given.
std::string noDisplayMessage() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A non-empty DISPLAY is named first, then a non-empty WAYLAND_DISPLAY; with neither, the
    // message says DISPLAY is not set.
    const std::string given = display && *display   ? std::string("DISPLAY=") + display
                              : wayland && *wayland ? std::string("WAYLAND_DISPLAY=") + wayland
                                                    : std::string();
    const std::string germanGiven = given.empty() ? "DISPLAY ist nicht gesetzt" : given;
    const std::string englishGiven = given.empty() ? "DISPLAY is not set" : given;
    return "Massenspektrograph: Es lässt sich keine Bildschirmanzeige öffnen (" + germanGiven +
           ").\n"
           "Das Programm braucht eine grafische Sitzung: bitte dort starten, z. B. aus dem "
           "Anwendungsmenü.\n"
           "Massenspektrograph: No display can be opened (" +
           englishGiven +
           ").\n"
           "The program needs a graphical session: please start it there, e.g. from the "
           "application menu.\n";
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::string message = noDisplayMessage();
        // What Qt said before, as the details (its final advice to reinstall is left out).
        const std::lock_guard lock(heldLock);
        if (!held.empty())
            message += "Qt meldet / Qt reports:\n";
        for (const HeldMessage& m : held)
            message += "  " + m.text.toStdString() + "\n";
        std::fputs(message.c_str(), stderr);
        std::fflush(stderr);
        // _Exit ends at once without static destructors or atexit handlers, and standard error was
        // flushed just before because _Exit need not flush it.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Any other fatal message goes its usual way (Qt aborts after it).
        forwardTo(type, context, text);
        return;
    }
    const std::lock_guard lock(heldLock);
    // The context's strings are copied so that the held record keeps them after this call returns.
    held.push_back({type, QString::fromUtf8(context.category), QString::fromUtf8(context.file),
                    QString::fromUtf8(context.function), context.line, text});
}

} // namespace

// qInstallMessageHandler returns Qt's default handler where none was installed.
PlatformFailureGuard::PlatformFailureGuard() : previous_(qInstallMessageHandler(holdOrExit)) {
    forwardTo = previous_;
}

PlatformFailureGuard::~PlatformFailureGuard() {
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        // The list is swapped out under the lock and forwarded outside it, so the previous handler
        // runs without the lock held.
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        const QByteArray category = m.category.toUtf8();
        const QByteArray file = m.file.toUtf8();
        const QByteArray function = m.function.toUtf8();
        // Empty strings turn back into null pointers, the form a context without that field takes.
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), m.line,
                                         function.isEmpty() ? nullptr : function.constData(),
                                         category.isEmpty() ? nullptr : category.constData());
        forwardTo(m.type, context, m.text);
    }
}

} // namespace ms::toolkit
