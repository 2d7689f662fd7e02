// Keeping a window off the taskbar. On every platform the window becomes a
// tool window and keeps its title bar, close button and stacking. Under X11
// (taskbar_x11_test.cpp, run on a display of its own) the window's states
// also ask the window manager outright. Qt's offscreen platform, on a Qt
// built for X11, offers the X11 interface without a connection: there only
// the window's flags can be seen.

#include "platform/Taskbar.h"

#include "support/TestSupport.h"
#include "taskbar_test.h"
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

[[maybe_unused]] static auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

std::unique_ptr<QWidget> windowOffTheTaskbar() {
    auto window = std::make_unique<QWidget>();
    // The main window's flags: a title bar with the system menu and the
    // close box, on top of other windows.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint);
    keepOffTaskbar(window.get());
    return window;
}

namespace {

TEST(KeepOffTaskbarTest, MakesAToolWindowThatKeepsItsTitleBarAndStacking) {
    const std::unique_ptr<QWidget> window = windowOffTheTaskbar();
    EXPECT_EQ(window->windowType(), Qt::Tool) << "a tool window has no taskbar button";
    EXPECT_TRUE(window->isWindow());
    const Qt::WindowFlags flags = window->windowFlags();
    for (const Qt::WindowType kept :
         {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
          Qt::WindowCloseButtonHint, Qt::WindowStaysOnTopHint}) {
        EXPECT_TRUE(flags.testFlag(kept)) << "lost flag 0x" << std::hex << int(kept);
    }
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    window->show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowType(), Qt::Tool) << "showing keeps it a tool window";
}

} // namespace
