#pragma once

// The ports of the desktop around the program: the process, the error box,
// the file dialog, which application is active, the tray icon and the
// message loop.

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
