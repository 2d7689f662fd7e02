// A locked screen as the screen saver services tell it: the desktop's
// locker answers GetActive true while it shows.

#include "platform/presence/DBusPresence.h"

namespace presence {
namespace {

// Asks one screen saver service whether its locker shows; GNOME's and the freedesktop service
// differ only in the name and object path passed in.
class ScreenSaverActive final : public PresenceSource {
public:
    ScreenSaverActive(QDBusConnection bus, QString service, QString path)
        : m_asker(std::move(bus),
                  QStringLiteral("The screen saver's lock (%1 GetActive)").arg(service)),
          m_service(std::move(service)), m_path(std::move(path)) {}

    void ask(Answer answer) override {
        // The service name also serves as the interface name, so each service is asked on an
        // interface named after itself.
        m_asker.call(QDBusMessage::createMethodCall(m_service, m_path, m_service,
                                                    QStringLiteral("GetActive")),
                     [answer = std::move(answer)](const QVariant& active) {
                         Presence presence;
                         // The reply goes through QVariant::toBool, so only a true reply reads as
                         // locked.
                         presence.locked = active.toBool();
                         answer(presence);
                     });
    }

private:
    DBusAsker m_asker;
    QString m_service;
    QString m_path;
};

} // namespace

std::unique_ptr<PresenceSource> screenSaverActive(QDBusConnection bus, ScreenSaverService service) {
    switch (service) {
    case ScreenSaverService::Gnome:
        return std::make_unique<ScreenSaverActive>(std::move(bus),
                                                   QStringLiteral("org.gnome.ScreenSaver"),
                                                   QStringLiteral("/org/gnome/ScreenSaver"));
    // Freedesktop leaves the switch and falls through to the return below, which also covers any
    // value the switch does not list.
    case ScreenSaverService::Freedesktop:
        break;
    }
    return std::make_unique<ScreenSaverActive>(std::move(bus),
                                               QStringLiteral("org.freedesktop.ScreenSaver"),
                                               QStringLiteral("/org/freedesktop/ScreenSaver"));
}

} // namespace presence
