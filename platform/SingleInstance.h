#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QLocalServer;

// One instance per user: a lock file in the user's runtime folder and a
// local socket only the same user can reach, over which a second start asks
// the running instance to show itself.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // What a start is to be.
    enum class Role {
        // This process holds the lock, and listens for activation requests
        // until destroyed.
        Only,
        // No lock can be made here; failure() says why. The process runs
        // all the same: the guard is a convenience, the bells are the point.
        Unguarded,
        // Another instance holds the lock: activateRunningInstance(), then
        // leave.
        Second,
    };
    // A lock that no running process holds (left by a crash, emptied or
    // garbled by a power cut or a full disk, naming a process long gone) is
    // taken over after a short wait, in which an instance that is just
    // starting gets to answer on the channel.
    Role claim();
    // Why claim() found no lock to make; empty otherwise.
    const QString& failure() const { return m_failure; }
    // Asks the running instance to show itself; sends nothing else. False,
    // with failure() saying why, when the request could not be delivered.
    bool activateRunningInstance();

signals:
    void activationRequested();

private:
    void listen(const QString& folder);
    // Connects to a running instance's channel: the connection is the
    // request to show itself. False when nobody answers.
    // `why`, when given, is set to why not.
    bool askToShow(const QString& folder, QDeadlineTimer deadline, QString* why);

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    QString m_failure;
    // claim() reached the running instance, so it has been asked already.
    bool m_asked = false;
};
