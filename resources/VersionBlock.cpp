#include "resources/VersionBlock.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

namespace {

// The record as it sits in the executable: a signature, then the version.
struct VersionRecord {
    char signature[16];
    quint32 fileVersionMS;
    quint32 fileVersionLS;
};

// Nothing in the program refers to the record; `used` makes the compiler
// emit it all the same, so it reaches the executable file, where
// GetFileVersionText finds it. The tests check the built program for it.
[[gnu::used]] const VersionRecord kVersionRecord = {
    {'T', 'E', 'S', 'S', 'A', 'L', 'Y', '-', 'V', 'E', 'R', 'S', 'I', 'O', 'N', '\1'},
    (quint32(TESSALY_VERSION_MAJOR) << 16) | quint32(TESSALY_VERSION_MINOR),
    (quint32(TESSALY_VERSION_PATCH) << 16) | quint32(TESSALY_VERSION_BUILD),
};

} // namespace

// Put together at run time, so the record is the only place in the file
// where the whole signature stands.
QByteArray versionBlockSignature() {
    QByteArray signature("TESSALY-VERSION");
    signature.append('\1');
    return signature;
}

QString formatFileVersion(const FileVersion& v) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(v.ms >> 16)
        .arg(v.ms & 0xFFFF)
        .arg(v.ls >> 16)
        .arg(v.ls & 0xFFFF);
}

std::optional<FileVersion> findFileVersion(const QByteArray& contents) {
    const qsizetype at = contents.indexOf(versionBlockSignature());
    if (at < 0 || at + qsizetype(sizeof(VersionRecord)) > contents.size()) {
        return std::nullopt;
    }
    VersionRecord record;
    std::memcpy(&record, contents.constData() + at, sizeof record);
    return FileVersion{record.fileVersionMS, record.fileVersionLS};
}

QString fileVersionText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const auto version = findFileVersion(file.readAll());
    return version ? formatFileVersion(*version) : QString();
}

QString GetFileVersionText() {
    return fileVersionText(QCoreApplication::applicationFilePath());
}
