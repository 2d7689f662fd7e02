#include "platform/DesktopNotifier.h"
#include "platform/NotificationService.h"

#include "core/ProductIdentity.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QVariantMap>
#include <optional>

namespace {

// A notification server that hangs must not keep the next notice waiting
// for long.
constexpr int kNotifyTimeoutMs = 5000;

// org.freedesktop.Notifications' Notify, called without waiting: the GUI
// thread goes on while the server answers. The id it answers is the notice
// the next one replaces. A notice shown while a call is still out waits
// for its answer, so that it replaces the one just sent rather than piling
// up beside it; of several such, only the latest is sent.
class DBusNotifier : public QObject, public BellNotifier {
public:
    void show(const BellNotice& notice) override {
        if (m_calling) {
            m_next = notice;
            return;
        }
        send(notice);
    }

private:
    void send(const BellNotice& notice) {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            tellMissing(QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(notifications::kService), QLatin1String(notifications::kPath),
            QLatin1String(notifications::kInterface), QStringLiteral("Notify"));
        const QString appId = QLatin1String(product::kAppId);
        // The bell itself is the sound: the server adds none of its own.
        const QVariantMap hints{{QStringLiteral("desktop-entry"), appId},
                                {QStringLiteral("suppress-sound"), true},
                                {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
        call << QLatin1String(product::kDisplayName) << m_shownId << appId << notice.summary
             << notice.body << QStringList() << hints << qint32(-1);
        m_calling = true;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kNotifyTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                m_shownId = reply.arguments().constFirst().toUInt();
            } else {
                tellMissing(reply.errorMessage().isEmpty() ? reply.errorName()
                                                           : reply.errorMessage());
            }
            m_calling = false;
            if (m_next) {
                const BellNotice next = *m_next;
                m_next.reset();
                send(next);
            }
        });
    }

    void tellMissing(const QString& why) {
        if (!m_toldMissing) {
            m_toldMissing = true;
            qWarning("The desktop's notifications cannot be shown: %ls", qUtf16Printable(why));
        }
    }

    quint32 m_shownId = 0;
    bool m_calling = false;
    std::optional<BellNotice> m_next;
    bool m_toldMissing = false;
};

} // namespace

std::unique_ptr<BellNotifier> desktopNotifier() {
    return std::make_unique<DBusNotifier>();
}
