#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QString kLockName = QStringLiteral("My_Unique_Application_Mutex_Name");
const QString kChannelName = QStringLiteral("My_Unique_App_Message_Name");

// The runtime folder is private to the user, so both the lock and the socket
// are out of other users' reach. Empty when Qt finds no usable folder.
QString runtimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString channelPath(const QString& folder) {
    return folder + QLatin1Char('/') + kChannelName;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    // Close the socket while we still hold the lock: closing removes the
    // socket file by its path, and once the lock is free that path may
    // already belong to the next instance.
    if (m_server) {
        m_server->close();
    }
    m_lock.reset();
}

bool SingleInstance::becomeOnlyInstance() {
    if (m_lock && m_lock->isLocked()) {
        return true;
    }
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        // Without a folder to lock in we cannot tell; starting a second
        // window is worse than not starting at all.
        return false;
    }

    m_lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + kLockName +
                                         QStringLiteral(".lock"));
    // Staleness by age would let a second start steal the lock of a long
    // session; a dead owner is still detected through its pid.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        // Held by a live process, or not creatable at all: either way the
        // caller should defer to whoever may be running.
        return false;
    }

    const QString path = channelPath(folder);
    // Holding the lock proves any socket file left behind belongs to a run
    // that ended without cleaning up.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            // The connection itself is the request; nothing is read from it.
            peer->disconnectFromServer();
            peer->deleteLater();
            emit activationRequested();
        }
    });
    if (!m_server->listen(path)) {
        // Still the only instance; later starts just cannot bring us forward.
        qWarning("SingleInstance: cannot listen on %ls: %ls", qUtf16Printable(path),
                 qUtf16Printable(m_server->errorString()));
    }
    return true;
}

void SingleInstance::activateRunningInstance() {
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        return;
    }
    // A second start must never hang, whether or not anyone listens.
    const QDeadlineTimer deadline(1000);
    QLocalSocket socket;
    socket.connectToServer(channelPath(folder));
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        return;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(int(deadline.remainingTime()));
    }
}
