// The log of sittings on disk: appended whole or not at all, earlier lines
// kept through every failure, and a failure told once without stopping the
// timer.

#include "core/MeditationTimer.h"
#include "platform/SittingsFileWriter.h"

#include "support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path) {
    // An unopenable file reads as empty, so a missing log, and a log path that is a folder, both
    // compare equal to an empty byte array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT here ends only this helper, not the calling test; a failed open or a short write still
// marks the test as failed.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The warnings said while it lives.
class Warnings : public MessageLog {
public:
    QStringList said() const { return messages(); }
};

// The header ends with a newline and the lines do not, so every expected file adds one newline
// after each line.
const QByteArray kHeader = "start,sitting,walking,loop,rounds,sat,end\n";
const QString kLine1 = "2026-03-01T06:00:00+01:00,20,0,no,1,20,completed";
const QString kLine2 = "2026-03-02T06:00:00+01:00,20,5,no,0,3,stopped";

class SittingsFileTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    // Neither folder above the log exists inside the fresh temporary root, so the first append has
    // to make both before it can write.
    QString path() const { return root.path() + "/data/Tessaly/sittings.csv"; }
};

TEST_F(SittingsFileTest, TheFirstLineMakesTheFolderAndTheHeader) {
    Warnings warnings;
    SittingsFileWriter writer(path());
    writer.append(kLine1);
    writer.append(kLine2);
    EXPECT_EQ(contents(path()), kHeader + kLine1.toUtf8() + '\n' + kLine2.toUtf8() + '\n');
    EXPECT_EQ(writer.readAll(), QString::fromUtf8(contents(path())));
    EXPECT_TRUE(warnings.said().isEmpty());
    // A log that was never written reads as an empty string, not as a header.
    EXPECT_EQ(SittingsFileWriter(root.path() + "/none.csv").readAll(), QString());
}

TEST_F(SittingsFileTest, AHandEditedLastLineKeepsItsOwnLine) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
    // The file ends without a newline, so the appended line is expected to start on a line of its
    // own.
    put(path(), kHeader + "# my first week");
    SittingsFileWriter writer(path());
    writer.append(kLine1);
    EXPECT_EQ(contents(path()), kHeader + "# my first week\n" + kLine1.toUtf8() + '\n');
}

TEST_F(SittingsFileTest, TheFileIsInTheUsersDataFolder) {
    EXPECT_EQ(SittingsFileWriter::defaultPath(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/sittings.csv");
    EXPECT_EQ(SittingsFileWriter().path(), SittingsFileWriter::defaultPath());
}

TEST_F(SittingsFileTest, AFailureKeepsTheEarlierLinesAndIsToldOnce) {
    const QByteArray earlier = kHeader + kLine1.toUtf8() + '\n';
    const struct {
        const char* name;
        // Makes the failure at the log's path.
        std::function<void(const QString& path)> make;
        bool fullDisk;
    } cases[] = {
        {"the folder cannot be made",
         [](const QString& p) { put(QFileInfo(QFileInfo(p).absolutePath()).absolutePath(), "x"); },
         false},
        {"the log is a folder", [](const QString& p) { QDir().mkpath(p); }, false},
        {"the disk is full",
         [&](const QString& p) {
             // The file already holds the header and one line, so the comparison after the appends
             // checks that this earlier line survives.
             QDir().mkpath(QFileInfo(p).absolutePath());
             put(p, earlier);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString p = dir.path() + "/data/Tessaly/sittings.csv";
        c.make(p);
        const QByteArray before = contents(p);
        Warnings warnings;
        SittingsFileWriter writer(p);
        {
            // It is scoped inside these braces so that the full disk is gone again before the file
            // is read back.
            std::optional<DiskFull> full;
            if (c.fullDisk) {
                // The limit is four bytes past the current contents, short of kLine2 and its
                // newline, so only a whole-or-nothing append leaves the file unchanged.
                full.emplace(earlier.size() + 4);
            }
            EXPECT_NO_THROW(writer.append(kLine2));
            // The second append fails too, yet only one warning is expected.
            EXPECT_NO_THROW(writer.append(kLine2));
        }
        EXPECT_EQ(contents(p), before);
        ASSERT_EQ(warnings.said().size(), 1) << warnings.said().join('\n').toStdString();
        EXPECT_TRUE(warnings.said()[0].startsWith("The log of sittings is not written"));
    }
}

class NoDisplay : public TimerDisplay {
public:
    void showRunning(bool) override {}
    void showSittingLeft(int) override {}
    void showWalkingLeft(int) override {}
};

TEST_F(SittingsFileTest, AnUnwritableFolderDoesNotStopTheTimer) {
    // A file named data blocks the log's folder before the timer starts, so each sitting it
    // records fails to be written.
    put(root.path() + "/data", "not a folder");
    Warnings warnings;
    SittingsFileWriter writer(path());
    SittingLog log([] { return QDateTime(QDate(2026, 3, 1), QTime(6, 0)); });
    log.setFile(&writer);
    NoDisplay display;
    int rings = 0;
    MeditationTimer timer(display, [&](BellKind, Prelude, BellLength) { ++rings; });
    timer.setObserver(&log);
    timer.setSittingMinutes(1);
    timer.setWalkingMinutes(0);
    for (int round = 0; round < 2; ++round) {
        timer.startStopPressed();
        timer.minutePassed();
        timer.bellEnded();
        timer.bellEnded();
        timer.minutePassed(); // the stretching bell
        timer.minutePassed(); // the walking chime, the end
        EXPECT_EQ(timer.phase(), MeditationPhase::Stopped);
    }
    // Three opening strikes, the stretching bell and the walking chime make five rings per round;
    // two rounds give ten, despite the failed writes.
    EXPECT_EQ(rings, 2 * 5);
    // Each of the two finished sittings fails to be written, but only one warning is said.
    EXPECT_EQ(warnings.said().size(), 1);
}

} // namespace
