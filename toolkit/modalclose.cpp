/*
 * On X11, this lets the window manager close a window that a modal box blocks. A native event
 * filter spots the close request for such a window and queues a close for it, while the event
 * still goes on to Qt. The two atoms are interned and the filter built once, on the first call
 * that finds an X11 connection.
 */
#include "modalclose.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#ifdef MS_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace ms::toolkit {

#ifdef MS_HAVE_XCB
namespace {

// only_if_exists is 0, so the server creates the atom if it is missing. The reply is allocated by
// xcb and released with free, and no reply gives XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

/// Watches the X events for the window manager's close request (WM_PROTOCOLS with
/// WM_DELETE_WINDOW) to a window that a modal box blocks, and closes that window.
class BlockedCloseFilter final : public QAbstractNativeEventFilter {
public:
    BlockedCloseFilter(xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : protocols_(protocols), deleteWindow_(deleteWindow) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit marks an event sent by another client, which is how the window manager
        // sends its close request, so it is masked off before the type is compared.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->format != 32 || client->type != protocols_ ||
            client->data.data32[0] != deleteWindow_)
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The close is queued so that it runs from the event loop after this filter returns,
            // not inside native event dispatch.
            if (window != modal && window->isVisible() && window->internalWinId() == client->window)
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
        // The toolkit drops the request for the blocked window itself; the box stays.
        return false;
    }

private:
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

} // namespace
#endif

void letBlockedWindowsClose() {
#ifdef MS_HAVE_XCB
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static BlockedCloseFilter filter(internAtom(connection, "WM_PROTOCOLS"),
                                     internAtom(connection, "WM_DELETE_WINDOW"));
    qGuiApp->installNativeEventFilter(&filter);
#endif
}

} // namespace ms::toolkit
