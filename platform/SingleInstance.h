#pragma once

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

    // True when this process is the only instance; it then listens for
    // activation requests until destroyed. A stale lock of a crashed run is
    // taken over.
    bool becomeOnlyInstance();
    // Why becomeOnlyInstance() failed when no other instance holds the lock
    // (no runtime folder, a lock that cannot be made); empty otherwise.
    const QString& failure() const { return m_failure; }
    // Asks the running instance to show itself; sends nothing else. False,
    // with failure() saying why, when the request could not be delivered.
    bool activateRunningInstance();

signals:
    void activationRequested();

private:
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    QString m_failure;
};
