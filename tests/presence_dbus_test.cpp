// The presence sources that ask D-Bus services, against stand-ins of the
// test's own (presence_services) on a private session bus: what each reads,
// and that an absent, refusing or silent service reads as not holding,
// said once, without holding the caller.

#include "platform/presence/DBusPresence.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

using namespace presence;

namespace {

// Each test starts a helper process that registers fake services on the test's own session bus.
// The test drives them through its standard input, one command line at a time, each acknowledged
// with "ok". A source is then built on a bus connection and asked through ask(), which runs a
// QEventLoop until the callback fires or a long guard expires. The test fixture keeps the logged
// warnings, so tests can check that a failing service is reported exactly once. Each source is
// listed with its service name, its on and off commands and the Presence it should read while its
// condition is on.
const auto* const kQtApp = addQtTestEnvironment<QCoreApplication>();

class Services {
public:
    // Starts the helper with the service names as arguments and blocks until it prints "ready", so
    // the services are on the bus before anything is asked.
    explicit Services(const QStringList& services) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(PRESENCE_SERVICES), services);
        expect("ready");
    }
    // Closes the helper's input and waits up to 10 s. If it has not finished by then, it is killed
    // and reaped.
    ~Services() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Waits for "ok" after each line, so the service's state has changed before the next ask reads
    // it.
    void command(const char* line) {
        m_process.write(QByteArray(line) + '\n');
        expect("ok");
    }

private:
    // Waits up to 20 s for each read. A failed ASSERT here returns only from expect, so the caller
    // carries on after the failure is recorded.
    void expect(const char* word) {
        while (!m_process.canReadLine()) {
            ASSERT_TRUE(m_process.waitForReadyRead(20000)) << "presence_services said no " << word;
        }
        ASSERT_EQ(m_process.readLine().trimmed(), QByteArray(word));
    }

    QProcess m_process;
};

// Asks and runs the event loop until the answer comes.
std::optional<Presence> ask(PresenceSource& source, qint64* tookMs = nullptr) {
    std::optional<Presence> answer;
    QEventLoop loop;
    QElapsedTimer took;
    took.start();
    source.ask([&](const Presence& presence) {
        answer = presence;
        loop.quit();
    });
    // Some sources answer inside ask itself, as the no-bus test shows. Checking first avoids
    // running the loop when the answer is already in.
    if (!answer) {
        // Far past the sources' own time limit: only a source that never
        // answers gets here.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (tookMs) {
        *tookMs = took.elapsed();
    }
    return answer;
}

class DBusSources : public KeepsWarnings {
protected:
    void SetUp() override {
        KeepsWarnings::SetUp();
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    }
};

// on and off are helper commands that switch the condition. holding is the Presence expected while
// it is on.
struct SourceCase {
    const char* what;
    const char* service;
    std::function<std::unique_ptr<PresenceSource>(QDBusConnection)> make;
    const char* on;
    const char* off;
    Presence holding;
};

Presence dnd() {
    Presence p;
    p.doNotDisturb = true;
    return p;
}

Presence locked() {
    Presence p;
    p.locked = true;
    return p;
}

const SourceCase kCases[] = {
    {"notifications", "notifications", notificationsInhibited, "dnd on", "dnd off", dnd()},
    {"xfconf", "xfconf", xfconfDoNotDisturb, "xfconf-dnd on", "xfconf-dnd off", dnd()},
    {"screensaver", "screensaver",
     [](QDBusConnection bus) { return screenSaverActive(bus, ScreenSaverService::Freedesktop); },
     "screensaver on", "screensaver off", locked()},
    {"gnome_screensaver", "gnome-screensaver",
     [](QDBusConnection bus) { return screenSaverActive(bus, ScreenSaverService::Gnome); },
     "gnome-screensaver on", "gnome-screensaver off", locked()},
    {"logind", "login1", logindSession, "locked-hint on", "locked-hint off", locked()},
};

class EachDBusSource : public DBusSources, public ::testing::WithParamInterface<SourceCase> {};

