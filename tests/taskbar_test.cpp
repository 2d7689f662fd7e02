// Keeping windows off the taskbar speaks X11 only where an X11 connection is
// open: Qt's offscreen platform, on a Qt built for X11, offers the X11
// interface without a connection.

#include "platform/Taskbar.h"

#include "support/TestSupport.h"
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

TEST(KeepOffTaskbarTest, AWindowShowsWhereNoX11ConnectionIsOpen) {
    QWidget window;
    keepOffTaskbar(&window);
    window.show();
    EXPECT_TRUE(window.isVisible());
}

} // namespace
