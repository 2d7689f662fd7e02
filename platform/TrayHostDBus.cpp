#include "platform/TrayHost.h"

#include <QDBusConnection>
#include <QDBusInterface>

// Qt's tray icon makes this choice once, when the first icon is created: it
// talks D-Bus to a status-notifier host when the watcher on the session bus
// says a host is registered, and falls back to XEmbed otherwise. The same
// question, asked the same way at the same moment and kept for the run,
// gives the same answer.
bool trayHostedByStatusNotifier() {
    static const bool hosted = [] {
        const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            return false;
        }
        const QDBusInterface watcher(watcherName, QStringLiteral("/StatusNotifierWatcher"),
                                     watcherName, bus);
        return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
    }();
    return hosted;
}
