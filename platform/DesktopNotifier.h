#pragma once

// The visual bell's notices on the desktop, through its notification
// service where the platform has one; elsewhere nothing shows.

#include "core/NotificationPorts.h"

#include <memory>

// On the session bus. Nothing is connected or called before the first
// notice.
std::unique_ptr<BellNotifier> desktopNotifier();
