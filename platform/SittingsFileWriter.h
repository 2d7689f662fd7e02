#pragma once

// The log of sittings on disk: sittings.csv in the user's data folder.

#include "core/SittingLog.h"

#include <QString>

class SittingsFileWriter : public SittingsFile {
public:
    // The file in QStandardPaths::AppDataLocation.
    SittingsFileWriter();
    explicit SittingsFileWriter(QString path) : m_path(std::move(path)) {}

    // Writes the whole file anew beside it and puts it in place, so that a
    // full disk or a crash leaves the earlier lines as they were. A failure
    // is told once on stderr; the line is lost and nothing is raised.
    void append(const QString& line) override;

    // The whole log, for the picture of the practice; empty when there is
    // none or it cannot be read.
    QString readAll() const;

    const QString& path() const { return m_path; }
    static QString defaultPath();

private:
    QString m_path;
    bool m_failureTold = false;
};
