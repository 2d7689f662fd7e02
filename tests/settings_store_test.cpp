// The settings store against real files: QSettings is pointed at a fresh
// folder for every test, so the tests neither see each other's files nor
// depend on the order they run in.

#include "core/AppError.h"
#include "platform/QtSettingsStore.h"

#include "support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

const QStringList kSixNames = {"Mode", "Bell", "Quarter", "TimesPerDay", "Time1", "Time2"};

std::map<QString, std::optional<QString>> asMap(const QList<StoredValue>& values) {
    std::map<QString, std::optional<QString>> map;
    for (const StoredValue& value : values) {
        map[value.name] = value.text;
    }
    return map;
}

// Longer than the limit DiskFull is used with, so writing it must fail.
const QString kLongText = QString(4000, u'x');
constexpr rlim_t kDiskFullBytes = 1024;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_root.path());
    }

    QString folder() const { return m_root.path() + "/Korvanel"; }
    QString confPath() const { return folder() + "/TessalyClock.conf"; }
    QString organisationConfPath() const { return m_root.path() + "/Korvanel.conf"; }

    void writeConf(const QByteArray& text) const {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile file(confPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QByteArray confBytes() const {
        QFile file(confPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A separate store each time, so values come from the file and not from
    // memory.
    std::map<QString, std::optional<QString>> readBack() {
        return asMap(m_backend.openStore()->readValues());
    }

    QTemporaryDir m_root;
    QtSettingsBackend m_backend{m_root.path() + "/Korvanel/TessalyClock.conf"};
};

TEST_F(SettingsStoreTest, ReadsNothingBeforeTheFirstWrite) {
    EXPECT_TRUE(m_backend.openStore()->readValues().isEmpty());
    EXPECT_FALSE(QFile::exists(confPath()));
}

// QSettings would also read the organisation-wide file: its values must
// neither pass for ours nor hide that ours are missing.
TEST_F(SettingsStoreTest, ReadsOnlyItsOwnFile) {
    QFile organisation(organisationConfPath());
    ASSERT_TRUE(organisation.open(QIODevice::WriteOnly));
    organisation.write("[General]\nMode=9\nExtra=1\n");
    organisation.close();
    writeConf("[General]\nBell=bell.wav\n");

    const auto values = readBack();
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(values.at("Bell"), QString("bell.wav"));
}

struct TextCase {
    const char* label;
    QString text;
};

class SettingsRoundTrip : public SettingsStoreTest,
                          public ::testing::WithParamInterface<TextCase> {};

TEST_P(SettingsRoundTrip, SixValuesReadBackAsWritten) {
    const QString text = GetParam().text;
    auto store = m_backend.openStore();
    for (const QString& name : kSixNames) {
        store->writeString(name, text);
    }
    store->commit();

    ASSERT_TRUE(QFile::exists(confPath()));
    const auto values = readBack();
    ASSERT_EQ(values.size(), size_t(kSixNames.size()));
    for (const QString& name : kSixNames) {
        ASSERT_TRUE(values.count(name)) << name.toStdString();
        EXPECT_EQ(values.at(name), std::optional<QString>(text)) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsRoundTrip,
    ::testing::Values(TextCase{"Plain", "7"}, TextCase{"Empty", ""},
                      TextCase{"EqualsSign", "a=b=c"}, TextCase{"CommaWithBlank", "a, b"},
                      TextCase{"CommaAlone", "1,2,3"}, TextCase{"TrailingComma", "a,"},
                      TextCase{"OuterBlanks", "  both sides  "},
                      TextCase{"WindowsPath", "C:\\Bells\\bell.wav"},
                      TextCase{"NonAscii", QString::fromUtf8("/home/Zoë/Glocke – groß.wav")},
                      TextCase{"Quotes", "\"quoted\" and 'single'"},
                      TextCase{"LeadingAt", "@Variant(not data)"},
                      TextCase{"SemicolonAndHash", "a;b #c"}, TextCase{"LineBreak", "one\ntwo"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, ReadsBackValuesWrittenInAnyOrderByName) {
    auto store = m_backend.openStore();
    store->writeString("Time2", "22:00");
    store->writeString("Mode", "2");
    store->writeString("Bell", "bell.wav");
    store->commit();

    const auto values = readBack();
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(values.at("Time2"), QString("22:00"));
    EXPECT_EQ(values.at("Mode"), QString("2"));
    EXPECT_EQ(values.at("Bell"), QString("bell.wav"));
}

// Among the untouched values, a number in @Variant form, which QSettings
// writes back as plain text, and a NaN, equal to nothing, not even itself:
// neither may make the check of the written file take a good write for a bad
// one.
TEST_F(SettingsStoreTest, AWriteKeepsTheValuesItDoesNotTouch) {
    writeConf("[General]\nMode=1\nVolume=7\nList=a, b\n"
              "Count=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
              "Ratio=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n"
              "\n[Window]\nLeft=10\n");
    auto store = m_backend.openStore();
    store->writeString("Mode", "2");
    EXPECT_NO_THROW(store->commit());

    // Only the top level is the store's; the group survives but is not read.
    const auto values = readBack();
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(values.at("Mode"), QString("2"));
    EXPECT_EQ(values.at("Volume"), QString("7"));
    EXPECT_EQ(values.at("List"), std::nullopt);
    const QByteArray file = confBytes();
    EXPECT_TRUE(file.contains("\nCount=5\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\nRatio=nan\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("[Window]\nLeft=10")) << file.toStdString();
}

struct StoredLineCase {
    const char* label;
    QByteArray line;
    std::optional<QString> text;
};

class SettingsStoredLine : public SettingsStoreTest,
                           public ::testing::WithParamInterface<StoredLineCase> {};

TEST_P(SettingsStoredLine, ReadsAsTextOnlyWhenQtDecodesAString) {
    writeConf("[General]\nMode=1\n" + GetParam().line + "\nTime1=07:00\n");
    const QList<StoredValue> values = m_backend.openStore()->readValues();

    const auto map = asMap(values);
    ASSERT_EQ(values.size(), 3) << "every value is listed, strings or not";
    ASSERT_TRUE(map.count("Bell"));
    EXPECT_EQ(map.at("Bell"), GetParam().text);
    EXPECT_EQ(map.at("Mode"), QString("1"));
    EXPECT_EQ(map.at("Time1"), QString("07:00"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsStoredLine,
    ::testing::Values(StoredLineCase{"UnquotedCommaList", "Bell=a, b", std::nullopt},
                      StoredLineCase{"UnquotedCommas", "Bell=a,b,c", std::nullopt},
                      StoredLineCase{"Rect", "Bell=@Rect(1 2 3 4)", std::nullopt},
                      StoredLineCase{"Size", "Bell=@Size(3 4)", std::nullopt},
                      StoredLineCase{"ByteArray", "Bell=@ByteArray(bell.wav)", std::nullopt},
                      StoredLineCase{"VariantInt", "Bell=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)",
                                     std::nullopt},
                      StoredLineCase{"Invalid", "Bell=@Invalid()", std::nullopt},
                      StoredLineCase{"QuotedCommaList", "Bell=\"a, b\"", QString("a, b")},
                      StoredLineCase{"Empty", "Bell=", QString("")},
                      StoredLineCase{"EscapedAt", "Bell=@@home", QString("@home")},
                      StoredLineCase{"Plain", "Bell=bell.wav", QString("bell.wav")}),
    [](const ::testing::TestParamInfo<StoredLineCase>& info) {
        return std::string(info.param.label);
    });

// A settings file of `size` bytes: the mode, then as many extra values,
// another version's, as fill it.
QByteArray settingsOfSize(qint64 size) {
    QByteArray text("[General]\nMode=1\n");
    text.reserve(size);
    for (int i = 0; size - text.size() > 64; ++i) {
        text += "Extra" + QByteArray::number(i).rightJustified(8, '0') +
                "=an extra value that another version keeps\n";
    }
    text += "Pad=" + QByteArray(size - text.size() - 5, 'x') + '\n';
    return text;
}

// Should a store open a pipe after all, this comes along after a while as a
// writer and leaves again, so that the read ends and the test fails rather
// than hang.
class PipeRescue {
public:
    explicit PipeRescue(const QString& path)
        : m_path(QFile::encodeName(path)), m_thread([this] { run(); }) {}
    ~PipeRescue() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_thread.join();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        std::chrono::milliseconds wait = std::chrono::seconds(3);
        while (!m_stopped.wait_for(lock, wait, [this] { return m_stop; })) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
            wait = std::chrono::milliseconds(100);
        }
    }

    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_thread;
};

// What is where the settings file belongs, as lstat sees it.
std::pair<mode_t, ino_t> kindOf(const QString& path) {
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) {
        return {0, 0};
    }
    return {entry.st_mode, entry.st_ino};
}

struct NotAFileCase {
    const char* label;
    // Makes the thing at the path; false when this machine does not let it.
    std::function<bool(const QString& path)> make;
};

class SettingsNotAFile : public SettingsStoreTest,
                         public ::testing::WithParamInterface<NotAFileCase> {};

// QSettings reads its file as soon as it is made, and waits on a pipe for a
// writer for ever; a write puts a file in the place of whatever was there.
// So what is no regular file is not opened, and it is left as it is.
TEST_P(SettingsNotAFile, IsNeitherReadNorReplaced) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    if (!GetParam().make(confPath())) {
        GTEST_SKIP() << "this machine does not let the test make it";
    }
    const auto before = kindOf(confPath());
    const QStringList listing = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
    {
        const PipeRescue rescue(confPath());
        auto store = m_backend.openStore();
        try {
            store->readValues();
            ADD_FAILURE() << "the store read it";
        } catch (const UnreadableStore& error) {
            EXPECT_EQ(error.message(), "Invalid data type for '" + confPath() + "'");
        }
        for (const QString& name : kSixNames) {
            store->writeString(name, name + "-value");
        }
        try {
            store->commit();
            ADD_FAILURE() << "the commit reported success";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), "Failed to set data for 'Mode'");
        }
    }
    EXPECT_EQ(kindOf(confPath()), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                       QDir::NoDotAndDotDot),
              listing);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsNotAFile,
    ::testing::Values(
        NotAFileCase{"Pipe",
                     [](const QString& path) {
                         return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                     }},
        NotAFileCase{"Folder", [](const QString& path) { return QDir().mkdir(path); }},
        NotAFileCase{"Socket",
                     [](const QString& path) {
                         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                         sockaddr_un address{};
                         address.sun_family = AF_UNIX;
                         const QByteArray name = QFile::encodeName(path);
                         if (fd < 0 || size_t(name.size()) >= sizeof(address.sun_path)) {
                             return false;
                         }
                         std::memcpy(address.sun_path, name.constData(), name.size());
                         const bool bound =
                             ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                         ::close(fd);
                         return bound;
                     }},
        // A twin of /dev/null, made where it harms nothing.
        NotAFileCase{"Device",
                     [](const QString& path) {
                         return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600,
                                        makedev(1, 3)) == 0;
                     }},
        NotAFileCase{"LinkToAPipe",
                     [](const QString& path) {
                         const QString pipe = path + ".pipe";
                         return ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 &&
                                QFile::link(pipe, path);
                     }}),
    [](const ::testing::TestParamInfo<NotAFileCase>& info) {
        return std::string(info.param.label);
    });

// A settings file of many megabytes holds no settings of ours, and reading
// it would keep the clock from starting for long: above the documented size
// it is refused at once, and left as it is. Up to it, it is read, and a
// write keeps every value it does not touch.
TEST_F(SettingsStoreTest, AFileAboveTheLargestSizeIsNeitherReadNorReplaced) {
    constexpr qint64 kLimit = QtSettingsBackend::kMaxFileBytes;
    EXPECT_EQ(kLimit, 1024 * 1024) << "the size README.md gives";
    for (const qint64 size : {kLimit + 1, qint64(100) * 1000 * 1000}) {
        SCOPED_TRACE(size);
        const QByteArray text = settingsOfSize(size);
        writeConf(text);
        QElapsedTimer timer;
        timer.start();
        auto store = m_backend.openStore();
        try {
            store->readValues();
            ADD_FAILURE() << "the store read it";
        } catch (const UnreadableStore& error) {
            EXPECT_EQ(error.message(),
                      "'" + confPath() + "' is too large to be read as settings (over 1024 KB)");
        }
        std::printf("a settings file of %lld bytes refused after %lld ms\n", size, timer.elapsed());
        store->writeString("Mode", "2");
        EXPECT_THROW(store->commit(), AppError);
        store.reset();
        EXPECT_TRUE(confBytes() == text) << "the file was changed";
    }
}

TEST_F(SettingsStoreTest, AFileUpToTheLargestSizeIsReadAndItsExtraValuesKept) {
    writeConf(settingsOfSize(QtSettingsBackend::kMaxFileBytes));
    QElapsedTimer timer;
    timer.start();
    auto store = m_backend.openStore();
    const auto values = asMap(store->readValues());
    const qint64 read = timer.restart();
    ASSERT_GT(values.size(), 10000u);
    EXPECT_EQ(values.at("Mode"), QString("1"));
    store->writeString("Mode", "2");
    EXPECT_NO_THROW(store->commit());
    std::printf("%zu values of a settings file of %lld bytes read in %lld ms, written in %lld ms\n",
                values.size(), QtSettingsBackend::kMaxFileBytes, read, timer.elapsed());

    const auto written = readBack();
    EXPECT_EQ(written.size(), values.size());
    EXPECT_EQ(written.at("Mode"), QString("2"));
    EXPECT_EQ(written.at("Extra00010000"), QString("an extra value that another version keeps"));
}

// The ways a write can fail to reach the file. Each prepares the folder and
// returns what must be in force while commit runs.
struct FailureCase {
    const char* label;
    bool needsPermissions; // root writes through read-only folders
    QByteArray oldFile;    // none when empty
    std::function<std::shared_ptr<void>(const QString& folder, const QString& confPath)> prepare;
};

class SettingsWriteFailure : public SettingsStoreTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SettingsWriteFailure, CommitNamesTheFirstValueAndLeavesTheOldFile) {
    if (GetParam().needsPermissions && geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root; the other cases cover the failure";
    }
    const QByteArray old = GetParam().oldFile;
    if (!old.isEmpty()) {
        writeConf(old);
    }
    auto store = m_backend.openStore();
    store->readValues();
    const auto inForce = GetParam().prepare(folder(), confPath());
    // Together larger than QFile's 16 KB buffer: a full disk then fails a
    // write call outright (see ADiskFillingUpWithinTheLastWriteIsReported).
    for (const QString& name : kSixNames) {
        store->writeString(name, kLongText);
    }
    try {
        store->commit();
        FAIL() << "commit did not report the failed write";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Failed to set data for 'Mode'");
    }
    if (!old.isEmpty()) {
        EXPECT_EQ(confBytes(), old);
    }
}

const auto kReadOnlyFolder = [](const QString& folder, const QString&) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return std::shared_ptr<void>(nullptr, [folder](void*) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
};

const auto kDiskFull = [](const QString&, const QString&) {
    return std::shared_ptr<void>(std::make_shared<DiskFull>(kDiskFullBytes));
};

const QByteArray kOldFile = "[General]\nBell=old.wav\nMode=1\n";
// QSettings keeps the first error it meets, so the format error met while
// reading this must not hide the write's failure.
const QByteArray kHandEditedFile = "[General]\nMode=1\nthis line has no equals sign\n";

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsWriteFailure,
    ::testing::Values(FailureCase{"FolderIsAFile",
                                  false,
                                  {},
                                  [](const QString& folder, const QString&) {
                                      QFile file(folder);
                                      file.open(QIODevice::WriteOnly);
                                      return std::shared_ptr<void>();
                                  }},
                      FailureCase{"FileIsAFolder",
                                  false,
                                  {},
                                  [](const QString&, const QString& confPath) {
                                      QDir().mkpath(confPath);
                                      return std::shared_ptr<void>();
                                  }},
                      FailureCase{"DiskFull", false, kOldFile, kDiskFull},
                      FailureCase{"DiskFullUnderAHandEditedFile", false, kHandEditedFile,
                                  kDiskFull},
                      FailureCase{"ReadOnlyFolderWithFile", true, kOldFile, kReadOnlyFolder},
                      FailureCase{"ReadOnlyFolderWithoutFile", true, {}, kReadOnlyFolder}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        return std::string(info.param.label);
    });

