// Keeping a window off the taskbar under X11: a tool window, and the
// window's states that ask the window manager outright.

#include "platform/Taskbar.h"
#include "platform/XcbLibrary.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// The atoms' numbers, asked for together: one round trip to the X server,
// not one per name. They hold for the connection's life, so the first show
// asks and later shows reuse them. XCB_ATOM_NONE where the server refused.
struct StateAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
};

const StateAtoms& stateAtoms(const Xcb& xcb, xcb_connection_t* connection) {
    static const StateAtoms atoms = [&] {
        const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                               "_NET_WM_STATE_SKIP_PAGER"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            cookies[i] = xcb.internAtom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])),
                                        names[i]);
        }
        xcb_atom_t numbers[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            xcb_intern_atom_reply_t* reply = xcb.internAtomReply(connection, cookies[i], nullptr);
            numbers[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        return StateAtoms{numbers[0], numbers[1], numbers[2]};
    }();
    return atoms;
}

// Asks the window manager to leave the window off the taskbar and the pager.
// Before a window is mapped its client may set its states itself; Qt keeps
// the states it finds there when it adds its own (staying on top) just
// before mapping.
void addSkipStates(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const Xcb* xcb = x11 ? Xcb::get() : nullptr;
    // The offscreen platform offers the X11 interface without a connection.
    xcb_connection_t* connection = xcb ? x11->connection() : nullptr;
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const StateAtoms& atoms = stateAtoms(*xcb, connection);
    const xcb_atom_t netWmState = atoms.state;
    if (netWmState == XCB_ATOM_NONE) {
        return;
    }

    QList<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb->getProperty(connection, 0, id, netWmState, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb->getPropertyReply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* first = static_cast<const xcb_atom_t*>(xcb->getPropertyValue(reply));
            const int count = xcb->getPropertyValueLength(reply) / int(sizeof(xcb_atom_t));
            states = QList<xcb_atom_t>(first, first + count);
        }
        std::free(reply);
    }
    for (const xcb_atom_t state : {atoms.skipTaskbar, atoms.skipPager}) {
        if (state != XCB_ATOM_NONE && !states.contains(state)) {
            states.append(state);
        }
    }
    xcb->changeProperty(connection, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.constData());
    xcb->flush(connection);
}

// The window manager drops a window's states when it is hidden, so they are
// set again each time, from the show event: Qt sends it before mapping.
class SkipStatesOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            addSkipStates(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

// A utility window ("tool" window) has no taskbar button on Windows and on
// most X11 desktops; window managers that still list it are asked outright
// through the window's states.
void keepOffTaskbar(QWidget* window) {
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    window->installEventFilter(new SkipStatesOnShow(window));
}
