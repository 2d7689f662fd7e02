#pragma once

#include "core/ShellPorts.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

// Keeps a fixed-size window in its normal state whatever asks otherwise.
// Qt's own window decoration under Wayland offers Maximize and Minimize on
// every window; a maximise is undone at once (a compositor that enforces the
// maximised size would otherwise end the program), and after a minimise,
// from which Wayland has no way back, the window is hidden, so that the next
// show brings it back afresh.
void keepNormalState(QWidget* window);

class QtErrorBox : public ErrorBox {
public:
    void show(const QString& message) override;
    // Called each time before a box shows.
    void setBeforeShowing(std::function<void()> call) { m_beforeShowing = std::move(call); }
    // The window a box opens over while that is shown: its transient.
    void setParentWindow(QWidget* parent) { m_parent = parent; }

private:
    std::function<void()> m_beforeShowing;
    QPointer<QWidget> m_parent;
};

class QtFileDialog : public FileDialog {
public:
    explicit QtFileDialog(QWidget* parent) : m_parent(parent) {}
    // The window the dialog opens over; it is made the dialog's parent.
    void setParentWindow(QWidget* parent) { m_parent = parent; }
    std::optional<QString> chooseFile(const QString& title, const QString& currentFile) override;

private:
    QWidget* m_parent;
};

// Reports Qt's application state as it changes: active when one of the
// program's windows is the active window.
class QtActiveApplication : public QObject, public ActiveApplication {
    Q_OBJECT
public:
    QtActiveApplication();
    void setChangeHandler(std::function<void(bool active)> handler) override;

private:
    std::function<void(bool active)> m_onChange;
};

// The icon in the system tray: its tooltip, the mouse on it, and the menu
// it is given.
class QtTrayIcon : public QObject, public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(const QIcon& icon);
    // The menu that popupMenu() opens, attached to the icon as well for
    // desktops that draw the menu themselves. The caller keeps it.
    void setContextMenu(QMenu* menu);
    void setEventHandler(std::function<void(TrayEvent)> handler) override;
    void add() override;
    void remove() override;
    void popupMenu() override;
    void showPaused(const QDateTime& until) override;
    void showPresenceQuiet(std::optional<PresenceCondition> condition) override;

    // While held, add() only notes that the icon is wanted; released, the
    // icon is docked if it is. A first run holds it until its window has
    // been drawn, so that the tray's work does not compete with that.
    void holdDocking() { m_held = true; }
    void releaseDocking();

    // The icon shown while the bells ring as usual.
    void setIcon(const QIcon& icon);
    // The icon shown while the bells are paused, drawn by the views.
    void setPausedIcon(const QIcon& icon) { m_pausedIcon = icon; }

private:
    // Qt's icon, made when first shown.
    QSystemTrayIcon* madeIcon();
    const QIcon& shownIcon() const;
    // A pause's tip wins over the presence's.
    void showToolTip();

    std::function<void(TrayEvent)> m_onEvent;
    QSystemTrayIcon* m_icon = nullptr;
    // Between add() and remove(), though the icon may not be shown yet.
    bool m_wanted = false;
    bool m_addQueued = false;
    bool m_held = false;
    // Whether a status-notifier host carries the icon: its click then
    // asks to open the program.
    bool m_statusNotifier = false;
    QPointer<QMenu> m_menu;
    QIcon m_normalIcon;
    QIcon m_pausedIcon;
    bool m_paused = false;
    QDateTime m_pausedUntil;
    std::optional<PresenceCondition> m_presenceQuiet;
    QString m_toolTip;
};

class QtApplication : public Application {
public:
    void processEvents() override;
    void quit() override;
};
