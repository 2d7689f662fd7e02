// The entry that starts the program at logon: written when missing, never
// rewritten, deleted by Remove.

#include "MainWindow.h"

void TfmMain::WriteAutostartIfMissing() {
    if (!m_outside.autostart.exists()) {
        m_outside.autostart.write(m_outside.process.executablePath());
    }
}

void TfmMain::DeleteAutostart() {
    if (m_outside.autostart.exists()) {
        m_outside.autostart.remove();
    }
}
