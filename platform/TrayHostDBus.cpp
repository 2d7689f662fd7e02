#include "TrayHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

// Qt's tray icon makes this choice once, when the first icon is created: it
// talks D-Bus to a status-notifier host when a watcher is registered on the
// session bus, and falls back to XEmbed otherwise. The same question, asked
// at the same moment and kept for the run, gives the same answer.
bool trayHostedByStatusNotifier() {
    static const bool hosted = [] {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
        return daemon != nullptr &&
               daemon->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
    }();
    return hosted;
}
