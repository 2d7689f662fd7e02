// The visual bell's notices through org.freedesktop.Notifications, against a
// notification server of the test's own on a private session bus: what
// Notify is given, that each notice replaces the one before, that a notice
// shown while a call is out waits for it, and that a missing server is
// said once.

#include "core/ProductIdentity.h"
#include "platform/DesktopNotifier.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

const auto* const kQtApp = addQtTestEnvironment<QCoreApplication>();

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Answers Notify with ids counting from 7, or, while refusing, with an
// error; while held, keeps its answers back until released.
class Server : public QDBusVirtualObject {
public:
    Server()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("notification-server"))) {
        m_bus.registerVirtualObject(kPath, this);
        m_bus.registerService(kService);
    }
    ~Server() override {
        m_bus.unregisterService(kService);
        m_bus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-server"));
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        calls.append(message);
        const QDBusMessage reply =
            message.member() == QLatin1String("Notify") && !refusing
                ? message.createReply(QVariant::fromValue(quint32(m_nextId++)))
                : message.createErrorReply(QDBusError::UnknownMethod, message.member());
        if (held) {
            m_kept.append(reply);
        } else {
            m_bus.send(reply);
        }
        return true;
    }
    void release() {
        held = false;
        for (const QDBusMessage& reply : std::exchange(m_kept, {})) {
            m_bus.send(reply);
        }
    }

    QList<QDBusMessage> calls;
    bool held = false;
    bool refusing = false;

private:
    QDBusConnection m_bus;
    QList<QDBusMessage> m_kept;
    quint32 m_nextId = 7;
};

// Runs the event loop until `done`; the deadline only ends a test whose
// event never comes.
bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return done();
}

class DesktopNotifierTest : public KeepsWarnings {
protected:
    void SetUp() override {
        KeepsWarnings::SetUp();
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    }
};

TEST_F(DesktopNotifierTest, EachNoticeReplacesTheOneBefore) {
    Server server;
    const auto notifier = desktopNotifier();
    notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 14:00")});
    ASSERT_TRUE(waitFor([&] { return server.calls.size() == 1; }));
    const QVariantList first = server.calls[0].arguments();
    ASSERT_EQ(first.size(), 8);
    EXPECT_EQ(server.calls[0].interface(), kService);
    EXPECT_EQ(first[0].toString(), QLatin1String(product::kDisplayName));
    EXPECT_EQ(first[1].toUInt(), 0U) << "the first replaces nothing";
    EXPECT_EQ(first[3].toString(), QStringLiteral("Tessaly Clock"));
    EXPECT_EQ(first[4].toString(), QStringLiteral("Bell at 14:00"));
    EXPECT_TRUE(first[5].toStringList().isEmpty());
    EXPECT_EQ(qdbus_cast<QVariantMap>(first[6]).value(QStringLiteral("desktop-entry")).toString(),
              QLatin1String(product::kAppId));
    EXPECT_EQ(first[7].toInt(), -1);

    // Once its id has come back.
    ASSERT_TRUE(waitFor([&] {
        notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Meditation: walking")});
        return server.calls.size() >= 2;
    }));
    EXPECT_EQ(server.calls[1].arguments()[1].toUInt(), 7U);
    EXPECT_EQ(server.calls[1].arguments()[4].toString(), QStringLiteral("Meditation: walking"));
    EXPECT_TRUE(warnings().isEmpty());
}

TEST_F(DesktopNotifierTest, NoticesShownWhileACallIsOutWaitForItsIdAndOnlyTheLatestIsSent) {
    Server server;
    server.held = true;
    const auto notifier = desktopNotifier();
    notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 14:00")});
    ASSERT_TRUE(waitFor([&] { return server.calls.size() == 1; }));
    // The server has not answered: show() returned all the same.
    notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 14:15")});
    notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 14:30")});
    server.release();
    ASSERT_TRUE(waitFor([&] { return server.calls.size() == 2; }));
    EXPECT_EQ(server.calls[1].arguments()[1].toUInt(), 7U);
    EXPECT_EQ(server.calls[1].arguments()[4].toString(), QStringLiteral("Bell at 14:30"));
    // Nothing more follows: a third notice now replaces the second.
    notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 14:45")});
    ASSERT_TRUE(waitFor([&] { return server.calls.size() == 3; }));
    EXPECT_EQ(server.calls[2].arguments()[1].toUInt(), 8U);
    EXPECT_EQ(server.calls[2].arguments()[4].toString(), QStringLiteral("Bell at 14:45"));
}

// The server is there before the first notice: a missing one would be
// started by the bus from the machine's own service files.
TEST_F(DesktopNotifierTest, RefusedNoticeIsSaidOnceAndTheNextIsStillTried) {
    Server server;
    server.refusing = true;
    const auto notifier = desktopNotifier();
    notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 14:00")});
    ASSERT_TRUE(waitFor([&] { return !warnings().isEmpty(); }));
    notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 14:15")});
    ASSERT_TRUE(waitFor([&] { return server.calls.size() == 2; }));
    server.refusing = false;
    // Its answer has come back once the next call has reached the server.
    ASSERT_TRUE(waitFor([&] {
        notifier->show({QStringLiteral("Tessaly Clock"), QStringLiteral("Bell at 15:00")});
        return server.calls.size() >= 3;
    }));
    EXPECT_EQ(server.calls[2].arguments()[1].toUInt(), 0U) << "a refused notice shows nothing";
    EXPECT_EQ(server.calls[2].arguments()[4].toString(), QStringLiteral("Bell at 15:00"));
    EXPECT_EQ(warnings().size(), 1);
}

} // namespace
