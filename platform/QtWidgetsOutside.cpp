#include "QtWidgetsOutside.h"

#include "AppIcon.h"
#include "TrayHost.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TESSALY_X11_WINDOW_STATES 1
#endif

namespace {

#ifdef TESSALY_X11_WINDOW_STATES

// Qt's X11 platform plugin brings libxcb into the process; the program does
// not link it itself, so the few calls needed here are looked up at run time.
class Xcb {
public:
    // Null when the library cannot be had.
    static const Xcb* get() {
        static const Xcb xcb;
        return xcb.m_complete ? &xcb : nullptr;
    }

    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) getPropertyValue = nullptr;
    decltype(&xcb_get_property_value_length) getPropertyValueLength = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;

private:
    Xcb() {
        QLibrary library(QStringLiteral("xcb"), 1);
        m_complete = resolve(library, "xcb_intern_atom", internAtom) &&
                     resolve(library, "xcb_intern_atom_reply", internAtomReply) &&
                     resolve(library, "xcb_get_property", getProperty) &&
                     resolve(library, "xcb_get_property_reply", getPropertyReply) &&
                     resolve(library, "xcb_get_property_value", getPropertyValue) &&
                     resolve(library, "xcb_get_property_value_length", getPropertyValueLength) &&
                     resolve(library, "xcb_change_property", changeProperty) &&
                     resolve(library, "xcb_flush", flush);
    }

    template <typename Function>
    static bool resolve(QLibrary& library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }

    bool m_complete = false;
};

xcb_atom_t internAtom(const Xcb& xcb, xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb.internAtom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb.internAtomReply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Asks the window manager to leave the window off the taskbar and the pager.
// Before a window is mapped its client may set its states itself; Qt keeps
// the states it finds there when it adds its own (staying on top) just
// before mapping.
void addSkipStates(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const Xcb* xcb = x11 ? Xcb::get() : nullptr;
    // The offscreen platform offers the X11 interface without a connection.
    xcb_connection_t* connection = xcb ? x11->connection() : nullptr;
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t netWmState = internAtom(*xcb, connection, "_NET_WM_STATE");

    QList<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb->getProperty(connection, 0, id, netWmState, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb->getPropertyReply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* first = static_cast<const xcb_atom_t*>(xcb->getPropertyValue(reply));
            const int count = xcb->getPropertyValueLength(reply) / int(sizeof(xcb_atom_t));
            states = QList<xcb_atom_t>(first, first + count);
        }
        std::free(reply);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = internAtom(*xcb, connection, name);
        if (state != XCB_ATOM_NONE && !states.contains(state)) {
            states.append(state);
        }
    }
    xcb->changeProperty(connection, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.constData());
    xcb->flush(connection);
}

// The window manager drops a window's states when it is hidden, so they are
// set again each time, from the show event: Qt sends it before mapping.
class SkipStatesOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            addSkipStates(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

#endif

} // namespace

// A utility window ("tool" window) has no taskbar button on Windows and on
// most X11 desktops; window managers that still list it are asked outright
// through the window's states.
void keepOffTaskbar(QWidget* window) {
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
#ifdef TESSALY_X11_WINDOW_STATES
    window->installEventFilter(new SkipStatesOnShow(window));
#endif
}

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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tessaly Clock"), message,
                    QMessageBox::Ok);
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
                if (state != Qt::ApplicationActive) {
                    m_leftOnce = true;
                }
            });
}

bool QtActiveApplication::isActive() const {
    return !m_leftOnce || QGuiApplication::applicationState() == Qt::ApplicationActive;
}

QtTrayIcon::QtTrayIcon() : m_icon(new QSystemTrayIcon(appIcon(), this)), m_menu(new QMenu) {
    m_statusNotifier = trayHostedByStatusNotifier();
    m_icon->setToolTip(QStringLiteral("Tessaly Clock"));
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* open = m_menu->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("Open1"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    m_menu->setDefaultAction(open);
    QAction* exit = m_menu->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("Exit1"));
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
                    m_intents.mouse(m_statusNotifier ? TrayEvent::Activate : TrayEvent::Click);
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

void QtApplication::processEvents() {
    QCoreApplication::processEvents();
}

void QtApplication::quit() {
    QCoreApplication::quit();
}
