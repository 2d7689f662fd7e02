// The tray icon's actions and when the main window is shown or hidden. The
// program never ends by closing its window; only Exit and Remove end it.

#include "MainWindow.h"

void TfmMain::TrayMessage(TrayEvent event) {
    if (event == TrayEvent::RightPress) {
        m_outside.tray.popupMenu();
    }
    if (event == TrayEvent::DoubleClick || event == TrayEvent::Activate) {
        Open1Click();
    }
}

// Showing a hidden window runs FormShow, which applies the mode again; a
// visible one, also one the window manager has iconified, only comes to the
// front.
void TfmMain::Open1Click() {
    setWindowState(windowState() &
                   ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    show();
    raise();
    activateWindow();
    FormResize();
}

void TfmMain::AppMessage() {
    Open1Click();
}

void TfmMain::FormClose() {
    CloseSounds();
    SaveSettings();
    hide();
}

void TfmMain::Minimize1Click() {
    FormClose();
}

// Neither window ever gets a taskbar button (the entry keeps them off the
// taskbar), so there is no application window to hide here.
void TfmMain::FormResize() {}

void TfmMain::Exit1Click() {
    SaveSettingsBeforeEnd();
    ExitSteps();
}

void TfmMain::Remove1Click() {
    DeleteAutostart();
    SaveSettingsBeforeEnd();
    ExitSteps();
}

void TfmMain::ExitSteps() {
    m_outside.tray.remove();
    m_outside.app.processEvents();
    m_outside.app.quit();
}

void TfmMain::SessionEnding() {
    SaveSettingsBeforeEnd();
}
