// Do Not Disturb of Xfce's notification daemon: a setting in xfconf, which
// the daemon watches and the user's switch writes.

#include "platform/presence/DBusPresence.h"

namespace presence {
namespace {

class XfconfDoNotDisturb final : public PresenceSource {
public:
    explicit XfconfDoNotDisturb(QDBusConnection bus)
        : m_asker(std::move(bus),
                  QStringLiteral("Xfce's Do Not Disturb (xfconf xfce4-notifyd /do-not-disturb)")) {}

    void ask(Answer answer) override {
        const QString service = QStringLiteral("org.xfce.Xfconf");
        QDBusMessage message = QDBusMessage::createMethodCall(
            service, QStringLiteral("/org/xfce/Xfconf"), service, QStringLiteral("GetProperty"));
        message << QStringLiteral("xfce4-notifyd") << QStringLiteral("/do-not-disturb");
        // xfconf refuses a property never set: the switch never touched,
        // which is off.
        m_asker.call(
            std::move(message),
            [answer = std::move(answer)](const QVariant& on) {
                Presence presence;
                presence.doNotDisturb = on.toBool();
                answer(presence);
            },
            QStringLiteral("org.xfce.Xfconf.Error.PropertyNotFound"));
    }

private:
    DBusAsker m_asker;
};

} // namespace

std::unique_ptr<PresenceSource> xfconfDoNotDisturb(QDBusConnection bus) {
    return std::make_unique<XfconfDoNotDisturb>(std::move(bus));
}

} // namespace presence
