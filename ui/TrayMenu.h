#pragma once

// The tray icon's menu: "Open", bold and the default, then "Exit" and
// "Remove". A view: it reports the user's choice. The tray icon is only
// given it to show (QtTrayIcon::setContextMenu, where the program is put
// together).
//
// Items of the clock's own go between "Open" and the two that end the
// program, before exitAction(); the pause items, for one, in one call:
//     new PauseMenuItems(trayMenu, trayMenu->exitAction());

#include <QMenu>

class TrayMenu : public QMenu {
    Q_OBJECT

public:
    // Without a parent it is a popup of its own, shown while every window
    // of the program is hidden.
    explicit TrayMenu(QWidget* parent = nullptr);

    QAction* openAction() const { return m_open; }
    // The first of the items that end the program.
    QAction* exitAction() const { return m_exit; }
    QAction* removeAction() const { return m_remove; }

signals:
    void openChosen();
    void exitChosen();
    void removeChosen();

private:
    QAction* m_open;
    QAction* m_exit;
    QAction* m_remove;
};
