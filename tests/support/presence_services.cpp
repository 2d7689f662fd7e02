// Stand-ins for the desktop services the presence sources ask, on the
// session bus this process finds (a private one under dbus-run-session):
//
//   presence_services SERVICE...
//
// SERVICE is any of notifications (org.freedesktop.Notifications and its
// Inhibited), xfconf (org.xfce.Xfconf, xfce4-notifyd's /do-not-disturb),
// screensaver (org.freedesktop.ScreenSaver), gnome-screensaver
// (org.gnome.ScreenSaver) and login1 (org.freedesktop.login1's session
// "auto", answered on this bus). It prints "ready" once it owns every name,
// then takes one command a line on stdin and prints "ok" after each:
//
//   dnd on|off                 Inhibited (with PropertiesChanged)
//   xfconf-dnd on|off|unset    /do-not-disturb; unset: never set
//   screensaver on|off         GetActive of org.freedesktop.ScreenSaver
//   gnome-screensaver on|off   GetActive of org.gnome.ScreenSaver
//   locked-hint on|off         LockedHint
//   idle-since USEC|off        IdleHint and IdleSinceHint (wall clock, µs)
//   stall on|off               calls go unanswered until off
//
// It ends when stdin closes.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <cstdio>
#include <map>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

// State shared by every served object and the stdin commands: answer() only reads it and the
// command lambda writes it. An empty xfconfDnd means the property was never set, and an empty
// idleSince means not idle. held keeps the calls that came in while stalled, in arrival order.
struct State {
    bool inhibited = false;
    std::optional<bool> xfconfDnd;
    bool screenSaver = false;
    bool gnomeScreenSaver = false;
    bool lockedHint = false;
    std::optional<qulonglong> idleSince;
    bool stalled = false;
    QList<QDBusMessage> held;
};

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

// One virtual object is registered under every requested path. It tells the services apart by
// object path and member, never by bus name, so a call gets the same answer whichever owned name
// it was sent to.
class Services : public QDBusVirtualObject {
public:
    explicit Services(State& state) : m_state(state) {}

    // The introspection data is empty, so a caller must already know the members it calls.
    QString introspect(const QString&) const override { return {}; }

    // Both branches return true, which claims the message so Qt sends no error of its own. While
    // stalled, the call is only kept; main answers it when stall is turned off.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        if (m_state.stalled) {
            m_state.held.append(message);
            return true;
        }
        bus.send(answer(message));
        return true;
    }

    // Each branch checks the member, the object path and the argument count before reading args,
    // so a short argument list is never indexed past its end. Anything unmatched, such as Set or a
    // Get of another property, gets UnknownMethod.
    QDBusMessage answer(const QDBusMessage& message) const {
        const QString path = message.path();
        const QString member = message.member();
        const QVariantList args = message.arguments();
        if (message.interface() == kProperties && member == QLatin1String("Get") &&
            args.size() == 2 && path == kNotificationsPath &&
            args[1].toString() == QLatin1String("Inhibited")) {
            // Properties.Get replies with a variant, so the bool is wrapped in QDBusVariant and
            // goes out as "v" rather than "b".
            return message.createReply(QVariant::fromValue(QDBusVariant(m_state.inhibited)));
        }
        // GetAll replies with a{sv}. After "idle-since 5", IdleHint is true and IdleSinceHint is
        // 5. After "idle-since off", IdleHint is false and IdleSinceHint is 0.
        if (message.interface() == kProperties && member == QLatin1String("GetAll") &&
            path == QLatin1String("/org/freedesktop/login1/session/auto") && args.size() == 1 &&
            args[0].toString() == kSession) {
            QVariantMap properties;
            properties[QStringLiteral("LockedHint")] = m_state.lockedHint;
            properties[QStringLiteral("IdleHint")] = m_state.idleSince.has_value();
            properties[QStringLiteral("IdleSinceHint")] = m_state.idleSince.value_or(0);
            return message.createReply(QVariant::fromValue(properties));
        }
        // No interface is checked here, only the member, the path, the channel and the property
        // name.
        if (member == QLatin1String("GetProperty") && path == QLatin1String("/org/xfce/Xfconf") &&
            args.size() == 2 && args[0].toString() == QLatin1String("xfce4-notifyd") &&
            args[1].toString() == QLatin1String("/do-not-disturb")) {
            // A never-set property gets Xfconf's error reply instead of a value, so a client sees
            // the not-found case.
            if (!m_state.xfconfDnd) {
                return message.createErrorReply(
                    QStringLiteral("org.xfce.Xfconf.Error.PropertyNotFound"),
                    QStringLiteral("Property \"/do-not-disturb\" does not exist on channel "
                                   "\"xfce4-notifyd\""));
            }
            return message.createReply(QVariant::fromValue(QDBusVariant(*m_state.xfconfDnd)));
        }
        // GetActive replies with a plain bool, not a variant.
        if (member == QLatin1String("GetActive") &&
            path == QLatin1String("/org/freedesktop/ScreenSaver")) {
            return message.createReply(m_state.screenSaver);
        }
        if (member == QLatin1String("GetActive") &&
            path == QLatin1String("/org/gnome/ScreenSaver")) {
            return message.createReply(m_state.gnomeScreenSaver);
        }
        return message.createErrorReply(QDBusError::UnknownMethod,
                                        QStringLiteral("No such method here"));
    }

