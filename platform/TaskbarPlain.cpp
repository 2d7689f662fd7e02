// Keeping a window off the taskbar where a tool window is enough (Windows,
// and systems built without X11).

#include "platform/Taskbar.h"

#include <QWidget>

// A utility window ("tool" window) has no taskbar button.
void keepOffTaskbar(QWidget* window) {
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
}