// Qt 6.4 takes a write cut short by a full disk for a whole one, and
// QSettings then puts the short file in place of the old one. The store reads
// the file back to report it; what QSettings holds stays whole, and the next
// commit that gets through writes all of it out again.
TEST_F(SettingsStoreTest, ADiskFillingUpWithinTheLastWriteIsReported) {
    writeConf("[General]\nBell=old.wav\nMode=1\nVolume=7\n");
    auto store = m_backend.openStore();
    store->readValues();
    {
        DiskFull full(kDiskFullBytes);
        store->writeString("Mode", kLongText);
        try {
            store->commit();
            FAIL() << "commit did not report the failed write";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), "Failed to set data for 'Mode'");
        }
    }

    store->commit();
    const auto values = readBack();
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(values.at("Bell"), QString("old.wav"));
    EXPECT_EQ(values.at("Mode"), kLongText);
    EXPECT_EQ(values.at("Volume"), QString("7"));
}

TEST_F(SettingsStoreTest, AFailedCommitKeepsItsValuesForTheNextOne) {
    auto store = m_backend.openStore();
    store->writeString("Quarter", "1");
    store->commit();

    {
        DiskFull full(kDiskFullBytes);
        store->writeString("Time1", kLongText);
        store->writeString("Time2", "21:00");
        EXPECT_THROW(store->commit(), AppError);
        // Still the first value since the last successful commit, not this
        // attempt's first.
        store->writeString("Mode", "2");
        try {
            store->commit();
            FAIL() << "commit did not report the failed write";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), "Failed to set data for 'Time1'");
        }
    }

    store->commit();
    const auto values = readBack();
    EXPECT_EQ(values.at("Quarter"), QString("1"));
    EXPECT_EQ(values.at("Time1"), kLongText);
    EXPECT_EQ(values.at("Time2"), QString("21:00"));
    EXPECT_EQ(values.at("Mode"), QString("2"));

    // After a success, the next failure names its own first value.
    DiskFull full(kDiskFullBytes);
    store->writeString("Bell", kLongText);
    try {
        store->commit();
        FAIL() << "commit did not report the failed write";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Failed to set data for 'Bell'");
    }
}

