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
        // A property never set (the switch never touched) is refused, and
        // is said once as any other refusal: it reads as off all the same.
        m_asker.call(std::move(message), [answer = std::move(answer)](const QVariant& on) {
            Presence presence;
            presence.doNotDisturb = on.toBool();
            answer(presence);
        });
    }

private:
    DBusAsker m_asker;
};

} // namespace

std::unique_ptr<PresenceSource> xfconfDoNotDisturb(QDBusConnection bus) {
    return std::make_unique<XfconfDoNotDisturb>(std::move(bus));
}

} // namespace presence
