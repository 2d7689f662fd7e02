// Do Not Disturb as the notification server itself tells it.

#include "platform/presence/DBusPresence.h"

namespace presence {
namespace {

class NotificationsInhibited final : public PresenceSource {
public:
    explicit NotificationsInhibited(QDBusConnection bus)
        : m_asker(std::move(bus), QStringLiteral("The notification server's Do Not Disturb "
                                                 "(org.freedesktop.Notifications Inhibited)")) {}

    void ask(Answer answer) override {
        const QString service = QStringLiteral("org.freedesktop.Notifications");
        m_asker.call(propertyGet(service, QStringLiteral("/org/freedesktop/Notifications"), service,
                                 QStringLiteral("Inhibited")),
                     [answer = std::move(answer)](const QVariant& inhibited) {
                         Presence presence;
                         presence.doNotDisturb = inhibited.toBool();
                         answer(presence);
                     });
    }

private:
    DBusAsker m_asker;
};

} // namespace

std::unique_ptr<PresenceSource> notificationsInhibited(QDBusConnection bus) {
    return std::make_unique<NotificationsInhibited>(std::move(bus));
}

} // namespace presence
