// The presence module's sources, each against a server of the test's own:
// a private PulseAudio with a null source (a microphone) and a null sink
// (whose monitor is not one), a private X server whose active window and
// its states the test sets itself, and a GSettings schema of the test's own.
// Also the loading of the module: nothing before the first ask, and a
// module that cannot be found reads as not holding, said once.

#include "core/ProductIdentity.h"
#include "platform/presence/PresenceModule.h"
#include "platform/presence/PresenceSources.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gio/gio.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace presence;

namespace {

// A QCoreApplication is registered as a test environment and kept for the whole run, since the
// QEventLoop, QTimer and QProcess use below needs one.
const auto* const kQtApp = addQtTestEnvironment<QCoreApplication>();

// Turns a source's callback into a return value. A source may answer from inside ask() or later
// from the event loop. An empty optional means no answer came within 30 seconds.
std::optional<Presence> ask(PresenceSource& source) {
    std::optional<Presence> answer;
    QEventLoop loop;
    source.ask([&](const Presence& presence) {
        answer = presence;
        loop.quit();
    });
    // The check is needed because quit() on a loop that is not yet running does nothing. A source
    // that answered inside ask() would otherwise leave exec() waiting the full 30 seconds.
    if (!answer) {
        // Far past the sources' own time limit.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return answer;
}

// Asks until `holds` is true of the answer: a server takes its time to see
// what another process just did.
bool askUntil(PresenceSource& source, const std::function<bool(const Presence&)>& holds) {
    // The 30-second budget is checked only before each round, and a single ask() can itself wait
    // up to 30 seconds. The whole call can therefore run past the budget before returning false.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        const std::optional<Presence> answer = ask(source);
        if (answer && holds(*answer)) {
            return true;
        }
        // The pause is a nested event loop and not a sleep, so the sources' timers and socket
        // events keep being delivered between rounds.
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return false;
}

// Looks for the module in the build tree and takes the named source from it. A name the module
// lacks still gives a source; UnknownSourceNameReadsAsNotHolding shows how it answers.
std::unique_ptr<PresenceSource> fromModule(const char* name) {
    return moduleSource(presenceModule({QStringLiteral(TESSALY_BINARY_DIR)}), name);
}

using ModuleSources = KeepsWarnings;

// A process of the test's own, ended with the test.
class Server {
public:
    // A failed start is not reported here. Callers that care look at process().state(), as
    // PulseCall's wait loop does.
    Server(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        // Only stderr is forwarded to the test's own output, so stdout stays readable through
        // process(). X11Sources reads Xvfb's display number from it.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
        m_process.waitForStarted();
    }
    // The server first gets SIGTERM and ten seconds to exit, then SIGKILL. Whoever owns a Server
    // thereby ends its process when it goes out of scope or is reset.
    ~Server() {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Gives access for reading the server's stdout and for checking that it still runs.
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// --- loading

bool moduleMapped() {
    // /proc/self/maps lists every file mapped into this process, so the module's file name
    // appearing there means it has been loaded. A file that cannot be opened reads as not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QByteArray(product::kPresenceModuleFile));
}

// Runs in a process of its own (tests/CMakeLists.txt): the module is loaded
// for good once any test has asked one of its sources.
TEST_F(ModuleSources, DesktopSourcesLoadNothingBeforeTheFirstAsk) {
    // Making the watch must load nothing either: the factory lambda runs only on the first
    // refresh().
    ASSERT_FALSE(moduleMapped());
    PresenceWatch watch([] { return desktopSources({QStringLiteral(TESSALY_BINARY_DIR)}); });
    EXPECT_FALSE(moduleMapped());
    // The first refresh makes the sources and asks each one, and asking is what loads the module.
    watch.refresh();
    // Every source answers by its time limit, whatever this machine offers.
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms while the event loop runs, since the answers arrive through it, and gives
    // up after 30 seconds.
    while (watch.unanswered() > 0 && waited.elapsed() < 30000) {
        QEventLoop pause;
        QTimer::singleShot(20, &pause, &QEventLoop::quit);
        pause.exec();
    }
    EXPECT_EQ(watch.unanswered(), 0);
    EXPECT_TRUE(moduleMapped());
}

TEST_F(ModuleSources, ModuleNotFoundReadsAsNotHoldingSaidOnce) {
    // A folder that does not exist, so the loader cannot find the module file. Both sources below
    // share this one loader.
    const std::shared_ptr<ModuleLoader> module = presenceModule({QStringLiteral("/nonexistent")});
    const auto call = moduleSource(module, presencemodule::kCall);
    const auto idle = moduleSource(module, presencemodule::kIdle);
    // Making the sources tried no load yet, so nothing has been said.
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_EQ(ask(*call), Presence{});
    EXPECT_EQ(ask(*idle), Presence{});
    // Three asks over two sources of one loader give a single warning: the failure to load is said
    // once per loader and not once per source or per ask.
    EXPECT_EQ(ask(*call), Presence{});
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(warnings()[0].contains(QLatin1String("/nonexistent")))
        << warnings()[0].toStdString();
}

TEST_F(ModuleSources, UnknownSourceNameReadsAsNotHolding) {
    // The module loads but has no source of this name. Each ask answers an empty Presence, and the
    // two asks together give one warning.
    const auto source = fromModule("no-such-source");
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_EQ(warnings().size(), 1);
}

// --- a call

class PulseCall : public ModuleSources {
protected:
    // Everything lives in a temporary folder: the socket, the client configuration, and the
    // runtime and state folders. The private server and its clients thereby touch nothing of the
    // user's own sound server.
    void SetUp() override {
        ModuleSources::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_socket = m_folder.filePath(QStringLiteral("native"));
        const QString clientConf = m_folder.filePath(QStringLiteral("client.conf"));
        QFile conf(clientConf);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        // With autospawn off, a client that cannot reach the private server fails instead of
        // starting a PulseAudio of its own. NoSoundServerReadsAsNotHoldingSaidOnce relies on this.
        conf.write("autospawn = no\n");
        conf.close();
        QDir(m_folder.path()).mkpath(QStringLiteral("runtime"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The runtime and state paths go only into the server's environment. The clients find it
        // through PULSE_SERVER instead.
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"),
                   m_folder.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_folder.filePath(QStringLiteral("state")));
        // -n skips the default startup script, so only the three modules named here exist. They
        // are a native-protocol socket in the folder with anonymous access, a null sink called
        // speakers and a null source called microphone. --exit-idle-time=-1 keeps the server from
        // exiting while no client is connected.
        m_server = std::make_unique<Server>(
            QStringLiteral("pulseaudio"),
            QStringList{QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                        QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--realtime=no"),
                        QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--log-level=error"),
                        QStringLiteral("--load=module-native-protocol-unix socket=%1 "
                                       "auth-anonymous=1 auth-cookie-enabled=0")
                            .arg(m_socket),
                        QStringLiteral("--load=module-null-sink sink_name=speakers"),
                        QStringLiteral("--load=module-null-source source_name=microphone")},
            env);
        // The clients this process and its recorders make.
        qputenv("PULSE_SERVER", ("unix:" + m_socket).toUtf8());
        // Set in the test's own process, whose environment pactl, parec and the module's
        // PulseAudio client all inherit.
        qputenv("PULSE_CLIENTCONFIG", clientConf.toUtf8());
        QElapsedTimer waited;
        waited.start();
        // Polls pactl until the server answers. Each failed try checks the 30-second limit and
        // that the server still runs, so a server that died at start fails at once instead of
        // after the full wait.
        while (QProcess::execute(
                   QStringLiteral("sh"),
                   {QStringLiteral("-c"), QStringLiteral("pactl info >/dev/null 2>&1")}) != 0) {
            ASSERT_LT(waited.elapsed(), 30000) << "the private sound server did not start";
            ASSERT_EQ(m_server->process().state(), QProcess::Running);
            QThread::msleep(50);
        }
    }
    // The recorder is ended before the server it records from, and PULSE_SERVER is unset so no
    // later test in this process reaches a socket that no longer exists.
    void TearDown() override {
        m_recorder.reset();
        m_server.reset();
        qunsetenv("PULSE_SERVER");
        ModuleSources::TearDown();
    }

    // One recorder at a time: assigning a new Server ends the earlier parec through its
    // destructor. The recording goes to /dev/null, since only the stream's existence matters.
    void record(const char* device) {
        m_recorder = std::make_unique<Server>(
            QStringLiteral("parec"), QStringList{QStringLiteral("-d"), QString::fromLatin1(device),
                                                 QStringLiteral("/dev/null")});
    }
    void stopRecording() { m_recorder.reset(); }

    QTemporaryDir m_folder;
    QString m_socket;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<Server> m_recorder;
};

TEST_F(PulseCall, RecordingFromAMicrophoneIsACallAndFromAMonitorIsNot) {
    const auto source = fromModule(presencemodule::kCall);
    // With no recording stream the answer is the empty Presence.
    EXPECT_EQ(ask(*source), Presence{});

    record("microphone");
    EXPECT_TRUE(askUntil(*source, [](const Presence& p) { return p.call; }));
    stopRecording();
    EXPECT_TRUE(askUntil(*source, [](const Presence& p) { return !p.call; }));

    // Recording what plays (a screen recorder, a level meter) is no call.
    record("speakers.monitor");
    // Waits until pactl lists any source output, that is, until the server has registered the
    // recording from the monitor. The predicate ignores the source's answers, so the ask after it
    // sees the stream in place.
    ASSERT_TRUE(askUntil(*source, [&](const Presence&) {
        return QProcess::execute(QStringLiteral("sh"),
                                 {QStringLiteral("-c"),
                                  QStringLiteral("pactl list short source-outputs | grep -q .")}) ==
               0;
    }));
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

TEST_F(PulseCall, NoSoundServerReadsAsNotHoldingSaidOnce) {
    // The server is ended before the source is made, while PULSE_SERVER still names its socket, so
    // every connection attempt fails. Two asks give one warning.
    m_server.reset();
    const auto source = fromModule(presencemodule::kCall);
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_EQ(warnings().size(), 1);
}

// A server that takes the connection and never answers: the source answers
// by its own time limit, and one destroyed while it waits never answers.
TEST_F(ModuleSources, SilentSoundServerAnswersNotHoldingByTheTimeLimit) {
    // The local server listens on a Unix socket and accepts connections but never writes.
    // PULSE_SERVER points the module's client at it.
    QTemporaryDir folder;
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(folder.filePath(QStringLiteral("native"))));
    qputenv("PULSE_SERVER", ("unix:" + silent.fullServerName()).toUtf8());
    {
        // This source is destroyed at the end of the block while it waits. Its answer lambda
        // refers to a local that goes away with the block.
        const auto waiting = fromModule(presencemodule::kCall);
        bool answered = false;
        waiting->ask([&](const Presence&) { answered = true; });
        // Waits until the source has connected, so it is truly waiting when it is destroyed.
        ASSERT_TRUE(silent.waitForNewConnection(30000));
        EXPECT_FALSE(answered);
    }
    const auto source = fromModule(presencemodule::kCall);
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(ask(*source), Presence{});
    // At least 1.5 seconds shows the empty answer came from the source's time limit and not from a
    // quick failure to connect.
    EXPECT_GE(took.elapsed(), 1500);
    qunsetenv("PULSE_SERVER");
    // The one warning comes from the second source's time limit; the destroyed source said
    // nothing.
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(warnings()[0].contains(QLatin1String("in time"))) << warnings()[0].toStdString();
}

// --- the X server

class X11Sources : public ModuleSources {
protected:
    void SetUp() override {
        ModuleSources::SetUp();
        // -displayfd 1 makes Xvfb choose a free display number and write it to its stdout.
        // -nolisten tcp keeps the server to local sockets.
        m_server = std::make_unique<Server>(
            QStringLiteral("Xvfb"), QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("640x480x24")});
        QProcess& xvfb = m_server->process();
        // Waits until a whole line has arrived, since the number may come in pieces.
        while (!xvfb.canReadLine()) {
            ASSERT_TRUE(xvfb.waitForReadyRead(30000)) << "Xvfb gave no display";
        }
        m_display = ":" + xvfb.readLine().trimmed();
        // DISPLAY is saved and replaced so the module's X sources connect to this Xvfb. TearDown
        // puts the old value back.
        m_savedDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", m_display);
        // The test's own connection, used to create windows and set the properties the full-screen
        // source reads. m_root is the first screen's root window.
        m_connection = xcb_connect(m_display.constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(m_connection));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    void TearDown() override {
        if (m_connection) {
            xcb_disconnect(m_connection);
        }
        m_server.reset();
        qputenv("DISPLAY", m_savedDisplay);
        ModuleSources::TearDown();
    }

    // Interns the atom with only_if_exists 0, so a name the server does not know yet is created.
    // The call blocks for the reply, which xcb allocates and the caller must free.
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    // A 10×10 child of the root that is left unmapped. Only FullScreenSetThroughAWindowManager
    // maps one, so that the window manager manages it.
    xcb_window_t window() {
        const xcb_window_t id = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, id, m_root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return id;
    }

    // Replaces the property with 32-bit items of the caller's type (ATOM, CARDINAL or WINDOW). An
    // empty vector leaves the property present with no items.
    void set(xcb_window_t window, const char* name, xcb_atom_t type, std::vector<uint32_t> values) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom(name), type, 32,
                            static_cast<uint32_t>(values.size()), values.data());
        // A round trip: the server has the change before the source asks.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    std::unique_ptr<Server> m_server;
    QByteArray m_display;
    QByteArray m_savedDisplay;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

TEST_F(X11Sources, FullScreenIsTheActiveWindowsStateAndNotOurOwnWindows) {
    const auto source = fromModule(presencemodule::kFullScreen);
    // No window manager has set an active window.
    EXPECT_EQ(ask(*source), Presence{});

    const xcb_window_t other = window();
    const xcb_window_t behind = window();
    const uint32_t fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
    const uint32_t above = atom("_NET_WM_STATE_ABOVE");
    // A process id that is not the test's own, so these windows do not count as the program's own
    // windows.
    const uint32_t otherPid = uint32_t(getpid()) + 1;
    set(other, "_NET_WM_PID", XCB_ATOM_CARDINAL, {otherPid});
    set(behind, "_NET_WM_STATE", XCB_ATOM_ATOM, {fullScreen});
    set(behind, "_NET_WM_PID", XCB_ATOM_CARDINAL, {otherPid});

    // One step sets the active window on the root, the states and the pid of `other` (nullopt
    // deletes _NET_WM_PID), and the fullScreen answer expected.
    struct Step {
        const char* what;
        uint32_t active;
        std::vector<uint32_t> states;
        std::optional<uint32_t> pid;
        bool expected;
    };
    const Step steps[] = {
        {"active, not full-screen", other, {above}, otherPid, false},
        {"active and full-screen", other, {above, fullScreen}, otherPid, true},
        {"full-screen, no pid told", other, {fullScreen}, std::nullopt, true},
        {"our own window full-screen", other, {fullScreen}, uint32_t(getpid()), false},
        {"a full-screen window behind another", XCB_WINDOW_NONE, {}, otherPid, false},
    };
    // Traced: with states {fullScreen} and no pid the window counts as full-screen. With our own
    // pid it does not. In the last step `other` is active with no states, and only `behind` is
    // full-screen.
    for (const Step& step : steps) {
        set(other, "_NET_WM_STATE", XCB_ATOM_ATOM, step.states);
        // Deleting the property instead of setting it tests the case where the window gives no pid
        // at all.
        if (step.pid) {
            set(other, "_NET_WM_PID", XCB_ATOM_CARDINAL, {*step.pid});
        } else {
            xcb_delete_property(m_connection, other, atom("_NET_WM_PID"));
        }
        set(m_root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW,
            {step.active == XCB_WINDOW_NONE ? other : step.active});
        if (step.active == XCB_WINDOW_NONE) {
            // The full-screen window is not the active one.
            set(other, "_NET_WM_STATE", XCB_ATOM_ATOM, {});
        }
        // The source is asked once per step, after all its properties are in place on the server.
        const std::optional<Presence> answer = ask(*source);
        ASSERT_TRUE(answer) << step.what;
        EXPECT_EQ(answer->fullScreen, step.expected) << step.what;
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

// The same through a window manager that keeps the EWMH properties itself,
// as a desktop's does, with the window made full-screen and active by wmctrl.
TEST_F(X11Sources, FullScreenSetThroughAWindowManager) {
    // Openbox runs on the Xvfb display set in SetUp, without a session manager. It is declared
    // first, so it is ended last, after the source.
    Server openbox(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    const xcb_window_t id = window();
    xcb_map_window(m_connection, id);
    // The flush sends the map request now, so the window manager sees the window appear.
    xcb_flush(m_connection);
    const auto source = fromModule(presencemodule::kFullScreen);
    // Zero-padded to eight hex digits, the form in which wmctrl -l prints window ids and in which
    // -i takes them.
    const QString hex = QStringLiteral("0x%1").arg(id, 8, 16, QLatin1Char('0'));
    const auto wmctrl = [&](const QStringList& arguments) {
        return QProcess::execute(QStringLiteral("wmctrl"), arguments) == 0;
    };
    // The window manager takes the window over once it runs.
    ASSERT_TRUE(askUntil(*source, [&](const Presence&) {
        // Polls wmctrl -l until the window is listed, which shows the window manager has taken it
        // over. askUntil keeps the event loop running between tries.
        QProcess list;
        list.start(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
        list.waitForFinished();
        return list.readAllStandardOutput().contains(hex.toLatin1());
    }));
    // -i reads the argument as a window id. -a activates that window, so the window manager sets
    // _NET_ACTIVE_WINDOW.
    ASSERT_TRUE(wmctrl({QStringLiteral("-i"), QStringLiteral("-a"), hex}));
    // -r with -b changes the window's _NET_WM_STATE, and the window manager applies the change.
    ASSERT_TRUE(wmctrl({QStringLiteral("-i"), QStringLiteral("-r"), hex, QStringLiteral("-b"),
                        QStringLiteral("add,fullscreen")}));
    EXPECT_TRUE(askUntil(*source, [](const Presence& p) { return p.fullScreen; }));
    ASSERT_TRUE(wmctrl({QStringLiteral("-i"), QStringLiteral("-r"), hex, QStringLiteral("-b"),
                        QStringLiteral("remove,fullscreen")}));
    EXPECT_TRUE(askUntil(*source, [](const Presence& p) { return !p.fullScreen; }));
}

TEST_F(X11Sources, IdleTimeGrowsWithoutInputAndStartsAgainAtInput) {
    const auto source = fromModule(presencemodule::kIdle);
    // Nothing makes input on this Xvfb, so the idle time only grows until it reaches two seconds.
    ASSERT_TRUE(askUntil(*source, [](const Presence& p) { return p.idleSeconds >= 2; }));
    // xdotool moves the pointer on the display named by DISPLAY, which the idle count takes as
    // input.
    ASSERT_EQ(QProcess::execute(
                  QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")}),
              0);
    const std::optional<Presence> back = ask(*source);
    // The idle source must know the idle time, and it sets none of the other conditions.
    ASSERT_TRUE(back && back->idleSeconds);
    EXPECT_LT(*back->idleSeconds, 2);
    EXPECT_FALSE(back->fullScreen || back->locked || back->call || back->doNotDisturb);
}

TEST_F(ModuleSources, NoDisplayReadsAsNotHoldingSaidOnce) {
    const QByteArray saved = qgetenv("DISPLAY");
    // No X server answers to this name. Each of the two sources warns once over its two asks,
    // which makes two warnings in all.
    qputenv("DISPLAY", ":nonexistent");
    const auto fullScreen = fromModule(presencemodule::kFullScreen);
    const auto idle = fromModule(presencemodule::kIdle);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ask(*fullScreen), Presence{});
        EXPECT_EQ(ask(*idle), Presence{});
    }
    qputenv("DISPLAY", saved);
    EXPECT_EQ(warnings().size(), 2) << warnings().join('\n').toStdString();
}

// --- GNOME's setting. GIO reads its schemas once per process: the test
// with the schema and the one without run as processes of their own
// (tests/CMakeLists.txt), each setting GIO up before its first use.

TEST_F(ModuleSources, GnomeBannersOffIsDoNotDisturb) {
    // The schema defines only the one key, with true as its default. glib-compile-schemas then
    // writes the compiled file GIO reads from the folder.
    QTemporaryDir schemas;
    ASSERT_TRUE(schemas.isValid());
    QFile schema(schemas.filePath(QStringLiteral("org.gnome.desktop.notifications.gschema.xml")));
    ASSERT_TRUE(schema.open(QIODevice::WriteOnly));
    schema.write(R"(<schemalist>
  <schema id="org.gnome.desktop.notifications" path="/org/gnome/desktop/notifications/">
    <key name="show-banners" type="b"><default>true</default></key>
  </schema>
</schemalist>
)");
    schema.close();
    ASSERT_EQ(QProcess::execute(QStringLiteral("glib-compile-schemas"), {schemas.path()}), 0);
    // GIO reads this variable when it first loads schemas, which is why this test runs in a
    // process of its own.
    qputenv("GSETTINGS_SCHEMA_DIR", schemas.path().toUtf8());
    // The program's own process and the test share the memory backend.
    qputenv("GSETTINGS_BACKEND", "memory");

    const auto source = fromModule(presencemodule::kGnomeBanners);
    // With the default of true the banners are on, which is not Do Not Disturb.
    EXPECT_EQ(ask(*source), Presence{});
    // The test's own GSettings object on the same schema and memory backend. A value it sets is
    // what the source reads at its next ask.
    GSettings* settings = g_settings_new("org.gnome.desktop.notifications");
    g_settings_set_boolean(settings, "show-banners", FALSE);
    Presence dnd;
    dnd.doNotDisturb = true;
    EXPECT_EQ(ask(*source), dnd);
    g_settings_set_boolean(settings, "show-banners", TRUE);
    EXPECT_EQ(ask(*source), Presence{});
    // The test's own reference is released; the source keeps its own access to the setting.
    g_object_unref(settings);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

TEST_F(ModuleSources, GnomeSchemaNotInstalledReadsAsNotHoldingSaidOnce) {
    QTemporaryDir empty;
    // XDG_DATA_DIRS names an empty folder and the schema folder variable is unset, so GIO finds no
    // schema by that id. Two asks give one warning.
    qputenv("XDG_DATA_DIRS", empty.path().toUtf8());
    qunsetenv("GSETTINGS_SCHEMA_DIR");
    qputenv("GSETTINGS_BACKEND", "memory");
    const auto source = fromModule(presencemodule::kGnomeBanners);
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_EQ(ask(*source), Presence{});
    EXPECT_EQ(warnings().size(), 1);
}

} // namespace
