// The single-instance guard across real processes: each case starts
// instance_probe (INSTANCE_PROBE) with a runtime folder and HOME of its own
// and reads what each start became from its output.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>

#include <QLocalServer>

#include <gtest/gtest.h>

#include "core/ProductIdentity.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWaitMs = 5000;
// A second start must hand over and leave within this time.
constexpr qint64 kSecondStartMs = 1000;

QString scratchRoot() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

int countLines(QProcess& process, const QByteArray& line) {
    const QByteArray output = process.peek(process.bytesAvailable());
    int count = 0;
    for (const QByteArray& each : output.split('\n')) {
        count += each == line ? 1 : 0;
    }
    return count;
}

// Names, sizes and times of everything under root, to show a start left no trace.
std::vector<std::string> snapshot(const QString& root) {
    std::vector<std::string> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        entries.push_back(QStringLiteral("%1 %2 %3")
                              .arg(info.filePath())
                              .arg(info.size())
                              .arg(info.lastModified().toMSecsSinceEpoch())
                              .toStdString());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Makes a folder immutable while it lives, where the file system and the
// user's rights allow: then not even root can create anything in it.
class Immutable {
public:
    explicit Immutable(const QString& folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_set = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~Immutable() {
        int flags = 0;
        if (m_set && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool isSet() const { return m_set; }

private:
    int m_fd;
    bool m_set = false;
};

struct Finished {
    bool finished = false;
    int exitCode = -1;
    qint64 elapsedMs = 0;
    std::string output;
};

class SingleInstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "single_instance_test";
            static char* argv[] = {name, nullptr};
            // Deliberately never deleted: destroying it after main() returns
            // would race Qt's own global teardown.
            new QCoreApplication(argc, argv);
        }
    }

    void SetUp() override {
        ASSERT_TRUE(m_runtime.isValid());
        ASSERT_TRUE(m_home.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_env.insert(QStringLiteral("HOME"), m_home.path());
    }

    void TearDown() override {
        for (const auto& process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kWaitMs);
            }
        }
    }

    QProcess& start(const QStringList& args = {}) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(m_env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(INSTANCE_PROBE), args);
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    // Waits until the process has printed `line` `count` times.
    static bool waitForLines(QProcess& process, const QByteArray& line, int count) {
        QElapsedTimer timer;
        timer.start();
        while (countLines(process, line) < count) {
            const qint64 left = kWaitMs - timer.elapsed();
            if (left <= 0 || !process.waitForReadyRead(int(left))) {
                return countLines(process, line) >= count;
            }
        }
        return true;
    }

    // Starts a probe and waits for it to end, as a second start would.
    Finished runToEnd() {
        QElapsedTimer timer;
        timer.start();
        QProcess& process = start();
        Finished run;
        run.finished = process.waitForFinished(kWaitMs);
        run.elapsedMs = timer.elapsed();
        run.exitCode = process.exitCode();
        run.output = process.readAllStandardOutput().toStdString();
        return run;
    }

    static void expectSecondary(const Finished& run) {
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.output, "secondary\n");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_LT(run.elapsedMs, kSecondStartMs);
    }

    QString lockPath() const {
        return m_runtime.filePath(QLatin1String(product::kAppId) +
                                  QStringLiteral(".instance.lock"));
    }
    QString socketPath() const {
        return m_runtime.filePath(QLatin1String(product::kAppId) + QStringLiteral(".activate"));
    }

    QTemporaryDir m_runtime{scratchRoot() + QStringLiteral("/runtime-XXXXXX")};
    QTemporaryDir m_home{scratchRoot() + QStringLiteral("/home-XXXXXX")};
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

TEST_F(SingleInstanceTest, LaterStartsActivateTheRunningInstanceAndLeave) {
    QProcess& primary = start({QStringLiteral("2")});
    ASSERT_TRUE(waitForLines(primary, "primary", 1));

    for (int activation = 1; activation <= 2; ++activation) {
        SCOPED_TRACE(activation);
        expectSecondary(runToEnd());
        EXPECT_TRUE(waitForLines(primary, "activated", activation));
    }

    // Exactly one activation per start: the probe leaves after its second.
    ASSERT_TRUE(primary.waitForFinished(kWaitMs));
    EXPECT_EQ(primary.exitCode(), 0);
    EXPECT_EQ(countLines(primary, "activated"), 2);
}

