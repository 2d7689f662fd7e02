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

// Whether the program is the desktop's active application, as the window
// system reports it: each change, as it happens. What counts as active is
// the core's rule (ApplicationActivity).
class ActiveApplication {
public:
    virtual ~ActiveApplication() = default;
    // Replaces the handler; an empty one stops the reports.
    virtual void setChangeHandler(std::function<void(bool active)> handler) = 0;
};

// What the user did to the tray icon. Activate is a status-notifier host's
// request to open the program (its click on the icon); an XEmbed tray
// reports the mouse itself: Click, DoubleClick, RightPress.
enum class TrayEvent { RightPress, DoubleClick, Click, Activate };

// The tray icon. The menu it pops up is a view of its own (ui/TrayMenu),
// handed to the icon where the program is put together; the menu reports
// the user's choice itself.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    virtual void setEventHandler(std::function<void(TrayEvent)> handler) = 0;
    virtual void add() = 0;
    virtual void remove() = 0;
    // Opens the menu at the pointer, unless it is open already.
    virtual void popupMenu() = 0;
    // The paused icon, its tip saying until when, and "Resume bells"; an
    // invalid `until` shows the bells ringing again.
    virtual void showPaused([[maybe_unused]] const QDateTime& until) {}
    // The tip saying what keeps the scheduled bells quiet, while nothing is
    // paused; none: the usual tip.
    virtual void showPresenceQuiet([[maybe_unused]] std::optional<PresenceCondition> condition) {}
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
