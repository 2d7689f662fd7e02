/*
 * Turns sitting records into comma-separated lines and back, reads a log's text into records, and
 * follows one meditation through the observer calls. meditationStarted resets the record and
 * stamps its start, the minute and round calls count into it, and meditationEnded appends its line
 * when a file is set.
 */
#include "core/SittingLog.h"

#include <QStringList>

namespace {

const QLatin1StringView kCompleted("completed");
const QLatin1StringView kStopped("stopped");
const QLatin1StringView kYes("yes");
const QLatin1StringView kNo("no");
constexpr int kColumns = 7;

// A count of minutes or rounds as a hand may have left it: digits only,
// and nothing a sitting could not last.
std::optional<int> count(QStringView text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 100000) {
        return std::nullopt;
    }
    return value;
}

} // namespace

namespace sittings {

QString headerLine() {
    return QStringLiteral("start,sitting,walking,loop,rounds,sat,end");
}

QString toLine(const SittingRecord& record) {
    // With its offset written out, so that the day it fell on reads the same
    // wherever and whenever the file is read.
    const QDateTime start = record.start.toOffsetFromUtc(record.start.offsetFromUtc());
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
        .arg(start.toString(Qt::ISODate))
        .arg(record.plannedSitting)
        .arg(record.plannedWalking)
        .arg(record.loop ? kYes : kNo)
        .arg(record.rounds)
        .arg(record.minutesSat)
        .arg(record.end == SittingEnd::Completed ? kCompleted : kStopped);
}

// Any field count but seven fails, so a line with an extra comma is skipped, not shifted; the
// words compare exactly, so "Yes" makes the line damaged.
std::optional<SittingRecord> fromLine(QStringView line) {
    const QList<QStringView> fields = line.trimmed().split(QLatin1Char(','));
    if (fields.size() != kColumns) {
        return std::nullopt;
    }
    SittingRecord record;
    record.start = QDateTime::fromString(fields[0].trimmed().toString(), Qt::ISODate);
    const auto sitting = count(fields[1]);
    const auto walking = count(fields[2]);
    const auto rounds = count(fields[4]);
    const auto sat = count(fields[5]);
    const QStringView loop = fields[3].trimmed();
    const QStringView end = fields[6].trimmed();
    if (!record.start.isValid() || !sitting || !walking || !rounds || !sat ||
        (loop != kYes && loop != kNo) || (end != kCompleted && end != kStopped)) {
        return std::nullopt;
    }
    record.plannedSitting = *sitting;
    record.plannedWalking = *walking;
    record.loop = loop == kYes;
    record.rounds = *rounds;
    record.minutesSat = *sat;
    record.end = end == kCompleted ? SittingEnd::Completed : SittingEnd::Stopped;
    return record;
}

ReadLog read(const QString& text) {
    ReadLog log;
    const QString header = headerLine();
    // Trimming drops the carriage return of CRLF line ends, and a header line is skipped wherever
    // it appears, not only first.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed == header) {
            continue;
        }
        if (const auto record = fromLine(trimmed)) {
            log.records.append(*record);
        } else {
            ++log.skippedLines;
        }
    }
    return log;
}

} // namespace sittings

void SittingLog::meditationStarted(int sittingMinutes, int walkingMinutes, bool loop) {
    // A fresh record clears the previous meditation's minutes and rounds, which would otherwise
    // add onto the new ones.
    m_record = SittingRecord{};
    m_record.start = m_now();
    m_record.plannedSitting = sittingMinutes;
    m_record.plannedWalking = walkingMinutes;
    m_record.loop = loop;
}

void SittingLog::meditationEnded(SittingEnd end) {
    // Without a file the meditation is ended but no line is written.
    m_record.end = end;
    if (m_file) {
        m_file->append(sittings::toLine(m_record));
    }
}