TEST_F(SingleInstanceTest, NormalExitFreesTheLockForTheNextStart) {
    QProcess& first = start({QStringLiteral("1")});
    ASSERT_TRUE(waitForLines(first, "primary", 1));
    expectSecondary(runToEnd());
    ASSERT_TRUE(first.waitForFinished(kWaitMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);

    EXPECT_FALSE(QFileInfo::exists(lockPath()));
    EXPECT_FALSE(QFileInfo::exists(socketPath()));

    QProcess& next = start();
    EXPECT_TRUE(waitForLines(next, "primary", 1));
}

TEST_F(SingleInstanceTest, CrashedInstanceDoesNotBlockTheNextStart) {
    QProcess& crashed = start();
    ASSERT_TRUE(waitForLines(crashed, "primary", 1));
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(kWaitMs));
    // The crash left both behind, so the next start really meets a stale lock
    // and a socket file nobody listens on.
    ASSERT_TRUE(QFileInfo::exists(lockPath()));
    ASSERT_TRUE(QFileInfo::exists(socketPath()));

    QProcess& next = start();
    ASSERT_TRUE(waitForLines(next, "primary", 1));
    // The takeover must include the channel, not just the lock.
    expectSecondary(runToEnd());
    EXPECT_TRUE(waitForLines(next, "activated", 1));
}

TEST_F(SingleInstanceTest, LongRunningInstanceKeepsItsLock) {
    QProcess& primary = start();
    ASSERT_TRUE(waitForLines(primary, "primary", 1));
    // A lock file is never touched after it is taken, so a session of hours
    // has an old one; age alone must not make it look abandoned.
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    lock.close();

    expectSecondary(runToEnd());
    EXPECT_TRUE(waitForLines(primary, "activated", 1));
}

TEST_F(SingleInstanceTest, SecondStartEndsQuicklyWhenNobodyListens) {
    {
        SCOPED_TRACE("lock held by a live process, no socket");
        QLockFile held(lockPath());
        ASSERT_TRUE(held.tryLock(0));
        expectSecondary(runToEnd());
    }
    {
        SCOPED_TRACE("lock held by a live process, socket left by a crash");
        QProcess& crashed = start();
        ASSERT_TRUE(waitForLines(crashed, "primary", 1));
        crashed.kill();
        ASSERT_TRUE(crashed.waitForFinished(kWaitMs));
        QLockFile held(lockPath());
        held.setStaleLockTime(0);
        ASSERT_TRUE(held.tryLock(0));
        ASSERT_TRUE(QFileInfo::exists(socketPath()));
        expectSecondary(runToEnd());
    }
}

// Names a widely copied template uses: another program built from it, holding
// them for the same user, must neither keep the clock from starting nor
// receive its activation.
TEST_F(SingleInstanceTest, AnotherProgramsGenericNamesDoNotInterfere) {
    QLockFile foreignLock(
        m_runtime.filePath(QStringLiteral("My_Unique_Application_Mutex_Name.lock")));
    ASSERT_TRUE(foreignLock.tryLock(0));
    QLocalServer foreignChannel;
    ASSERT_TRUE(
        foreignChannel.listen(m_runtime.filePath(QStringLiteral("My_Unique_App_Message_Name"))));

    QProcess& primary = start();
    ASSERT_TRUE(waitForLines(primary, "primary", 1));
    expectSecondary(runToEnd());
    EXPECT_TRUE(waitForLines(primary, "activated", 1));
    EXPECT_FALSE(foreignChannel.hasPendingConnections());
    EXPECT_FALSE(foreignChannel.waitForNewConnection(0));
}

TEST_F(SingleInstanceTest, ChannelIsPrivateToTheUser) {
    QProcess& primary = start();
    ASSERT_TRUE(waitForLines(primary, "primary", 1));

    EXPECT_TRUE(QFileInfo::exists(lockPath()));
    struct stat socketStat {};
    ASSERT_EQ(::stat(QFile::encodeName(socketPath()).constData(), &socketStat), 0);
    EXPECT_TRUE(S_ISSOCK(socketStat.st_mode));
    EXPECT_EQ(socketStat.st_mode & (S_IRWXG | S_IRWXO), 0u) << std::oct << socketStat.st_mode;
    EXPECT_EQ(socketStat.st_uid, ::geteuid());
}

