// The session as logind keeps it: locked by the desktop's locker, and idle
// as the desktop reports it. Where the display server measures input itself
// (X11's screen saver extension) its idle time is the finer one; this one
// counts where that is all there is.

#include "platform/presence/DBusPresence.h"

#include <QDBusArgument>
#include <QDateTime>

namespace presence {
namespace {

class LogindSession final : public PresenceSource {
public:
    explicit LogindSession(QDBusConnection bus)
        : m_asker(std::move(bus), QStringLiteral("logind's session (LockedHint, IdleHint)")) {}

    void ask(Answer answer) override {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"),
            // logind's name for the caller's own session.
            QStringLiteral("/org/freedesktop/login1/session/auto"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
        message << QStringLiteral("org.freedesktop.login1.Session");
        m_asker.call(std::move(message), [answer = std::move(answer)](const QVariant& reply) {
            const auto properties = qdbus_cast<QVariantMap>(reply);
            Presence presence;
            presence.locked = properties.value(QStringLiteral("LockedHint")).toBool();
            if (properties.value(QStringLiteral("IdleHint")).toBool()) {
                // Microseconds of the wall clock.
                const qint64 since =
                    properties.value(QStringLiteral("IdleSinceHint")).toLongLong() / 1000;
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                if (since > 0 && since <= now) {
                    presence.idleSeconds = (now - since) / 1000;
                }
            }
            answer(presence);
        });
    }

private:
    DBusAsker m_asker;
};

} // namespace

std::unique_ptr<PresenceSource> logindSession(QDBusConnection bus) {
    return std::make_unique<LogindSession>(std::move(bus));
}

} // namespace presence
