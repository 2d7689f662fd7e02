#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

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

// How long a lock whose owner does not answer is left to an instance that
// may just be starting (it takes the lock, then opens its channel) before it
// is taken over. A second start, which must leave within a second, spends
// no longer than this here.
constexpr int kTakeOverAfterMs = 200;
constexpr int kPollMs = 25;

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

SingleInstance::Role SingleInstance::claim() {
    if (m_lock && m_lock->isLocked()) {
        return Role::Only;
    }
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        m_failure = tr("no runtime folder (XDG_RUNTIME_DIR) to hold the "
                       "single-instance lock");
        return Role::Unguarded;
    }

    const QString lockPath = folder + QLatin1Char('/') + kLockName + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Staleness by age would let a second start steal the lock of a long
    // session; a dead owner is still detected through its pid.
    m_lock->setStaleLockTime(0);
    const QDeadlineTimer takeOver(kTakeOverAfterMs);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen(folder);
            return Role::Only;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_failure = tr("cannot create the single-instance lock %1: %2")
                            .arg(lockPath, m_lock->error() == QLockFile::PermissionError
                                               ? tr("permission denied")
                                               : tr("unknown error"));
            return Role::Unguarded;
        }
        // An instance that answers is running, whatever its lock file says.
        // The connection is the request to show itself.
        if (askToShow(folder, QDeadlineTimer(kPollMs), nullptr)) {
            m_asked = true;
            return Role::Second;
        }
        if (takeOver.hasExpired()) {
            break;
        }
        QThread::msleep(kPollMs);
    }

    // Nobody answers. Qt keeps a lock whose file it cannot read (empty,
    // garbled) or whose pid it cannot judge (another user's process), for
    // ever. But an owner holds the file's native lock for as long as it
    // lives, and the file cannot be removed then: what can be, no running
    // process holds.
    if (m_lock->removeStaleLockFile() && m_lock->tryLock(0)) {
        listen(folder);
        return Role::Only;
    }
    const QFileInfo lockFile(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    if (lockFile.exists() &&
        (!lockFile.isFile() || !m_lock->getLockInfo(&pid, &host, &application))) {
        // No process's lock, and in the way for good.
        m_failure = tr("cannot take over the single-instance lock %1").arg(lockPath);
        m_lock.reset();
        return Role::Unguarded;
    }
    // A running process holds it (or a start just took it over first).
    return Role::Second;
}

void SingleInstance::listen(const QString& folder) {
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
}

bool SingleInstance::askToShow(const QString& folder, QDeadlineTimer deadline, QString* why) {
    QLocalSocket socket;
    socket.connectToServer(channelPath(folder));
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        if (why) {
            const bool nobody = socket.error() == QLocalSocket::ServerNotFoundError ||
                                socket.error() == QLocalSocket::ConnectionRefusedError;
            *why = nobody ? tr("nothing answers at %1").arg(channelPath(folder))
                          : QStringLiteral("%1: %2").arg(channelPath(folder), socket.errorString());
        }
        return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(int(deadline.remainingTime()));
    }
    return true;
}

bool SingleInstance::activateRunningInstance() {
    if (m_asked) {
        return true;
    }
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        m_failure = tr("no runtime folder (XDG_RUNTIME_DIR) to reach it in");
        return false;
    }
    // A second start must never hang, whether or not anyone listens.
    return askToShow(folder, QDeadlineTimer(1000), &m_failure);
}
