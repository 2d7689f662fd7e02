#pragma once

// The tray menu's pause items: "Pause bells" with its three lengths, and
// "Resume bells" while the bells are paused. They go into the tray's own
// menu before a given item, so that "Open" stays first and "Exit" and
// "Remove" keep their places at the end. A view: it reports the choice and
// shows the state it is told.

#include "core/QuietTime.h"

#include <QDateTime>
#include <QObject>

class QAction;
class QMenu;

class PauseMenuItems : public QObject {
    Q_OBJECT

public:
    // Inserts the items into `menu` before `before` (at the end when null);
    // the menu owns them.
    PauseMenuItems(QMenu* menu, QAction* before);

    // Shows "Resume bells" while paused, until `until`, and above it a
    // greyed line saying until when: hosts that show no tooltip (GNOME's)
    // show the menu. "Pause bells" stays, to choose another length. An
    // invalid `until`: not paused.
    void setPaused(const QDateTime& until);

    QMenu* pauseMenu() const { return m_pauseMenu; }
    QAction* pausedUntilAction() const { return m_pausedUntil; }
    QAction* resumeAction() const { return m_resume; }

signals:
    void pauseChosen(quiet::PauseLength length);
    void resumeChosen();

private:
    QMenu* m_pauseMenu;
    QAction* m_pausedUntil;
    QAction* m_resume;
};
