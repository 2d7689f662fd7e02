#pragma once

// The ports of the desktop around the program: the process, the error box,
// the file dialog, which application is active, the tray icon and the
// message loop.

#include "core/QuietTime.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class ProcessEnvironment {
public:
    virtual ~ProcessEnvironment() = default;
    virtual QString executablePath() const = 0;
    virtual bool setCurrentDirectory(const QString& path) = 0;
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

enum class TrayEvent { RightPress, DoubleClick, Click };

// The tray icon and its menu ("Open" bold and default, "Pause bells" with
// its lengths, "Resume bells" while paused, "Exit", "Remove").
class TrayIcon {
public:
    struct Intents {
        std::function<void(TrayEvent)> mouse;
        std::function<void()> open;
        std::function<void()> exit;
        std::function<void()> remove;
        std::function<void(quiet::PauseLength)> pause;
        std::function<void()> resume;
    };
    virtual ~TrayIcon() = default;
    virtual void setIntents(Intents intents) = 0;
    virtual void add() = 0;
    virtual void remove() = 0;
    virtual void popupMenu() = 0;
    // The paused icon, its tip saying until when, and "Resume bells"; an
    // invalid `until` shows the bells ringing again.
    virtual void showPaused([[maybe_unused]] const QDateTime& until) {}
};

// The Preferences dialog: when the scheduled bells may ring, and their volume.
class PreferencesPrompt {
public:
    virtual ~PreferencesPrompt() = default;
    // Modal. `tryVolume` plays the main bell at a volume the user tries.
    // The values confirmed, or nothing when cancelled.
    virtual std::optional<quiet::Preferences>
    ask(const quiet::Preferences& current, const std::function<void(int percent)>& tryVolume) = 0;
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
