#include "VersionRecord.h"

#include <QByteArrayView>
#include <QFile>
#include <QtEndian>

// Put together at run time, so that a test executable that links the record
// holds the whole signature in one place only: the record.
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
    const QByteArray signature = versionBlockSignature();
    const qsizetype at = contents.indexOf(signature);
    const qsizetype numbersAt = at + signature.size();
    if (at < 0 || numbersAt + 8 > contents.size()) {
        return std::nullopt;
    }
    // Read through a view of the numbers' own bytes: GCC's bounds check, under
    // the sanitizers, cannot see past the size test above to the data.
    const QByteArrayView numbers = QByteArrayView(contents).sliced(numbersAt, 8);
    FileVersion version;
    version.ms = qFromUnaligned<quint32>(numbers.data());
    version.ls = qFromUnaligned<quint32>(numbers.data() + 4);
    return version;
}

QString fileVersionText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const auto version = findFileVersion(file.readAll());
    return version ? formatFileVersion(*version) : QString();
}
