#pragma once

// The presence sources this platform has, one implementation per platform,
// chosen in CMake.

#include "core/PresenceWatch.h"

#include <QStringList>

namespace presence {

// Where the presence module is looked for: beside the program (the build
// folder), then where it is installed.
QStringList moduleFolders();
// Every source of the desktop, made when called: hand it to a PresenceWatch
// as its maker, so that nothing is made before a bell first comes near.
PresenceWatch::Sources desktopSources(const QStringList& moduleFolders);

} // namespace presence
