#pragma once

// The small interfaces through which the program reaches the outside world.
// The real program plugs in Qt/SDL implementations; the scenario runner and
// the tests plug in deterministic ones.

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class WallClock {
public:
    virtual ~WallClock() = default;
    // Local date and time.
    virtual QDateTime now() const = 0;
    // The same instant, without the cost of a local time conversion.
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
};

// The one-second timer. Ticks arrive on the GUI thread.
class SecondTimer {
public:
    virtual ~SecondTimer() = default;
    virtual void start(std::function<void()> onTick) = 0;
};

// Runs handlers after the running one has returned, in the order posted.
class EventQueue {
public:
    virtual ~EventQueue() = default;
    virtual void post(std::function<void()> handler) = 0;
};

enum class PositionUnit { Milliseconds, Samples };

struct EndPosition {
    qint64 value = 0;
    PositionUnit unit = PositionUnit::Milliseconds;
};

// One output device for one player: holds at most one opened sound.
// `ended` of a play is called exactly once, on the GUI thread: when the play
// reaches its end or end position, or at once when it is cut off by stop,
// seekToStart, close or a newer play.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Returns the error text when the file cannot be opened.
    virtual std::optional<QString> open(const QString& fileName) = 0;
    virtual void close() = 0;
    // Plays from the current position. With `wait` it returns after the end.
    virtual void play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) = 0;
    virtual void stop() = 0;
    virtual void seekToStart() = 0;
};

class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual std::unique_ptr<SoundDevice> createDevice(const QString& playerName) = 0;
    // The level of every sound, 0..100 percent, for the devices there are
    // and those still to come; a change ramps, without a click. At 100 the
    // sounds play as they are stored.
    virtual void setVolume(int percent) = 0;
};

// One value of the settings section; `text` is empty for a value that is not
// of a string type.
struct StoredValue {
    QString name;
    std::optional<QString> text;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The section's values in the store's own order.
    virtual QList<StoredValue> readValues() = 0;
    // Both raise AppError "Failed to set data for 'NAME'" when a value does
    // not reach the store; commit names the first value written since the
    // last successful commit.
    virtual void writeString(const QString& name, const QString& text) = 0;
    virtual void commit() = 0;
};

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual std::unique_ptr<SettingsStore> openStore() = 0;
};

// The entry that starts the program at logon.
class AutostartEntry {
public:
    virtual ~AutostartEntry() = default;
    virtual bool exists() = 0;
    // Raises AppError "Failed to set data for 'TessalyClock'".
    virtual void write(const QString& executablePath) = 0;
    virtual void remove() = 0;
};

class ProcessEnvironment {
public:
    virtual ~ProcessEnvironment() = default;
    virtual QString executablePath() const = 0;
    virtual bool setCurrentDirectory(const QString& path) = 0;
    // Whether `path` names an existing file: where the sounds are.
    virtual bool isFile(const QString& path) const = 0;
};

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Modal; ticks and notifications go on while it is up.
    virtual void show(const QString& message) = 0;
};

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The confirmed file's full path, or nothing when cancelled.
    virtual std::optional<QString> chooseFile(const QString& title, const QString& currentFile) = 0;
};

class ActiveApplication {
public:
    virtual ~ActiveApplication() = default;
    virtual bool isActive() const = 0;
};

// What the user did to the tray icon. Activate is a status-notifier host's
// request to open the program (its click on the icon); an XEmbed tray
// reports the mouse itself: Click, DoubleClick, RightPress.
enum class TrayEvent { RightPress, DoubleClick, Click, Activate };

// The tray icon and its menu ("Open" bold and default, "Exit", "Remove").
class TrayIcon {
public:
    struct Intents {
        std::function<void(TrayEvent)> mouse;
        std::function<void()> open;
        std::function<void()> exit;
        std::function<void()> remove;
    };
    virtual ~TrayIcon() = default;
    virtual void setIntents(Intents intents) = 0;
    virtual void add() = 0;
    virtual void remove() = 0;
    virtual void popupMenu() = 0;
};

// The application object: its message loop.
class Application {
public:
    virtual ~Application() = default;
    // Handles every event that is pending, then returns.
    virtual void processEvents() = 0;
    // Ends the message loop.
    virtual void quit() = 0;
};

// Everything the main window needs from outside, in one bundle.
struct Outside {
    WallClock& clock;
    SecondTimer& timer;
    EventQueue& events;
    SoundSystem& sound;
    SettingsBackend& settings;
    AutostartEntry& autostart;
    ProcessEnvironment& process;
    ErrorBox& errorBox;
    FileDialog& fileDialog;
    ActiveApplication& activeApp;
    TrayIcon& tray;
    Application& app;
};