// The service is present from the start, so the first read is of a condition that is off. A read
// with no warnings logged is a normal one.
TEST_P(EachDBusSource, ReadsItsConditionEachTimeItIsAsked) {
    const SourceCase& c = GetParam();
    Services services({QString::fromLatin1(c.service)});
    const auto source = c.make(QDBusConnection::sessionBus());
    EXPECT_EQ(ask(*source), Presence{});
    services.command(c.on);
    EXPECT_EQ(ask(*source), c.holding);
    services.command(c.off);
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

// Another service of the same desktop does not stand in for it: the
// screen savers' and the notification server's names are told apart.
TEST_P(EachDBusSource, AbsentServiceReadsAsNotHoldingAndIsSaidOnce) {
    // Every other service runs with its condition on. If the source read another service's name,
    // it would report holding instead of an empty Presence.
    const SourceCase& c = GetParam();
    QStringList others;
    for (const SourceCase& other : kCases) {
        if (QByteArray(other.service) != c.service) {
            others << QString::fromLatin1(other.service);
        }
    }
    Services services(others);
    for (const SourceCase& other : kCases) {
        if (QByteArray(other.service) != c.service) {
            services.command(other.on);
        }
    }
    const auto source = c.make(QDBusConnection::sessionBus());
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_EQ(ask(*source), Presence{});
    // Two asks but one warning: the absence is reported once, not at each ask.
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(warnings()[0].contains(QLatin1String("reads as not holding")))
        << warnings()[0].toStdString();
}

// Names each instance after its case, so failures show which source they came from.
INSTANTIATE_TEST_SUITE_P(Sources, EachDBusSource, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The notification server announces its changes: once asked, the source
// tells them without another ask.
TEST_F(DBusSources, NotificationsReportDoNotDisturbAsItChanges) {
    // One ask registers a callback that keeps receiving answers. waitFor spins 20 ms loops, for at
    // most 30 s, until the list reaches the count.
    Services services({QStringLiteral("notifications")});
    const auto source = notificationsInhibited(QDBusConnection::sessionBus());
    QList<Presence> answers;
    source->ask([&](const Presence& presence) { answers << presence; });
    const auto waitFor = [&](qsizetype count) {
        QElapsedTimer waited;
        waited.start();
        while (answers.size() < count && waited.elapsed() < 30000) {
            QEventLoop pause;
            QTimer::singleShot(20, &pause, &QEventLoop::quit);
            pause.exec();
        }
    };
    waitFor(1);
    services.command("dnd on");
    waitFor(2);
    services.command("dnd off");
    waitFor(3);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0], Presence{});
    EXPECT_EQ(answers[1], dnd());
    EXPECT_EQ(answers[2], Presence{});
}

TEST_F(DBusSources, XfconfSwitchNeverTouchedReadsAsOff) {
    Services services({QStringLiteral("xfconf")});
    const auto source = xfconfDoNotDisturb(QDBusConnection::sessionBus());
    services.command("xfconf-dnd on");
    EXPECT_EQ(ask(*source), dnd());
    // "unset" removes the setting instead of switching it off, and the source must read that as
    // off too.
    services.command("xfconf-dnd unset");
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

TEST_F(DBusSources, LogindIdleTimeCountsFromIdleSinceHint) {
    Services services({QStringLiteral("login1")});
    const auto source = logindSession(QDBusConnection::sessionBus());
    // The hint is given in microseconds since the epoch, five minutes back, so at least 300 idle
    // seconds are expected.
    const qint64 since = (QDateTime::currentMSecsSinceEpoch() - 300 * 1000) * 1000;
    services.command(("idle-since " + QByteArray::number(since)).constData());
    const std::optional<Presence> away = ask(*source);
    ASSERT_TRUE(away && away->idleSeconds);
    EXPECT_GE(*away->idleSeconds, 300);
    // However slow the machine, not an hour more.
    EXPECT_LT(*away->idleSeconds, 3600);
    EXPECT_FALSE(away->locked);
    services.command("idle-since off");
    EXPECT_EQ(ask(*source), Presence{});
}

// A service that takes the call and never answers: the source answers by its
// own time limit, and the caller's event loop runs meanwhile.
TEST_F(DBusSources, SilentServiceAnswersNotHoldingByTheTimeLimit) {
    // With "stall on", the service takes calls and does not reply. The ticking timer shows the
    // event loop kept running while ask waited. The 100 ms slack allows for timer granularity.
    // Stalling is switched off at the end so the helper can finish.
    Services services({QStringLiteral("screensaver")});
    services.command("screensaver on");
    services.command("stall on");
    const auto source =
        screenSaverActive(QDBusConnection::sessionBus(), ScreenSaverService::Freedesktop);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(100);
    qint64 took = 0;
    EXPECT_EQ(ask(*source, &took), Presence{});
    EXPECT_GE(took, kDBusTimeoutMs - 100);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(warnings().size(), 1);
    services.command("stall off");
}

TEST_F(DBusSources, NoBusAnswersAtOnce) {
    // The address cannot be reached, so every source must answer within ask with an empty
    // Presence. Each source logs one warning, which makes the total equal the number of cases.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("presence-no-bus"));
    ASSERT_FALSE(none.isConnected());
    for (const SourceCase& c : kCases) {
        const auto source = c.make(none);
        bool answered = false;
        source->ask([&](const Presence& presence) {
            answered = true;
            EXPECT_EQ(presence, Presence{});
        });
        EXPECT_TRUE(answered) << c.what;
    }
    EXPECT_EQ(warnings().size(), qsizetype(std::size(kCases)));
}

// A destroyed source never answers: its call may still be out on the bus.
TEST_F(DBusSources, DestroyedSourceDoesNotAnswer) {
    // The source is destroyed while its call is held by the stalled service. Once a later source's
    // ask completes, the earlier reply has arrived, so answered staying false shows that the
    // callback was dropped.
    Services services({QStringLiteral("notifications")});
    services.command("stall on");
    bool answered = false;
    {
        const auto source = notificationsInhibited(QDBusConnection::sessionBus());
        source->ask([&](const Presence&) { answered = true; });
    }
    services.command("stall off");
    // The released reply has reached this process once a later call's has.
    const auto later = notificationsInhibited(QDBusConnection::sessionBus());
    EXPECT_EQ(ask(*later), Presence{});
    EXPECT_FALSE(answered);
}

} // namespace
