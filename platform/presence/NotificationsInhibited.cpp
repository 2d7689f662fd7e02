// Do Not Disturb as the notification server itself tells it. The server
// announces each change of the property, so after the first ask the source
// also reports changes as they come: the bus only wakes the program then.

#include "platform/NotificationService.h"
#include "platform/presence/DBusPresence.h"

#include <QStringList>
#include <QVariantMap>

namespace presence {
namespace {

const QString kService = QLatin1String(notifications::kService);
const QString kPath = QLatin1String(notifications::kPath);
const QString kProperty = QStringLiteral("Inhibited");

class NotificationsInhibited final : public QObject, public PresenceSource {
    Q_OBJECT
public:
    explicit NotificationsInhibited(QDBusConnection bus)
        : m_asker(std::move(bus), QStringLiteral("The notification server's Do Not Disturb "
                                                 "(org.freedesktop.Notifications Inhibited)")) {}

    void ask(Answer answer) override {
        m_answer = std::move(answer);
        if (!m_subscribed && m_asker.bus().isConnected()) {
            m_subscribed = true;
            QDBusConnection bus = m_asker.bus();
            bus.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                        QStringLiteral("PropertiesChanged"), this,
                        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        }
        // A reply that comes after a newer ask holds an older value than a
        // change reported since: only the latest ask's reply answers.
        const quint64 asked = ++m_asks;
        m_asker.call(propertyGet(kService, kPath, kService, kProperty),
                     [this, asked](const QVariant& inhibited) {
                         if (asked == m_asks) {
                             report(inhibited.toBool());
                         }
                     });
    }

private Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        if (interface == kService && changed.contains(kProperty)) {
            report(changed.value(kProperty).toBool());
        }
    }

private:
    void report(bool inhibited) {
        Presence presence;
        presence.doNotDisturb = inhibited;
        // The caller may ask again from inside its answer.
        const Answer answer = m_answer;
        answer(presence);
    }

    DBusAsker m_asker;
    Answer m_answer;
    bool m_subscribed = false;
    quint64 m_asks = 0;
};

} // namespace

std::unique_ptr<PresenceSource> notificationsInhibited(QDBusConnection bus) {
    return std::make_unique<NotificationsInhibited>(std::move(bus));
}

} // namespace presence

#include "NotificationsInhibited.moc"
