/*
 * Builds the tray menu's pause items from the kLengths table, wires each one to a signal, and
 * keeps their visibility in step with the pause state. The constructor inserts the submenu, the
 * greyed until-line and Resume before the given action, in that order. It then calls setPaused
 * with an invalid time, so both extra lines start hidden. Later calls to setPaused show or hide
 * the two lines together.
 */
#include "ui/PauseMenu.h"

#include "ui/ObjectNames.h"

#include <QMenu>

namespace {

namespace names = object_names;

// The captions are looked up when the items are made.
const struct {
    quiet::PauseLength length;
    const char* caption;
    const char* name;
} kLengths[] = {
    {quiet::PauseLength::OneHour, QT_TRANSLATE_NOOP("PauseMenuItems", "For &1 hour"),
     names::kPauseHourAction},
    {quiet::PauseLength::ThreeHours, QT_TRANSLATE_NOOP("PauseMenuItems", "For &3 hours"),
     names::kPauseHoursAction},
    {quiet::PauseLength::UntilTomorrow, QT_TRANSLATE_NOOP("PauseMenuItems", "&Until tomorrow"),
     names::kPauseTomorrowAction},
};

} // namespace

PauseMenuItems::PauseMenuItems(QMenu* menu, QAction* before)
    : QObject(menu), m_pauseMenu(new QMenu(tr("&Pause bells"), menu)),
      m_pausedUntil(new QAction(menu)), m_resume(new QAction(tr("Re&sume bells"), menu)) {
    m_pauseMenu->setObjectName(QLatin1String(names::kPauseMenu));
    m_pauseMenu->menuAction()->setObjectName(QLatin1String(names::kPauseMenuItem));
    for (const auto& entry : kLengths) {
        // tr() looks the caption up in the PauseMenuItems context that the table's
        // QT_TRANSLATE_NOOP marks, so the translation is found at run time.
        QAction* item = m_pauseMenu->addAction(tr(entry.caption));
        item->setObjectName(QString::fromLatin1(entry.name));
        // Copied, so each lambda carries its own length rather than a reference into the loop.
        const quiet::PauseLength length = entry.length;
        connect(item, &QAction::triggered, this, [this, length] { emit pauseChosen(length); });
    }
    m_pausedUntil->setObjectName(QLatin1String(names::kPausedUntilAction));
    // A line to read, not to choose.
    m_pausedUntil->setEnabled(false);
    m_resume->setObjectName(QLatin1String(names::kResumeAction));
    connect(m_resume, &QAction::triggered, this, &PauseMenuItems::resumeChosen);
    menu->insertMenu(before, m_pauseMenu);
    menu->insertAction(before, m_pausedUntil);
    menu->insertAction(before, m_resume);
    setPaused({});
}

void PauseMenuItems::setPaused(const QDateTime& until) {
    const bool paused = until.isValid();
    // The tooltip's own words.
    m_pausedUntil->setText(paused ? quiet::pauseToolTip(until) : QString());
    m_pausedUntil->setVisible(paused);
    m_resume->setVisible(paused);
}
