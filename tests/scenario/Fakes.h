#pragma once

#include "VirtualLoop.h"
#include "core/NotificationPorts.h"
#include "core/Outside.h"
#include "core/SittingLog.h"

#include <QMap>
#include <QStringList>
#include <QTextStream>
#include <deque>
#include <vector>

// The printed trace: one line an event, stamped with the virtual time.
class Trace {
public:
    Trace(VirtualLoop& loop, QTextStream& out) : m_loop(loop), m_out(out) {}
    // Arguments are joined by single blanks; an empty last argument is left
    // out with its blank.
    void line(const QString& kind, QStringList args = {});
    // After the program has ended nothing more is printed.
    void close() { m_closed = true; }

private:
    VirtualLoop& m_loop;
    QTextStream& m_out;
    bool m_closed = false;
};

QString timeOfDay(qint64 ms);

class FakeClock : public WallClock {
public:
    explicit FakeClock(VirtualLoop& loop) : m_loop(loop) {}
    QDateTime now() const override;

private:
    VirtualLoop& m_loop;
};

class FakeTimer : public SecondTimer {
public:
    explicit FakeTimer(VirtualLoop& loop) : m_loop(loop) {}
    void start(std::function<void()> onTick) override { m_loop.setTick(std::move(onTick)); }
    void tickOutOfTurn() override { m_loop.oweTick(); }

private:
    VirtualLoop& m_loop;
};

// Every posted event is a notification of the bell player; `after` prints
// its trace line once the handler has ended.
class FakeEventQueue : public EventQueue {
public:
    explicit FakeEventQueue(VirtualLoop& loop) : m_loop(loop) {}
    void post(std::function<void()> handler) override;
    std::function<void()> after;

private:
    VirtualLoop& m_loop;
};

struct FakeSoundFile {
    qint64 lengthMs = 0;
    int rate = 22050;
};

class FakeSoundSystem : public SoundSystem {
public:
    FakeSoundSystem(VirtualLoop& loop, Trace& trace) : m_loop(loop), m_trace(trace) {}
    // The trace names each device by its player's object name in the window.
    std::unique_ptr<SoundDevice> createDevice(const QString& streamName) override;
    // Printed only when it changes: a run at full volume prints nothing.
    void setVolume(int percent) override;
    QMap<QString, FakeSoundFile> files;

private:
    int m_volume = 100;
    VirtualLoop& m_loop;
    Trace& m_trace;
};

// A value of the settings section; `text` of a non-string value holds its
// number, for dumps.
struct FakeValue {
    QString name;
    QString text;
    bool isString = true;
};

class FakeSettingsBackend : public SettingsBackend {
public:
    explicit FakeSettingsBackend(Trace& trace) : m_trace(trace) {}
    std::unique_ptr<SettingsStore> openStore() override;
    QList<FakeValue> values;
    bool readOnly = false;

private:
    friend class FakeSettingsStore;
    Trace& m_trace;
};

class FakeAutostart : public AutostartEntry {
public:
    explicit FakeAutostart(Trace& trace) : m_trace(trace) {}
    bool exists() override { return data.has_value(); }
    void write(const QString& executablePath) override;
    void remove() override;
    std::optional<QString> data;
    bool readOnly = false;

private:
    Trace& m_trace;
};

class FakeProcess : public ProcessEnvironment {
public:
    QString executablePath() const override { return path; }
    bool setCurrentDirectory(const QString&) override { return true; }
    // The program's folder holds every sound, as a build folder does.
    bool isFile(const QString&) const override { return true; }
    QString path = QStringLiteral("/opt/tessaly/tessaly-clock");
};

// The log of sittings, printed a line at a time.
class FakeSittingsFile : public SittingsFile {
public:
    explicit FakeSittingsFile(Trace& trace) : m_trace(trace) {}
    void append(const QString& line) override {
        m_trace.line(QStringLiteral("sitting"), {QStringLiteral("logged"), line});
    }

private:
    Trace& m_trace;
};

