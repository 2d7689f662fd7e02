// The X11 states that keep a window off the taskbar, read back from the X
// server. Without an X11 connection (the offscreen platform) the cases are
// skipped; ctest runs them again on an Xvfb display of their own. That
// display has no window manager, so the cases play its part where it
// matters: one drops the states of a hidden window.

#include "taskbar_test.h"

#include <QGuiApplication>
#include <QStringList>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "support/XcbAtom.h"

#include <gtest/gtest.h>

namespace {

class KeepOffTaskbarX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_connection = x11 ? x11->connection() : nullptr;
        if (!m_connection) {
            GTEST_SKIP() << "no X11 connection";
        }
    }

    xcb_atom_t atom(const char* name) { return internedAtom(m_connection, name); }

    QString atomName(xcb_atom_t atom) {
        xcb_get_atom_name_reply_t* reply =
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr);
        if (!reply) {
            return {};
        }
        const QString name = QString::fromLatin1(xcb_get_atom_name_name(reply),
                                                 xcb_get_atom_name_name_length(reply));
        std::free(reply);
        return name;
    }

    // The atoms a window's property lists, by name, as the X server holds
    // them now: the request follows Qt's own on the same connection.
    QStringList atomList(QWidget& window, const char* property) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(m_connection, 0, id, atom(property), XCB_ATOM_ATOM, 0, 1024);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        QStringList names;
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < count; ++i) {
                names.append(atomName(atoms[i]));
            }
        }
        std::free(reply);
        return names;
    }

    // What a window manager does to a window it withdraws.
    void dropStates(QWidget& window) {
        xcb_delete_property(m_connection, static_cast<xcb_window_t>(window.winId()),
                            atom("_NET_WM_STATE"));
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection = nullptr;
};

TEST_F(KeepOffTaskbarX11Test, TheShownWindowsStatesSkipTheTaskbarAndPager) {
    const std::unique_ptr<QWidget> window = windowOffTheTaskbar();
    window->show();
    const QStringList states = atomList(*window, "_NET_WM_STATE");
    EXPECT_TRUE(states.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")))
        << states.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(states.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")))
        << states.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(states.contains(QLatin1String("_NET_WM_STATE_ABOVE")))
        << "Qt's own state for staying on top was lost: "
        << states.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QStringList(states).removeDuplicates(), 0) << "a state twice";
    EXPECT_TRUE(atomList(*window, "_NET_WM_WINDOW_TYPE")
                    .contains(QLatin1String("_NET_WM_WINDOW_TYPE_UTILITY")))
        << "a tool window";
}

TEST_F(KeepOffTaskbarX11Test, TheStatesComeBackAtEveryShow) {
    const std::unique_ptr<QWidget> window = windowOffTheTaskbar();
    window->show();
    window->hide();
    dropStates(*window);
    ASSERT_FALSE(
        atomList(*window, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
    window->show();
    EXPECT_TRUE(
        atomList(*window, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")))
        << "a window shown again got a taskbar button";
}

// A window never kept off the taskbar has none of the states: the cases
// above see the program's work, not the server's defaults.
TEST_F(KeepOffTaskbarX11Test, AnOrdinaryWindowHasNoSkipStates) {
    QWidget window;
    window.show();
    EXPECT_FALSE(
        atomList(window, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
}

} // namespace
