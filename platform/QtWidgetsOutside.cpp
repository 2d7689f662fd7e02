#include "platform/QtWidgetsOutside.h"

#include "core/ProductIdentity.h"
#include "platform/TrayHost.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class NormalStateKeeper : public QObject {
public:
    explicit NormalStateKeeper(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The native window exists from the first show on.
        if (event->type() == QEvent::Show && !m_watching && m_window->windowHandle()) {
            m_watching = true;
            connect(m_window->windowHandle(), &QWindow::windowStateChanged, this,
                    [this](Qt::WindowState state) { requested(state); });
        }
        if (event->type() == QEvent::WindowStateChange) {
            reported();
        }
        // The compositor has configured the normal state again once the
        // window is back within its own limits.
        if (event->type() == QEvent::Resize && m_lifted && !(m_window->windowState() & kLarge) &&
            m_window->width() <= m_window->maximumWidth() &&
            m_window->height() <= m_window->maximumHeight()) {
            m_lifted = false;
            m_window->windowHandle()->setMaximumSize(m_window->maximumSize());
        }
        return false;
    }

private:
    static constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;

    // A state asked for within the process: by Qt's own decoration, which
    // asks the compositor directly.
    void requested(Qt::WindowState state) {
        if (!onWayland()) {
            return;
        }
        if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
            // The compositor will configure the large state, and it may end
            // a client whose surface then keeps another size. Until the
            // state is undone, the window may take the size it is given.
            m_lifted = true;
            m_window->windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        } else if (state == Qt::WindowMinimized) {
            // Later: the decoration's click handler is still running.
            QTimer::singleShot(0, m_window, [this] {
                if (QWindow* window = m_window->windowHandle()) {
                    // A new native window would start minimised again.
                    window->setWindowStates(Qt::WindowNoState);
                }
                m_window->hide();
            });
        }
    }

    // A state the window system has applied, or one set on the widget.
    void reported() {
        if (m_window->windowState() & kLarge) {
            // Once the window system has finished applying it: Qt asks
            // only for what differs from the state it has applied.
            QTimer::singleShot(0, m_window, [this] {
                m_window->setWindowState(m_window->windowState() & ~kLarge);
            });
        }
    }

    QWidget* m_window;
    bool m_watching = false;
    bool m_lifted = false;
};

} // namespace

void keepNormalState(QWidget* window) {
    window->installEventFilter(new NormalStateKeeper(window));
}

void QtErrorBox::show(const QString& message) {
    if (m_beforeShowing) {
        m_beforeShowing();
    }
    // Over the window where it shows, so the desktop places it there; a
    // hidden window's box stands on its own.
    QWidget* parent = m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(product::kDisplayName), message,
                    QMessageBox::Ok, parent);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

std::optional<QString> QtFileDialog::chooseFile(const QString& title, const QString& currentFile) {
    QFileDialog dialog(m_parent, title);
    // The window it opens over stays on top of other windows; so must the
    // dialog, or it would open modal and hidden behind it. Its parent makes
    // it the main window's transient, which Wayland and most window
    // managers keep above their parent.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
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
                if (m_onChange) {
                    m_onChange(state == Qt::ApplicationActive);
                }
            });
}

void QtActiveApplication::setChangeHandler(std::function<void(bool active)> handler) {
    m_onChange = std::move(handler);
}

QtTrayIcon::QtTrayIcon(const QIcon& icon)
    : m_normalIcon(icon), m_toolTip(QString::fromUtf8(product::kDisplayName)) {}

QSystemTrayIcon* QtTrayIcon::madeIcon() {
    if (m_icon) {
        return m_icon;
    }
    m_icon = new QSystemTrayIcon(shownIcon(), this);
    // Asked when Qt makes the same choice, as the icon is made.
    m_statusNotifier = trayHostedByStatusNotifier();
    m_icon->setToolTip(m_toolTip);
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (!m_onEvent) {
                    return;
                }
                switch (reason) {
                case QSystemTrayIcon::Context:
                    m_onEvent(TrayEvent::RightPress);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    m_onEvent(TrayEvent::DoubleClick);
                    break;
                case QSystemTrayIcon::Trigger:
                    m_onEvent(m_statusNotifier ? TrayEvent::Activate : TrayEvent::Click);
                    break;
                default:
                    break;
                }
            });
    return m_icon;
}

const QIcon& QtTrayIcon::shownIcon() const {
    return m_paused && !m_pausedIcon.isNull() ? m_pausedIcon : m_normalIcon;
}

void QtTrayIcon::setContextMenu(QMenu* menu) {
    m_menu = menu;
    // Desktops that draw the menu themselves need it attached.
    if (m_icon) {
        m_icon->setContextMenu(menu);
    }
}

void QtTrayIcon::setEventHandler(std::function<void(TrayEvent)> handler) {
    m_onEvent = std::move(handler);
}

void QtTrayIcon::add() {
    // Made and docked once the start is over: a first run's window, which
    // the user is waiting for, comes up first, and a start in the tray has
    // nothing else left to do by then. Making the icon means asking the
    // session bus for a status-notifier host, more than once.
    m_wanted = true;
    if (m_held || m_addQueued || (m_icon && m_icon->isVisible())) {
        return;
    }
    m_addQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_addQueued = false;
            if (m_wanted) {
                madeIcon()->show();
            }
        },
        Qt::QueuedConnection);
}

void QtTrayIcon::releaseDocking() {
    if (!m_held) {
        return;
    }
    m_held = false;
    if (m_wanted) {
        add();
    }
}

void QtTrayIcon::remove() {
    m_wanted = false;
    if (m_icon) {
        m_icon->hide();
    }
}

void QtTrayIcon::popupMenu() {
    if (m_menu && !m_menu->isVisible()) {
        m_menu->popup(QCursor::pos());
    }
}

void QtTrayIcon::setIcon(const QIcon& icon) {
    m_normalIcon = icon;
    if (m_icon && (!m_paused || m_pausedIcon.isNull())) {
        m_icon->setIcon(icon);
    }
}

void QtTrayIcon::showPaused(const QDateTime& until) {
    m_paused = until.isValid();
    m_pausedUntil = until;
    if (m_icon) {
        m_icon->setIcon(shownIcon());
    }
    showToolTip();
}

void QtTrayIcon::showPresenceQuiet(std::optional<PresenceCondition> condition) {
    m_presenceQuiet = condition;
    showToolTip();
}

void QtTrayIcon::showToolTip() {
    if (m_paused) {
        m_toolTip = quiet::pauseToolTip(m_pausedUntil);
    } else if (m_presenceQuiet) {
        m_toolTip = quiet::presenceToolTip(*m_presenceQuiet);
    } else {
        m_toolTip = QString::fromUtf8(product::kDisplayName);
    }
    if (m_icon) {
        m_icon->setToolTip(m_toolTip);
    }
}

void QtApplication::processEvents() {
    QCoreApplication::processEvents();
}

void QtApplication::quit() {
    QCoreApplication::quit();
}
