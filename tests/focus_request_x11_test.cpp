// The second request for the focus, as a window manager receives it. Without
// an X11 connection (the offscreen platform) there is no request to make;
// ctest runs the cases on an Xvfb display of their own, which has no window
// manager: a second connection plays its part, holding the active window and
// reading the requests sent to the root window.

#include "platform/FocusRequest.h"
#include "support/TestSupport.h"
#include "support/XcbAtom.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// Sees the program's own notice of the time it asked for, after the
// request's filter, installed at each asking, has seen it: the filter
// installed last sees an event first. Qt's own changes to the window's
// properties come with notices too.
class StampSeen : public QAbstractNativeEventFilter {
public:
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t stamp = XCB_ATOM_NONE;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType == "xcb_generic_event_t" &&
            (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            static_cast<const xcb_property_notify_event_t*>(message)->window == window &&
            static_cast<const xcb_property_notify_event_t*>(message)->atom == stamp) {
            time = static_cast<const xcb_property_notify_event_t*>(message)->time;
        }
        return false;
    }

    std::optional<xcb_timestamp_t> time;
};

class FocusRequestX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        m_request = windowManagerFocusRequest();
        if (!m_request) {
            GTEST_SKIP() << "no X11 connection";
        }
        m_program = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        m_manager = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(m_manager), 0);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_manager)).data->root;
        m_activeAtom = atom("_NET_ACTIVE_WINDOW");
        // The requests to the window manager are sent to the root window.
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_manager, m_root, XCB_CW_EVENT_MASK, &rootEvents);
        // A window of another application: made on another connection.
        m_otherApplication = xcb_generate_id(m_manager);
        xcb_create_window(m_manager, 0, m_otherApplication, m_root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        sync(m_manager);
        m_stamp.window = id(m_window);
        m_stamp.stamp = atom("_TESSALY_FOCUS_STAMP");
        qApp->installNativeEventFilter(&m_stamp);
    }

    void TearDown() override {
        qApp->removeNativeEventFilter(&m_stamp);
        if (m_manager) {
            xcb_disconnect(m_manager);
        }
    }

    static xcb_window_t id(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

    xcb_atom_t atom(const char* atomName) { return internedAtom(m_manager, atomName); }

    // Once the server has done the connection's requests, and what it sent
    // the connection before has come in.
    static void sync(xcb_connection_t* connection) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    void setActive(std::optional<xcb_window_t> active) {
        if (active) {
            xcb_change_property(m_manager, XCB_PROP_MODE_REPLACE, m_root, m_activeAtom,
                                XCB_ATOM_WINDOW, 32, 1, &*active);
        } else {
            xcb_delete_property(m_manager, m_root, m_activeAtom);
        }
        sync(m_manager);
    }

    // The requests to activate a window the window manager has received.
    std::vector<xcb_client_message_event_t> requests() {
        sync(m_program);
        sync(m_manager);
        std::vector<xcb_client_message_event_t> received;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_manager)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                received.push_back(*reinterpret_cast<xcb_client_message_event_t*>(event));
            }
            std::free(event);
        }
        return received;
    }

    std::unique_ptr<FocusRequest> m_request;
    QWidget m_window;
    QWidget m_closedDialog;
    StampSeen m_stamp;
    xcb_connection_t* m_program = nullptr;
    xcb_connection_t* m_manager = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_activeAtom = XCB_ATOM_NONE;
    xcb_window_t m_otherApplication = XCB_WINDOW_NONE;
};

// The window is asked for when no window is active, or one of the program's
// own still is, named by a window manager that did not let go of a closed
// dialog; not when the user went to another application. The request
// carries the server's time of its asking, which a window manager weighs
// against its own latest focus change.
TEST_F(FocusRequestX11Test, AsksUnlessAnotherApplicationIsActive) {
    const struct {
        const char* what;
        std::optional<xcb_window_t> active;
        bool asks;
    } cases[] = {
        {"none active", std::nullopt, true},
        {"none active, named so", XCB_WINDOW_NONE, true},
        {"another application's window", m_otherApplication, false},
        {"the program's closed dialog", id(m_closedDialog), true},
        {"the window itself", id(m_window), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setActive(c.active);
        m_stamp.time.reset();
        m_request->askAgain(&m_window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_stamp.time.has_value(); }, 60000))
            << "no time asked for";
        const std::vector<xcb_client_message_event_t> received = requests();
        ASSERT_EQ(received.size(), c.asks ? 1U : 0U);
        if (!c.asks) {
            continue;
        }
        const xcb_client_message_event_t& request = received.front();
        EXPECT_EQ(request.type, m_activeAtom);
        EXPECT_EQ(request.window, id(m_window));
        EXPECT_EQ(request.format, 32);
        EXPECT_EQ(request.data.data32[0], 1U) << "from an application";
        EXPECT_EQ(request.data.data32[1], *m_stamp.time) << "not the time of its asking";
    }
}

} // namespace
