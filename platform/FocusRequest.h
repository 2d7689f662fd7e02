#pragma once

#include <memory>

class QWidget;

// The program's own request to the window manager for the focus of a window
// whose dialog has closed. Qt asks nothing where it counts the window as
// active already, which it can once a window of its own closed, and openbox
// gives the focus to no window when a dialog unmaps and the window under it
// stays off the taskbar; its fallback can also land after a request and
// undo it. One implementation per platform, chosen in CMake.
class FocusRequest {
public:
    virtual ~FocusRequest() = default;
    // Asks again for `window`'s activation, unless by then a window of
    // another application is active: one the user went to keeps the focus.
    // Answers later, from the event loop; never waits.
    virtual void askAgain(QWidget* window) = 0;
};

// Null where the window system needs no second request.
std::unique_ptr<FocusRequest> windowManagerFocusRequest();
