#pragma once

// Reads the version record an executable carries (resources/VersionBlock.cpp)
// out of its file, as a packager or a file manager would.

#include <QByteArray>
#include <QString>
#include <optional>

struct FileVersion {
    quint32 ms = 0; // major << 16 | minor
    quint32 ls = 0; // patch << 16 | build
};

// "%d.%d.%d.%d" of the four 16-bit halves, most significant first.
QString formatFileVersion(const FileVersion& version);

// The version record found in a file's contents, if any.
std::optional<FileVersion> findFileVersion(const QByteArray& contents);

// The version in the file at `path`, or the empty text without one.
QString fileVersionText(const QString& path);

// The signature that opens the record, for tests that build a fake one.
QByteArray versionBlockSignature();
