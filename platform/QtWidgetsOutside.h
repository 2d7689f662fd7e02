#pragma once

#include "core/ShellPorts.h"

#include <QIcon>
#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

class QtErrorBox : public ErrorBox {
public:
    void show(const QString& message) override;
};

class QtFileDialog : public FileDialog {
public:
    explicit QtFileDialog(QWidget* parent) : m_parent(parent) {}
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
    void showPaused(const QDateTime& until) override;

    // The pause items come from above: they go into menu() before
    // exitAction(), report through choosePause()/chooseResume() and follow
    // pausedChanged(); setPausedIcon() gives the icon shown while paused.
    QMenu* menu() const { return m_menu; }
    QAction* exitAction() const { return m_exit; }
    void setPausedIcon(const QIcon& icon) { m_pausedIcon = icon; }
    void choosePause(quiet::PauseLength length);
    void chooseResume();

signals:
    void pausedChanged(bool paused);

private:
    Intents m_intents;
    QSystemTrayIcon* m_icon;
    QMenu* m_menu;
    QAction* m_exit = nullptr;
    QIcon m_pausedIcon;
};

class QtApplication : public Application {
public:
    void processEvents() override;
    void quit() override;
};
