#include "support/TestSupport.h"
#include "support/VersionRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include <gtest/gtest.h>
#include <memory>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QCoreApplication>();

FileVersion version(quint16 major, quint16 minor, quint16 patch, quint16 build) {
    return {quint32(major) << 16 | minor, quint32(patch) << 16 | build};
}

// The record as the executable carries it: the signature, then the two
// 32-bit halves of the file version in the machine's order.
QByteArray record(const FileVersion& v) {
    QByteArray bytes = versionBlockSignature();
    char numbers[8];
    std::memcpy(numbers, &v.ms, 4);
    std::memcpy(numbers + 4, &v.ls, 4);
    return bytes + QByteArray(numbers, sizeof numbers);
}

QString expectedVersion() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(TESSALY_VERSION_MAJOR)
        .arg(TESSALY_VERSION_MINOR)
        .arg(TESSALY_VERSION_PATCH)
        .arg(TESSALY_VERSION_BUILD);
}

TEST(FileVersionText, FormatsTheFourHalvesMostSignificantFirst) {
    const struct {
        FileVersion version;
        const char* text;
    } cases[] = {
        {version(3, 2, 2, 5), "3.2.2.5"},
        {version(10, 0, 0, 12), "10.0.0.12"},
        {version(0, 0, 0, 0), "0.0.0.0"},
        {version(65535, 65535, 65535, 65535), "65535.65535.65535.65535"},
        // A half at its largest must not carry into its neighbour, nor be
        // read as negative.
        {version(1, 65535, 0, 32768), "1.65535.0.32768"},
        {version(32768, 1, 65535, 2), "32768.1.65535.2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFileVersion(c.version), QLatin1String(c.text)) << c.text;
    }
}

TEST(FileVersionText, FindsTheRecordAmongOtherBytes) {
    const QByteArray contents =
        QByteArray(1000, '\0') + "TESSALY" + record(version(10, 0, 0, 12)) + QByteArray(50, 'x');
    const auto found = findFileVersion(contents);
    ASSERT_TRUE(found);
    EXPECT_EQ(formatFileVersion(*found), QStringLiteral("10.0.0.12"));
}

TEST(FileVersionText, NoRecordGivesNothing) {
    const QByteArray signature = versionBlockSignature();
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray(4096, 'a'),
        // The signature without its closing byte.
        signature.left(signature.size() - 1) + QByteArray(16, '\0'),
        // A signature whose record is cut off by the end of the file.
        QByteArray(10, 'a') + record(version(1, 2, 3, 4)).chopped(1),
    };
    for (const QByteArray& contents : cases) {
        EXPECT_FALSE(findFileVersion(contents)) << contents.size() << " bytes";
    }
}

TEST(FileVersionText, ReadsTheBlockOfAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        QByteArray contents;
        const char* text;
    } cases[] = {
        {"with-block", QByteArray(300, '\x7f') + record(version(3, 2, 2, 5)) + QByteArray(9, '\0'),
         "3.2.2.5"},
        {"block-at-end", record(version(10, 0, 0, 12)), "10.0.0.12"},
        {"without-block", QByteArray(300, '\x7f'), ""},
        {"empty", QByteArray(), ""},
    };
    for (const auto& c : cases) {
        QFile file(dir.filePath(QLatin1String(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        EXPECT_EQ(fileVersionText(file.fileName()), QLatin1String(c.text)) << c.name;
    }
    EXPECT_EQ(fileVersionText(dir.filePath(QStringLiteral("missing"))), QString());
}

// The running executable carries the record: this test links it as the
// program does.
TEST(FileVersionText, RunningExecutableCarriesTheProjectVersion) {
    EXPECT_EQ(fileVersionText(QCoreApplication::applicationFilePath()), expectedVersion());
}

// The version has one home, resources/VERSION; the built program must carry
// exactly that.
TEST(FileVersionText, BuiltProgramCarriesTheVersionOfItsSource) {
    QFile source(QStringLiteral(TESSALY_SOURCE_DIR "/resources/VERSION"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString sourceVersion = QString::fromUtf8(source.readLine()).trimmed();
    EXPECT_EQ(sourceVersion, QStringLiteral("3.2.2.5"));
    EXPECT_EQ(expectedVersion(), sourceVersion);

    const QString program = QStringLiteral(TESSALY_BINARY_DIR "/tessaly-clock");
    ASSERT_TRUE(QFile::exists(program)) << "build the program first";
    EXPECT_EQ(fileVersionText(program), sourceVersion);
}

} // namespace
