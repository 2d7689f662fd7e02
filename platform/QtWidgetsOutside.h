#pragma once

#include "core/ShellPorts.h"

#include <QObject>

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

// Active from the start until another application first becomes active,
// afterwards whenever one of the program's windows is active.
class QtActiveApplication : public QObject, public ActiveApplication {
    Q_OBJECT
public:
    QtActiveApplication();
    bool isActive() const override;

private:
    bool m_leftOnce = false;
};

class QtTrayIcon : public QObject, public TrayIcon {
    Q_OBJECT
public:
    QtTrayIcon();
    ~QtTrayIcon() override;
    void setIntents(Intents intents) override;
    void add() override;
    void remove() override;
    void popupMenu() override;

private:
    Intents m_intents;
    QSystemTrayIcon* m_icon;
    // Whether a status-notifier host carries the icon: its click then
    // asks to open the program.
    bool m_statusNotifier = false;
    QMenu* m_menu;
};

class QtApplication : public Application {
public:
    void processEvents() override;
    void quit() override;
};