class FakeErrorBox : public ErrorBox {
public:
    explicit FakeErrorBox(Trace& trace) : m_trace(trace) {}
    void show(const QString& message) override { m_trace.line(QStringLiteral("error"), {message}); }

private:
    Trace& m_trace;
};

class FakeFileDialog : public FileDialog {
public:
    std::optional<QString> chooseFile(const QString&, const QString& currentFile) override;
    // Outcomes in order; nothing queued means cancelled.
    std::deque<std::optional<QString>> outcomes;
    // The file each dialog opened on, in order.
    std::vector<QString> openedOn;
};

class FakeActiveApplication : public ActiveApplication {
public:
    void setChangeHandler(std::function<void(bool)> handler) override {
        m_onChange = std::move(handler);
    }
    // The window system reports that the program became active, or not.
    void report(bool active) {
        if (m_onChange) {
            m_onChange(active);
        }
    }

private:
    std::function<void(bool)> m_onChange;
};

class FakeTray : public TrayIcon {
public:
    explicit FakeTray(Trace& trace) : m_trace(trace) {}
    void setEventHandler(std::function<void(TrayEvent)> handler) override {
        onEvent = std::move(handler);
    }
    void add() override { m_trace.line(QStringLiteral("tray added")); }
    void remove() override { m_trace.line(QStringLiteral("tray removed")); }
    void popupMenu() override { m_trace.line(QStringLiteral("popup")); }
    void showPaused(const QDateTime& until) override;
    // Prints the tip when it changes; a pause's tip wins.
    void showPresenceQuiet(std::optional<PresenceCondition> condition) override;
    std::function<void(TrayEvent)> onEvent;

private:
    QString unpausedTip() const;

    Trace& m_trace;
    bool m_paused = false;
    std::optional<PresenceCondition> m_presenceQuiet;
};

// The desktop's presence as the script sets it, answering each ask at once.
// The time away counts on from its `presence idle` as the virtual time
// passes; unknown until set.
class ScriptedPresence : public PresenceSource {
public:
    explicit ScriptedPresence(VirtualLoop& loop) : m_loop(loop) {}
    void ask(Answer answer) override;
    Presence held;
    void setIdle(qint64 idleMs) {
        m_idleMs = idleMs;
        m_idleSetAt = m_loop.now();
    }

private:
    VirtualLoop& m_loop;
    std::optional<qint64> m_idleMs;
    qint64 m_idleSetAt = 0;
};

// The desktop's notifications: a line with each notice's text. The clock
// shows none unless VisualBell is "1".
class FakeNotifier : public BellNotifier {
public:
    explicit FakeNotifier(Trace& trace) : m_trace(trace) {}
    void show(const BellNotice& notice) override;

private:
    Trace& m_trace;
};

// The word a trace line gives for each condition, as the script sets it.
QString presenceWord(PresenceCondition condition);

// The Preferences dialog: each ask() prints "preferences shown" and plays the
// queued steps up to the first accept or cancel; "Try" steps call tryVolume.
// Nothing queued means cancelled.
struct FakePreferencesStep {
    enum Kind { Try, Accept, Cancel } kind = Cancel;
    int volume = 0;
    quiet::Preferences values;
};

class FakePreferences : public PreferencesPrompt {
public:
    explicit FakePreferences(Trace& trace) : m_trace(trace) {}
    std::optional<quiet::Preferences>
    ask(const quiet::Preferences& current,
        const std::function<void(int percent)>& tryVolume) override;
    std::deque<FakePreferencesStep> steps;

private:
    Trace& m_trace;
};

class FakeApplication : public Application {
public:
    FakeApplication(VirtualLoop& loop, Trace& trace) : m_loop(loop), m_trace(trace) {}
    void processEvents() override { m_loop.drainNotifications(); }
    void quit() override;

private:
    VirtualLoop& m_loop;
    Trace& m_trace;
};
