#include "platform/TrayHost.h"

// The platform's own notification area reports the mouse as it is.
bool trayHostedByStatusNotifier() {
    return false;
}
