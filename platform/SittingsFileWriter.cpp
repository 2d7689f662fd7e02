/*
 * Keeps the log of sittings in one UTF-8 file. readAll hands back the whole file as text, or
 * nothing. append reads the old text, puts the header line first when the text is empty, adds the
 * new line, and writes the lot through a QSaveFile, so the file on disk changes only once the
 * whole write has gone through. Any failure ends up as one message, and only the first one per
 * writer is reported.
 */
#include "platform/SittingsFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Far beyond a lifetime of sittings; anything larger is not this log.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
} // namespace

SittingsFileWriter::SittingsFileWriter() : m_path(defaultPath()) {}

QString SittingsFileWriter::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/sittings.csv");
}

QString SittingsFileWriter::readAll() const {
    QFile file(m_path);
    // A missing path, a folder, a file over kMaxBytes or one that will not open all give the same
    // empty result.
    if (!QFileInfo(m_path).isFile() || file.size() > kMaxBytes || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

void SittingsFileWriter::append(const QString& line) {
    QString error;
    // Run as a lambda so that each failed step can return early and still reach the single report
    // below.
    [&] {
        const QFileInfo info(m_path);
        if (!QDir().mkpath(info.absolutePath())) {
            error = QStringLiteral("cannot make the folder %1").arg(info.absolutePath());
            return;
        }
        QByteArray text;
        // With no file yet, text stays empty and the header is written first.
        if (info.exists()) {
            QFile old(m_path);
            if (!info.isFile() || info.size() > kMaxBytes || !old.open(QIODevice::ReadOnly)) {
                error = QStringLiteral("cannot read %1").arg(m_path);
                return;
            }
            text = old.readAll();
        }
        // An existing but empty file is handled like a missing one and also gets the header.
        if (text.isEmpty()) {
            text = sittings::headerLine().toUtf8() + '\n';
        } else if (!text.endsWith('\n')) {
            // A hand-edited last line keeps its own line.
            text += '\n';
        }
        text += line.toUtf8() + '\n';
        QSaveFile file(m_path);
        // Unbuffered: a buffered write that the disk cuts short is not seen
        // by commit(), which would put the cut file in place.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            error = QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString());
        } else if (file.write(text) != text.size()) {
            error = QStringLiteral("cannot write %1: the write was cut short").arg(m_path);
            // Drops the half-written temporary file so that the old log stays in place.
            file.cancelWriting();
        } else if (!file.commit()) {
            error = QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString());
        }
    }();
    // Only the first failure of this writer is warned about; later failures pass in silence.
    if (!error.isEmpty() && !m_failureTold) {
        m_failureTold = true;
        qWarning("The log of sittings is not written; the timer goes on: %ls",
                 qUtf16Printable(error));
    }
}
