#include "platform/QtWidgetsOutside.h"

#include "core/ProductIdentity.h"
#include "resources/AppIcon.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>

void QtErrorBox::show(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(product::kDisplayName), message,
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

std::optional<QString> QtFileDialog::chooseFile(const QString& title, const QString& currentFile) {
    QFileDialog dialog(m_parent, title);
    dialog.setNameFilter(QStringLiteral("WAV (*.wav)"));
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!currentFile.isEmpty()) {
        dialog.selectFile(currentFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

QtActiveApplication::QtActiveApplication() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    m_leftOnce = true;
                }
            });
}

bool QtActiveApplication::isActive() const {
    return !m_leftOnce || QGuiApplication::applicationState() == Qt::ApplicationActive;
}

QtTrayIcon::QtTrayIcon()
    : m_icon(new QSystemTrayIcon(QIcon(QLatin1String(kAppIconPath)), this)), m_menu(new QMenu) {
    m_icon->setToolTip(QString::fromUtf8(product::kDisplayName));
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* open = m_menu->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("Open1"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    m_menu->setDefaultAction(open);
    QAction* exit = m_menu->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    m_exit = exit;
    QAction* remove = m_menu->addAction(QStringLiteral("Remove"));
    remove->setObjectName(QStringLiteral("Remove1"));
    connect(open, &QAction::triggered, this, [this] {
        if (m_intents.open) {
            m_intents.open();
        }
    });
    connect(exit, &QAction::triggered, this, [this] {
        if (m_intents.exit) {
            m_intents.exit();
        }
    });
    connect(remove, &QAction::triggered, this, [this] {
        if (m_intents.remove) {
            m_intents.remove();
        }
    });
    // Desktops that draw the menu themselves need it attached.
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (!m_intents.mouse) {
                    return;
                }
                switch (reason) {
                case QSystemTrayIcon::Context:
                    m_intents.mouse(TrayEvent::RightPress);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    m_intents.mouse(TrayEvent::DoubleClick);
                    break;
                case QSystemTrayIcon::Trigger:
                    m_intents.mouse(TrayEvent::Click);
                    break;
                default:
                    break;
                }
            });
}

QtTrayIcon::~QtTrayIcon() {
    delete m_menu;
}

void QtTrayIcon::setIntents(Intents intents) {
    m_intents = std::move(intents);
}

void QtTrayIcon::add() {
    m_icon->show();
}

void QtTrayIcon::remove() {
    m_icon->hide();
}

void QtTrayIcon::popupMenu() {
    if (!m_menu->isVisible()) {
        m_menu->popup(QCursor::pos());
    }
}

void QtTrayIcon::showPaused(const QDateTime& until) {
    const bool paused = until.isValid();
    m_icon->setIcon(paused && !m_pausedIcon.isNull() ? m_pausedIcon
                                                     : QIcon(QLatin1String(kAppIconPath)));
    m_icon->setToolTip(paused ? quiet::pauseToolTip(until)
                              : QString::fromUtf8(product::kDisplayName));
    emit pausedChanged(paused);
}

void QtTrayIcon::choosePause(quiet::PauseLength length) {
    if (m_intents.pause) {
        m_intents.pause(length);
    }
}

void QtTrayIcon::chooseResume() {
    if (m_intents.resume) {
        m_intents.resume();
    }
}

void QtApplication::processEvents() {
    QCoreApplication::processEvents();
}

void QtApplication::quit() {
    QCoreApplication::quit();
}
