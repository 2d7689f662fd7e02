// A platform without the desktop services the sources read: nothing holds,
// and the bells ring as they always did.

#include "platform/presence/PresenceSources.h"

namespace presence {

QStringList moduleFolders() {
    return {};
}

PresenceWatch::Sources desktopSources(const QStringList&) {
    return {};
}

} // namespace presence
