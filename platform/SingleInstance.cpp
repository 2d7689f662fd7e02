#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "core/ProductIdentity.h"

namespace {

// Both names belong to this program alone: they are derived from its own id,
// so that no other program can hold our lock or receive our activation.
const QString kLockName = QLatin1String(product::kAppId) + QStringLiteral(".instance");
const QString kChannelName = QLatin1String(product::kAppId) + QStringLiteral(".activate");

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
        m_failure = QStringLiteral("no runtime folder (XDG_RUNTIME_DIR) to hold the "
                                   "single-instance lock");
        return false;
    }

    const QString lockPath = folder + QLatin1Char('/') + kLockName + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Staleness by age would let a second start steal the lock of a long
    // session; a dead owner is still detected through its pid.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        // Held by a live process: the caller defers to it. A lock that
        // cannot be made at all is the caller's to report.
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_failure = QStringLiteral("cannot create the single-instance lock %1: %2")
                            .arg(lockPath, m_lock->error() == QLockFile::PermissionError
                                               ? QStringLiteral("permission denied")
                                               : QStringLiteral("unknown error"));
        }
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

bool SingleInstance::activateRunningInstance() {
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        m_failure = QStringLiteral("no runtime folder (XDG_RUNTIME_DIR) to reach it in");
        return false;
    }
    // A second start must never hang, whether or not anyone listens.
    const QDeadlineTimer deadline(1000);
    QLocalSocket socket;
    socket.connectToServer(channelPath(folder));
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        const bool nobody = socket.error() == QLocalSocket::ServerNotFoundError ||
                            socket.error() == QLocalSocket::ConnectionRefusedError;
        m_failure = nobody
                        ? QStringLiteral("nothing answers at %1").arg(channelPath(folder))
                        : QStringLiteral("%1: %2").arg(channelPath(folder), socket.errorString());
        return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(int(deadline.remainingTime()));
    }
    return true;
}