// QSettings keeps the first error it meets: the format error of a hand-edited
// line must not pass for a failure of the write that replaces the file.
TEST_F(SettingsStoreTest, AnUnparsableLineDoesNotFailAGoodWrite) {
    for (const bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst ? "read before writing" : "written without reading");
        writeConf(kHandEditedFile);
        auto store = m_backend.openStore();
        if (readFirst) {
            EXPECT_EQ(asMap(store->readValues()).at("Mode"), QString("1"));
        }
        store->writeString("Mode", "2");
        EXPECT_NO_THROW(store->commit());
        EXPECT_EQ(readBack().at("Mode"), QString("2"));
        EXPECT_FALSE(confBytes().contains("no equals sign"));
    }
}

// A file of random bytes (a damaged disk, a stray write) is read as whatever
// QSettings makes of it; writing over it is a good write, not a failure.
TEST_F(SettingsStoreTest, AFileOfRandomBytesDoesNotFailAGoodWrite) {
    std::mt19937 random(18);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        QByteArray noise(2048, '\0');
        for (char& byte : noise) {
            byte = static_cast<char>(random() & 0xff);
        }
        writeConf(noise);
        auto store = m_backend.openStore();
        store->readValues();
        for (const QString& name : kSixNames) {
            store->writeString(name, name + "-value");
        }
        EXPECT_NO_THROW(store->commit());
        const auto values = readBack();
        for (const QString& name : kSixNames) {
            ASSERT_TRUE(values.count(name)) << name.toStdString();
            EXPECT_EQ(values.at(name), std::optional<QString>(name + "-value"));
        }
    }
}

} // namespace
