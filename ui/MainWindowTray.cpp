// The tray icon's actions and when the main window is shown or hidden. The
// program never ends by closing its window; only Exit and Remove end it.

#include "core/StartupSteps.h"
#include "ui/MainWindow.h"

void MainWindow::trayEvent(TrayEvent event) {
    if (event == TrayEvent::RightPress) {
        m_outside.tray.popupMenu();
    }
    if (event == TrayEvent::DoubleClick || event == TrayEvent::Activate) {
        open();
    }
}

// Showing a hidden window applies the mode again; a visible one, also one
// the window manager has iconified, only comes to the front. Neither window
// ever gets a taskbar button (the entry keeps them off the taskbar), so
// there is no application window to show or hide besides.
void MainWindow::open() {
    setWindowState(windowState() &
                   ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    show();
    raise();
    activateWindow();
}

void MainWindow::activationRequested() {
    guarded([this] { open(); });
}

// Raises when the save fails: the window then stays visible.
void MainWindow::hideToTray() {
    m_clock->windowClosed();
    m_clock->settings().save();
    hide();
}

void MainWindow::exit() {
    m_clock->programEnding();
    saveBeforeEnd();
    endProgram();
}

void MainWindow::removeAndExit() {
    deleteAutostart(m_outside.autostart);
    m_clock->programEnding();
    saveBeforeEnd();
    endProgram();
}

// Exit, Remove and the end of the desktop session save too, so that a change
// made since the last close is not lost; the program ends all the same.
void MainWindow::saveBeforeEnd() {
    guarded([this] { m_clock->settings().save(); });
}

void MainWindow::endProgram() {
    m_outside.tray.remove();
    m_outside.app.processEvents();
    m_outside.app.quit();
}

void MainWindow::sessionEnding() {
    saveBeforeEnd();
}
