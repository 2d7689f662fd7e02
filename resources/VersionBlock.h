#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The file version is carried inside the executable as a fixed record after
// a signature, so it can be read back from the file itself.
struct FileVersion {
    quint32 ms = 0; // major << 16 | minor
    quint32 ls = 0; // patch << 16 | build
};

// "%d.%d.%d.%d" of the four 16-bit halves, most significant first.
QString formatFileVersion(const FileVersion& version);

// The version record found in a file's contents, if any.
std::optional<FileVersion> findFileVersion(const QByteArray& contents);

// The version of the running executable, or the empty text without one.
QString GetFileVersionText();
QString fileVersionText(const QString& path);

// The signature that opens the record, for tests that build a fake one.
QByteArray versionBlockSignature();
