/*
 * Builds the tray menu's Open, Exit and Remove actions in that order, gives each an object name
 * from object_names, and re-emits each action's triggered signal as its own signal.
 */
#include "ui/TrayMenu.h"

#include "ui/ObjectNames.h"

TrayMenu::TrayMenu(QWidget* parent)
    : QMenu(parent), m_open(addAction(tr("&Open"))), m_exit(addAction(tr("E&xit"))),
      m_remove(addAction(tr("&Remove"))) {
    setObjectName(QLatin1String(object_names::kTrayMenu));
    m_open->setObjectName(QLatin1String(object_names::kTrayOpenAction));
    m_exit->setObjectName(QLatin1String(object_names::kTrayExitAction));
    m_remove->setObjectName(QLatin1String(object_names::kTrayRemoveAction));
    // Bold marks Open as the default action, which setDefaultAction also makes it.
    QFont bold = m_open->font();
    bold.setBold(true);
    m_open->setFont(bold);
    setDefaultAction(m_open);
    connect(m_open, &QAction::triggered, this, &TrayMenu::openChosen);
    connect(m_exit, &QAction::triggered, this, &TrayMenu::exitChosen);
    connect(m_remove, &QAction::triggered, this, &TrayMenu::removeChosen);
}
