#pragma once

// The presence sources that ask services on a D-Bus bus, one file each.
// The bus is the caller's choice: the session or system bus in the program,
// a private bus with services of the test's own in the tests.

#include "core/PresencePorts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace presence {

// How long a service may take to answer; well within the clock's warm-up
// seconds before a bell.
inline constexpr int kDBusTimeoutMs = 2000;

// Sends calls without starting their service (a desktop's notification
// daemon is often started on demand: asking must not start one) and hands
// the reply's first argument to the caller. A service that is absent,
// refuses or stays silent is said once on stderr; the caller is told so
// and reads it as "not holding".
class DBusAsker : public QObject {
public:
    // `what` names the source in the messages.
    DBusAsker(QDBusConnection bus, QString what);
    const QDBusConnection& bus() const { return m_bus; }
    // `answered` gets the first argument of the reply (properties'
    // variants unwrapped), or an invalid QVariant when there is none; it is
    // never called after the asker is destroyed. An error named in
    // `meansNone` is an answer too (a setting never set), not said.
    void call(QDBusMessage message, std::function<void(const QVariant&)> answered,
              const QString& meansNone = {});
    // Says once on stderr that the source reads as not holding, and why.
    void tellAbsent(const QString& why);

private:
    QDBusConnection m_bus;
    QString m_what;
    bool m_toldAbsent = false;
};

// A property of an object, with org.freedesktop.DBus.Properties.Get.
QDBusMessage propertyGet(const QString& service, const QString& path, const QString& interface,
                         const QString& property);

// org.freedesktop.Notifications' Inhibited: the notification server's own
// Do Not Disturb (KDE Plasma and other servers that offer it).
std::unique_ptr<PresenceSource> notificationsInhibited(QDBusConnection bus);
// Xfce's notification daemon's /do-not-disturb, read from xfconf's service.
std::unique_ptr<PresenceSource> xfconfDoNotDisturb(QDBusConnection bus);

// The screen savers that say the screen is locked by GetActive.
enum class ScreenSaverService { Freedesktop, Gnome };
std::unique_ptr<PresenceSource> screenSaverActive(QDBusConnection bus, ScreenSaverService service);
// logind's session of the program (system bus): LockedHint, and IdleHint
// with IdleSinceHint for the time away.
std::unique_ptr<PresenceSource> logindSession(QDBusConnection bus);

} // namespace presence