TEST_F(SingleInstanceTest, SecondStartLeavesNoTrace) {
    QProcess& primary = start();
    ASSERT_TRUE(waitForLines(primary, "primary", 1));
    const auto runtimeBefore = snapshot(m_runtime.path());
    const auto homeBefore = snapshot(m_home.path());

    expectSecondary(runToEnd());
    ASSERT_TRUE(waitForLines(primary, "activated", 1));

    EXPECT_EQ(snapshot(m_runtime.path()), runtimeBefore);
    EXPECT_EQ(snapshot(m_home.path()), homeBefore);
}

// A lock that no running process holds is taken over whatever its file
// says, as a power cut, a full disk or a crash long ago can leave it; the
// instance that took it over is found by the next start.
TEST_F(SingleInstanceTest, ALockNoProcessHoldsIsTakenOverWhateverItsFileSays) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    const struct {
        const char* label;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"garbage", QByteArray("\0\xff\x13garbage\n\n\n", 13)},
        {"a pid that is gone", "999999999\ninstance_probe\n" + host + "\n"},
        // This test, alive, and named in the file, but holding nothing.
        {"the pid of another program", self + "\nsingle_instance_test\n" + host + "\n"},
        {"another machine's", "1\ninstance_probe\nanother-machine\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile lock(lockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(lock.write(c.content), c.content.size());
        lock.close();

        QProcess& primary = start();
        ASSERT_TRUE(waitForLines(primary, "primary", 1));
        expectSecondary(runToEnd());
        EXPECT_TRUE(waitForLines(primary, "activated", 1));
        primary.kill();
        ASSERT_TRUE(primary.waitForFinished(kWaitMs));
    }
}

// Where no lock can be made, the start says why on stderr, once, and runs
// all the same: the guard is a convenience, the bells are the point.
TEST_F(SingleInstanceTest, AStartThatCannotMakeItsLockSaysWhyAndRunsUnguarded) {
    // No runtime folder: none set, and none can be made, as Qt's fallback
    // folder goes under TMPDIR, and a file there stops even root.
    QProcessEnvironment noFolder = m_env;
    noFolder.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QFile notAFolder(m_home.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    noFolder.insert(QStringLiteral("TMPDIR"), notAFolder.fileName());

    // A runtime folder nothing can be written into. Permissions do not stop
    // root, and a folder Qt finds unfit it replaces by one of its own; an
    // immutable one it takes, and then cannot write to.
    QDir().mkpath(m_runtime.filePath(QStringLiteral("sealed")));
    const QString sealed = m_runtime.filePath(QStringLiteral("sealed"));
    QFile::setPermissions(sealed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Immutable seal(sealed);
    QProcessEnvironment sealedFolder = m_env;
    sealedFolder.insert(QStringLiteral("XDG_RUNTIME_DIR"), sealed);

    const struct {
        const char* label;
        const QProcessEnvironment* env;
        bool possible;
        const char* reason;
    } cases[] = {
        {"no runtime folder", &noFolder, true,
         "no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock"},
        {"a runtime folder that cannot be written", &sealedFolder, seal.isSet(),
         "cannot create the single-instance lock "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.possible) {
            std::printf("skipped: %s (no immutable folder on this machine)\n", c.label);
            continue;
        }
        QProcess process;
        process.setProcessEnvironment(*c.env);
        process.start(QStringLiteral(INSTANCE_PROBE));
        ASSERT_TRUE(process.waitForReadyRead(kWaitMs)) << "the start did not go on";
        EXPECT_EQ(process.readLine(), QByteArray("unguarded\n"));
        EXPECT_EQ(process.state(), QProcess::Running);
        process.kill();
        ASSERT_TRUE(process.waitForFinished(kWaitMs));
        const QByteArray errors = process.readAllStandardError();
        EXPECT_TRUE(
            errors.contains(QByteArray("runs without its single-instance guard: ") + c.reason))
            << errors.toStdString();
        EXPECT_EQ(errors.count("single-instance guard"), 1) << errors.toStdString();
    }
}

} // namespace
