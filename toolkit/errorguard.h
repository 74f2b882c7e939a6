#pragma once

#include "errors.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ms::toolkit {

/// Shows the standard error box for a message (the message followed by a full stop, a stop
/// icon and an OK button). Tests replace it so that no box blocks them.
using ErrorReporter = std::function<void(const QString& boxText)>;

/// Installs a reporter and returns the one it replaces; an empty reporter restores the box.
ErrorReporter setErrorReporter(ErrorReporter reporter);

/// Reports an error raised inside a handler: message + ".", through the current reporter.
void reportError(const QString& message);

/// Runs a handler; an error raised inside it is reported and skips the rest of the handler,
/// and the program goes on. The program's own errors are reported with their message for
/// display: a person's text they echo is shortened to fit the screen.
template <typename Handler> void guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const ms::Error& e) {
        reportError(QString::fromStdString(e.messageForDisplay()));
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

/// Connects a signal to a handler that runs under the error guard. A handler that takes no
/// arguments ignores those of the signal.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context,
                                       Handler handler) {
    // A handler without parameters is left to Qt, which drops the signal's arguments. For
    // the others the requirement makes a call with arguments that do not fit a substitution
    // failure rather than an error, as Qt tries calls to find how many arguments to pass.
    if constexpr (std::is_invocable_v<const Handler&>) {
        return QObject::connect(sender, signal, context, [handler] { guarded(handler); });
    } else {
        return QObject::connect(
            sender, signal, context,
            [handler](auto&&... args)
                -> void requires std::is_invocable_v<const Handler&, decltype(args)...> {
                guarded([&] { handler(std::forward<decltype(args)>(args)...); });
            });
    }
}

} // namespace ms::toolkit
