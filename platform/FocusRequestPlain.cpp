// Where the window system gives the focus back to the window under a closed
// dialog itself (Windows, macOS, Wayland compositors): nothing to ask again.

#include "platform/FocusRequest.h"

std::unique_ptr<FocusRequest> windowManagerFocusRequest() {
    return nullptr;
}
