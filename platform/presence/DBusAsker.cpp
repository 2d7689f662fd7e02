/*
 * Sends D-Bus calls asynchronously and passes each reply's first argument, or an invalid QVariant,
 * to the caller's callback. Failures are reported through tellAbsent, which warns once per asker.
 * Each pending call's watcher is a child of the asker, so destroying the asker drops its pending
 * callbacks.
 */
#include "platform/presence/DBusPresence.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace presence {

DBusAsker::DBusAsker(QDBusConnection bus, QString what)
    : m_bus(std::move(bus)), m_what(std::move(what)) {}

void DBusAsker::call(QDBusMessage message, std::function<void(const QVariant&)> answered,
                     const QString& meansNone) {
    if (!m_bus.isConnected()) {
        tellAbsent(QStringLiteral("no bus: %1").arg(m_bus.lastError().message()));
        // Without a bus the answer comes at once, before call returns.
        answered(QVariant());
        return;
    }
    message.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kDBusTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, meansNone, answered = std::move(answered)] {
                // Deleted later, not here, because the watcher is still emitting finished.
                watcher->deleteLater();
                const QDBusMessage reply = watcher->reply();
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                    // A matching meansNone error stays silent but still answers invalid.
                    if (meansNone.isEmpty() || reply.errorName() != meansNone) {
                        tellAbsent(reply.errorMessage().isEmpty() ? reply.errorName()
                                                                  : reply.errorMessage());
                    }
                    answered(QVariant());
                    return;
                }
                QVariant value = reply.arguments().constFirst();
                // Properties.Get wraps its value in a D-Bus variant.
                if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
                    value = value.value<QDBusVariant>().variant();
                }
                answered(value);
            });
}

void DBusAsker::tellAbsent(const QString& why) {
    if (!m_toldAbsent) {
        m_toldAbsent = true;
        qWarning("%ls cannot be read; it reads as not holding: %ls", qUtf16Printable(m_what),
                 qUtf16Printable(why));
    }
}

QDBusMessage propertyGet(const QString& service, const QString& path, const QString& interface,
                         const QString& property) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Get takes the interface's name, then the property's.
    message << interface << property;
    return message;
}

} // namespace presence
