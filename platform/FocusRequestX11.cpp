// Asking an X11 window manager again for a window's activation. The request
// carries the server's time of the asking, the moment the user's wish is
// known to hold: Qt stamps its own with the last event it saw, the key
// that closed the dialog, which is older than the window manager's focus
// change since, and a window manager that weighs the time can refuse it.

#include "platform/FocusRequest.h"
#include "platform/XcbLibrary.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(const Xcb& xcb, xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb.internAtom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb.internAtomReply(connection, cookie, nullptr);
    const xcb_atom_t number = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return number;
}

// The server's time comes with a property's change: an empty append to a
// property of the window's own changes nothing, and its notice carries the
// time. The active window is read in the same breath, before the append, so
// that its answer is in when the notice comes.
class X11FocusRequest : public FocusRequest, public QAbstractNativeEventFilter {
public:
    explicit X11FocusRequest(xcb_connection_t* connection) : m_connection(connection) {}

    ~X11FocusRequest() override {
        if (m_waiting) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }

    void askAgain(QWidget* window) override {
        if (!m_known) {
            // Once, and only once a dialog has closed: nothing at start-up.
            m_known = true;
            m_xcb = Xcb::get();
            if (m_xcb) {
                m_activeWindow = atom(*m_xcb, m_connection, "_NET_ACTIVE_WINDOW");
                m_stamp = atom(*m_xcb, m_connection, "_TESSALY_FOCUS_STAMP");
                const xcb_setup_t* setup = m_xcb->getSetup(m_connection);
                m_root = m_xcb->setupRootsIterator(setup).data->root;
                m_ownIds = {setup->resource_id_base, setup->resource_id_mask};
            }
        }
        if (!m_xcb || m_activeWindow == XCB_ATOM_NONE || m_stamp == XCB_ATOM_NONE || m_waiting) {
            return;
        }
        m_window = static_cast<xcb_window_t>(window->winId());
        m_active =
            m_xcb->getProperty(m_connection, 0, m_root, m_activeWindow, XCB_ATOM_WINDOW, 0, 1);
        m_xcb->changeProperty(m_connection, XCB_PROP_MODE_APPEND, m_window, m_stamp,
                              XCB_ATOM_STRING, 8, 0, nullptr);
        m_xcb->flush(m_connection);
        m_waiting = true;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
        if (notice->window != m_window || notice->atom != m_stamp) {
            return false;
        }
        m_waiting = false;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (noOtherActive()) {
            activate(notice->time);
        }
        return false;
    }

private:
    // No window is active, or one of the program's own is: openbox can leave
    // a closed dialog named as the active window. The window of another
    // application the user went to keeps the focus.
    bool noOtherActive() {
        xcb_window_t active = XCB_WINDOW_NONE;
        if (xcb_get_property_reply_t* reply =
                m_xcb->getPropertyReply(m_connection, m_active, nullptr)) {
            if (reply->type == XCB_ATOM_WINDOW && m_xcb->getPropertyValueLength(reply) >= 4) {
                active = *static_cast<const xcb_window_t*>(m_xcb->getPropertyValue(reply));
            }
            std::free(reply);
        }
        return active == XCB_WINDOW_NONE || (active & ~m_ownIds.mask) == m_ownIds.base;
    }

    // As an application asks the window manager for its window's activation:
    // the source is an application, and the time is that of the asking.
    void activate(xcb_timestamp_t time) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = m_activeWindow;
        message.data.data32[0] = 1; // from an application
        message.data.data32[1] = time;
        message.data.data32[2] = XCB_WINDOW_NONE; // the program has no active window
        m_xcb->sendEvent(m_connection, 0, m_root,
                         XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                         reinterpret_cast<const char*>(&message));
        m_xcb->flush(m_connection);
    }

    xcb_connection_t* const m_connection;
    bool m_known = false;
    const Xcb* m_xcb = nullptr;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    xcb_atom_t m_stamp = XCB_ATOM_NONE;
    bool m_waiting = false;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_get_property_cookie_t m_active{};
    // The ids of the windows the program makes, on its one connection.
    struct {
        uint32_t base = 0;
        uint32_t mask = 0;
    } m_ownIds;
};

} // namespace

// Only on an X server: under Wayland the compositor hands the focus back.
std::unique_ptr<FocusRequest> windowManagerFocusRequest() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the X11 interface without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return nullptr;
    }
    return std::make_unique<X11FocusRequest>(connection);
}
