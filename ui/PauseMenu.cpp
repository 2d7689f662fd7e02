#include "ui/PauseMenu.h"

#include <QMenu>

namespace {

// The captions are looked up when the items are made.
const struct {
    quiet::PauseLength length;
    const char* caption;
    const char* name;
} kLengths[] = {
    {quiet::PauseLength::OneHour, QT_TRANSLATE_NOOP("PauseMenuItems", "For 1 hour"), "PauseHour1"},
    {quiet::PauseLength::ThreeHours, QT_TRANSLATE_NOOP("PauseMenuItems", "For 3 hours"),
     "PauseHours1"},
    {quiet::PauseLength::UntilTomorrow, QT_TRANSLATE_NOOP("PauseMenuItems", "Until tomorrow"),
     "PauseTomorrow1"},
};

} // namespace

PauseMenuItems::PauseMenuItems(QMenu* menu, QAction* before)
    : QObject(menu), m_pauseMenu(new QMenu(tr("Pause bells"), menu)),
      m_resume(new QAction(tr("Resume bells"), menu)) {
    m_pauseMenu->setObjectName(QStringLiteral("PauseBells1"));
    m_pauseMenu->menuAction()->setObjectName(QStringLiteral("PauseBells1Item"));
    for (const auto& entry : kLengths) {
        QAction* item = m_pauseMenu->addAction(tr(entry.caption));
        item->setObjectName(QString::fromLatin1(entry.name));
        const quiet::PauseLength length = entry.length;
        connect(item, &QAction::triggered, this, [this, length] { emit pauseChosen(length); });
    }
    m_resume->setObjectName(QStringLiteral("ResumeBells1"));
    connect(m_resume, &QAction::triggered, this, &PauseMenuItems::resumeChosen);
    menu->insertMenu(before, m_pauseMenu);
    menu->insertAction(before, m_resume);
    setPaused(false);
}

void PauseMenuItems::setPaused(bool paused) {
    m_resume->setVisible(paused);
}