private:
    State& m_state;
};

struct Service {
    QString name;
    QString path;
};

// Maps each command-line word to the bus name to own and the path to register Services under.
const std::map<QString, Service> kServices = {
    {QStringLiteral("notifications"), {kNotifications, kNotificationsPath}},
    {QStringLiteral("xfconf"),
     {QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf")}},
    {QStringLiteral("screensaver"),
     {QStringLiteral("org.freedesktop.ScreenSaver"),
      QStringLiteral("/org/freedesktop/ScreenSaver")}},
    {QStringLiteral("gnome-screensaver"),
     {QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver")}},
    {QStringLiteral("login1"),
     {QStringLiteral("org.freedesktop.login1"),
      QStringLiteral("/org/freedesktop/login1/session/auto")}},
};

// Outside a terminal stdout is fully buffered, so each line is flushed at once for the process
// reading the pipe.
void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "presence_services: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    State state;
    Services services(state);
    // Each argument registers the shared Services object under its path and then claims the name.
    // An unknown word exits with 2 and a failed registration with 1, both before ready.
    for (const QString& wanted : app.arguments().mid(1)) {
        const auto service = kServices.find(wanted);
        if (service == kServices.end()) {
            std::fprintf(stderr, "presence_services: no service %s\n", qPrintable(wanted));
            return 2;
        }
        if (!bus.registerVirtualObject(service->second.path, &services) ||
            !bus.registerService(service->second.name)) {
            std::fprintf(stderr, "presence_services: cannot serve %s: %s\n",
                         qPrintable(service->second.name), qPrintable(bus.lastError().message()));
            return 1;
        }
    }
    // Printed only after every requested name is owned, so a client that waits for it finds all of
    // them.
    say("ready");

    // The trimmed line is split on single spaces, and a missing word becomes empty. Any value
    // other than "on" counts as off, so "dnd yes" turns DND off. A non-numeric idle-since value
    // parses as 0.
    const auto command = [&](const QByteArray& line) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        const QByteArray name = words.value(0);
        const QByteArray value = words.value(1);
        const bool on = value == "on";
        if (name == "dnd") {
            state.inhibited = on;
            // PropertiesChanged takes three arguments: the interface name, the changed properties
            // and an empty list of invalidated ones.
            QDBusMessage changed = QDBusMessage::createSignal(kNotificationsPath, kProperties,
                                                              QStringLiteral("PropertiesChanged"));
            changed << kNotifications << QVariantMap{{QStringLiteral("Inhibited"), on}}
                    << QStringList();
            bus.send(changed);
        } else if (name == "xfconf-dnd") {
            // "unset" is checked first; any other value sets true only for "on".
            state.xfconfDnd = value == "unset" ? std::nullopt : std::optional<bool>(on);
        } else if (name == "screensaver") {
            state.screenSaver = on;
        } else if (name == "gnome-screensaver") {
            state.gnomeScreenSaver = on;
        } else if (name == "locked-hint") {
            state.lockedHint = on;
        } else if (name == "idle-since") {
            state.idleSince =
                value == "off" ? std::nullopt : std::optional<qulonglong>(value.toULongLong());
        } else if (name == "stall") {
            state.stalled = on;
            if (!on) {
                // std::exchange empties held before the answers go out, so each held call is
                // answered once, in the order it came.
                for (const QDBusMessage& message : std::exchange(state.held, {})) {
                    bus.send(services.answer(message));
                }
            }
        } else {
            // An unknown command prints no ok and makes exec return 2.
            std::fprintf(stderr, "presence_services: unknown command %s\n", line.constData());
            app.exit(2);
            return;
        }
        say("ok");
    };
    // pending carries a partial line from one read to the next, so a command split across reads
    // still runs whole. Text after the last newline never runs, not even when stdin closes.
    QByteArray pending;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // Zero bytes means stdin closed, and a read error quits the same way. exec then returns 0.
        if (got <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, got);
        // Each pass runs one complete line and drops it with its newline. "dnd on\nstall" runs
        // "dnd on" and leaves "stall" waiting.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            command(pending.left(end));
            pending.remove(0, end + 1);
        }
    });
    return app.exec();
}
