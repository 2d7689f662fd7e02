// The sources of a free desktop: D-Bus services over the connections Qt
// already has, and the module's sources over the sound server, the X server
// and GSettings. Each desktop offers some of them; the others read as not
// holding.

#include "platform/presence/PresenceSources.h"

#include "core/ProductIdentity.h"
#include "platform/presence/DBusPresence.h"
#include "platform/presence/PresenceModule.h"

#include <QCoreApplication>
#include <QDir>

namespace presence {
namespace {

bool waylandSession() {
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

QStringList moduleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QString::fromUtf8(product::kAudioModuleFromProgram)))};
}

PresenceWatch::Sources desktopSources(const QStringList& folders) {
    const QDBusConnection session = QDBusConnection::sessionBus();
    const std::shared_ptr<ModuleLoader> module = presenceModule(folders);
    PresenceWatch::Sources sources;
    // Do Not Disturb
    sources.push_back(notificationsInhibited(session));
    sources.push_back(xfconfDoNotDisturb(session));
    sources.push_back(moduleSource(module, presencemodule::kGnomeBanners));
    // A call
    sources.push_back(moduleSource(module, presencemodule::kCall));
    // A locked screen, and the time away as logind has it
    sources.push_back(screenSaverActive(session, ScreenSaverService::Freedesktop));
    sources.push_back(screenSaverActive(session, ScreenSaverService::Gnome));
    sources.push_back(logindSession(QDBusConnection::systemBus()));
    // In a Wayland session an X server (Xwayland) sees only its own
    // clients: a Wayland window's full screen stays hidden from it, and
    // typing into one would count as being away.
    if (waylandSession()) {
        qWarning("A Wayland session: a full-screen window is not detected, and the time away is "
                 "read from logind only");
    } else {
        sources.push_back(moduleSource(module, presencemodule::kFullScreen));
        sources.push_back(moduleSource(module, presencemodule::kIdle));
    }
    return sources;
}

} // namespace presence
