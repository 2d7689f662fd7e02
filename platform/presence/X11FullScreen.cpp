// A full-screen window that is active: a presentation, a shared screen, a
// film. Read from the window manager's EWMH properties on a connection of
// the source's own, opened at the first ask: the program's windows are Qt's
// and may be on another platform (Wayland, offscreen) than the desktop's.

#include "platform/presence/PresenceModuleSources.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace presence {
namespace {

class X11FullScreen final : public PresenceSource {
public:
    ~X11FullScreen() override {
        if (m_connection) {
            xcb_disconnect(m_connection);
        }
    }

    void ask(Answer answer) override {
        Presence presence;
        if (connected()) {
            presence.fullScreen = activeWindowFullScreen();
        }
        answer(presence);
    }

private:
    bool connected() {
        if (m_connection && xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            tellAbsent(QStringLiteral("the connection to the X server was lost"));
        }
        if (m_connection || m_absent) {
            return m_connection != nullptr;
        }
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            m_absent = true;
            tellAbsent(QStringLiteral("no X display (%1)").arg(qEnvironmentVariable("DISPLAY")));
            return false;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
            xcb_screen_next(&screens);
        }
        m_root = screens.data->root;
        internAtoms();
        return true;
    }

    // One round trip for all the names.
    void internAtoms() {
        const char* names[] = {"_NET_ACTIVE_WINDOW", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN",
                               "_NET_WM_PID"};
        xcb_atom_t* atoms[] = {&m_activeWindow, &m_state, &m_fullScreen, &m_pid};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            cookies[i] = xcb_intern_atom(m_connection, 0,
                                         static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        }
        for (std::size_t i = 0; i < std::size(names); ++i) {
            xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(m_connection, cookies[i], nullptr);
            *atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
    }

    // The property's 32-bit values, none when it is not set as `type`.
    std::vector<uint32_t> property(xcb_get_property_cookie_t cookie, xcb_atom_t type) {
        std::vector<uint32_t> values;
        // The window may be gone by now: its error is taken here, or it
        // would wait in the connection's queue, which nothing reads.
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, &error);
        std::free(error);
        if (reply) {
            if (reply->type == type && reply->format == 32) {
                const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
                values.assign(first, first + xcb_get_property_value_length(reply) / 4);
            }
            std::free(reply);
        }
        return values;
    }

    bool activeWindowFullScreen() {
        const std::vector<uint32_t> active = property(
            xcb_get_property(m_connection, 0, m_root, m_activeWindow, XCB_ATOM_WINDOW, 0, 1),
            XCB_ATOM_WINDOW);
        if (active.empty() || active.front() == XCB_WINDOW_NONE) {
            return false;
        }
        const xcb_window_t window = active.front();
        const auto stateCookie =
            xcb_get_property(m_connection, 0, window, m_state, XCB_ATOM_ATOM, 0, 64);
        const auto pidCookie =
            xcb_get_property(m_connection, 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1);
        const std::vector<uint32_t> states = property(stateCookie, XCB_ATOM_ATOM);
        const std::vector<uint32_t> pid = property(pidCookie, XCB_ATOM_CARDINAL);
        // The program's own window (its main window maximised by the user,
        // its About box) is not someone else's presentation.
        if (!pid.empty() && pid.front() == uint32_t(getpid())) {
            return false;
        }
        return std::find(states.begin(), states.end(), m_fullScreen) != states.end();
    }

    void tellAbsent(const QString& why) {
        if (!m_toldAbsent) {
            m_toldAbsent = true;
            qWarning("The active window's full-screen state cannot be read; it reads as not "
                     "holding: %ls",
                     qUtf16Printable(why));
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_fullScreen = XCB_ATOM_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    bool m_absent = false;
    bool m_toldAbsent = false;
};

} // namespace

PresenceSource* makeX11FullScreen() {
    return new X11FullScreen;
}

} // namespace presence
