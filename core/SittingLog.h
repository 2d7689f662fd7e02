#pragma once

// The log of sittings: one line for every meditation the timer ran, written
// when it ends or is stopped, to a plain comma-separated file the user may
// read, edit or delete. The core builds and reads the lines; the file is
// reached through SittingsFile only.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

enum class SittingEnd { Completed, Stopped };

struct SittingRecord {
    // When the first opening bell rang, local time with its offset from UTC.
    QDateTime start;
    int plannedSitting = 0; // minutes
    int plannedWalking = 0; // minutes
    bool loop = false;
    // Rounds whose sitting and walking both ended.
    int rounds = 0;
    // The minutes that passed in the sitting phase, over all rounds: counted,
    // not taken from the clock, so a clock change does not alter them.
    int minutesSat = 0;
    SittingEnd end = SittingEnd::Completed;

    bool operator==(const SittingRecord&) const = default;
};

namespace sittings {

// The file's first line, naming the columns for whoever opens it.
QString headerLine();
QString toLine(const SittingRecord& record);
// Nothing for a line that is no record (the header, a blank line, a line a
// hand or a full disk damaged).
std::optional<SittingRecord> fromLine(QStringView line);

struct ReadLog {
    QList<SittingRecord> records; // in the file's order
    int skippedLines = 0;         // damaged lines; neither blanks nor the header
};
ReadLog read(const QString& text);

} // namespace sittings

// Where the lines go. Never raises: a line that cannot be written is lost
// alone, the earlier ones stay, and the timer goes on.
class SittingsFile {
public:
    virtual ~SittingsFile() = default;
    virtual void append(const QString& line) = 0;
};

// Told of a meditation's course by the timer.
class SittingObserver {
public:
    virtual ~SittingObserver() = default;
    // The first opening bell rang, with the lengths as they were set then.
    virtual void meditationStarted(int sittingMinutes, int walkingMinutes, bool loop) = 0;
    virtual void minuteSat() = 0;
    virtual void roundEnded() = 0;
    virtual void meditationEnded(SittingEnd end) = 0;
};

// Follows the timer and writes one line per meditation.
class SittingLog : public SittingObserver {
public:
    // `now` gives the local time of the minute being handled.
    explicit SittingLog(std::function<QDateTime()> now) : m_now(std::move(now)) {}
    // No file: the meditations are followed but not written.
    void setFile(SittingsFile* file) { m_file = file; }

    void meditationStarted(int sittingMinutes, int walkingMinutes, bool loop) override;
    void minuteSat() override { ++m_record.minutesSat; }
    void roundEnded() override { ++m_record.rounds; }
    void meditationEnded(SittingEnd end) override;

private:
    std::function<QDateTime()> m_now;
    SittingsFile* m_file = nullptr;
    SittingRecord m_record;
};
