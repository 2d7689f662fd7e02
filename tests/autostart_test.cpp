// The XDG autostart entry against real files, with XDG_CONFIG_HOME pointed
// at a fresh folder for every test.

#include "core/AppError.h"
#include "platform/Autostart.h"

#include "core/ProductIdentity.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using desktop_entry::parseExec;
using desktop_entry::quoteExecArgument;
using desktop_entry::readStringValue;
using desktop_entry::stringValue;

// The keys of the [Desktop Entry] group, values exactly as in the file.
std::map<QString, QString> readDesktopEntry(const QString& path, QStringList* groups = nullptr) {
    // Keys go into a map, so a key that appears twice keeps only its last value; duplicates can be
    // seen only in the raw bytes, which is why the write test counts "\nExec=" in entryBytes().
    std::map<QString, QString> keys;
    QFile file(path);
    // A missing or unreadable file gives an empty map, so the test fails on an empty value such as
    // keys["Exec"] rather than here.
    if (!file.open(QIODevice::ReadOnly)) {
        return keys;
    }
    QString group;
    // Lines are split on '\n' alone and nothing is unescaped or trimmed, so values are compared as
    // the exact file text; lines before the first group header are skipped because group is still
    // empty.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        // Any line starting with '[' counts as a header and is kept whole, brackets included,
        // which is why the comparison is against "[Desktop Entry]".
        if (line.startsWith(u'[')) {
            group = line;
            if (groups) {
                groups->append(group);
            }
        } else if (group == "[Desktop Entry]" && line.contains(u'=')) {
            // The split is at the first '=', so "Exec=a=b" gives key "Exec" and value "a=b";
            // blanks around '=' stay in the key or value.
            const qsizetype equals = line.indexOf(u'=');
            keys[line.left(equals)] = line.mid(equals + 1);
        }
    }
    return keys;
}

// What desktop-file-validate says of a desktop entry: nothing for a valid one.
QString validatorComplaints(const QString& path) {
    // A missing validator yields a message rather than an empty string, so the tests that expect
    // "" fail instead of passing unchecked.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) {
        return "desktop-file-validate is not installed (package desktop-file-utils)";
    }
    QProcess process;
    // Merged channels let warnings written to stderr reach the returned text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator, {path});
    if (!process.waitForFinished(30000)) {
        return "desktop-file-validate did not finish";
    }
    const QString output = QString::fromUtf8(process.readAll()).trimmed();
    // A zero exit still returns whatever was printed, so any hint the validator prints on a valid
    // file also fails the EXPECT against "".
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return output.isEmpty() ? QStringLiteral("desktop-file-validate failed") : output;
    }
    return output;
}

class AutostartTest : public ::testing::Test {
public:
    void SetUp() override {
        // A fatal failure in SetUp stops gtest from running the test body, so no test runs without
        // its own temporary folder.
        ASSERT_TRUE(m_root.isValid());
        // Both variables are saved because some tests replace HOME and unset XDG_CONFIG_HOME;
        // TearDown puts them back.
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        m_savedHome = qgetenv("HOME");
        // Not created: writing must make the folders it needs.
        setConfigHome(m_root.path() + "/config");
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        qputenv("HOME", m_savedHome);
    }

    // m_configHome is kept in step with the variable, so autostartFolder() and entryPath() point
    // where the entry is expected to land.
    void setConfigHome(const QString& path) {
        m_configHome = path;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    }
    QString root() const { return m_root.path(); }
    QString autostartFolder() const { return m_configHome + "/autostart"; }
    QString entryPath() const { return autostartFolder() + "/TessalyClock.desktop"; }

    QByteArray entryBytes() const {
        QFile file(entryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The entry is made before SetUp changes the environment, and a test changes it again
    // afterwards, so these tests rely on the entry reading the location on each call.
    std::unique_ptr<AutostartEntry> m_entry = makeAutostartEntry();

private:
    QTemporaryDir m_root;
    QString m_configHome;
    QByteArray m_savedConfigHome;
    QByteArray m_savedHome;
};

TEST_F(AutostartTest, WriteMakesAnEntryThatRunsThePathAndRemoveDeletesIt) {
    // The config folder was never created, so nothing exists yet.
    EXPECT_FALSE(m_entry->exists());

    m_entry->write("/usr/bin/tessaly-clock");
    EXPECT_TRUE(m_entry->exists());
    QStringList groups;
    auto keys = readDesktopEntry(entryPath(), &groups);
    EXPECT_EQ(groups, QStringList{"[Desktop Entry]"});
    // The header is the very first line: no blank line or comment comes before it, and so "\n"
    // comes before every key line.
    EXPECT_TRUE(entryBytes().startsWith("[Desktop Entry]\n"));
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Tessaly Clock");
    EXPECT_EQ(keys["Terminal"], "false");
    EXPECT_EQ(keys["X-GNOME-Autostart-enabled"], "true");
    EXPECT_EQ(parseExec(keys["Exec"]), QStringList{"/usr/bin/tessaly-clock"});
    // Sessions skip the entry once the program is gone.
    EXPECT_EQ(keys["TryExec"], "/usr/bin/tessaly-clock");
    // The icon by the theme's name, as the menu entry's; a line on what it is.
    EXPECT_EQ(keys["Icon"], QString::fromUtf8(product::kAppId));
    EXPECT_EQ(keys["Comment"], QString::fromUtf8(product::kSummary));
    EXPECT_EQ(validatorComplaints(entryPath()).toStdString(), "");

    // A second write replaces the entry rather than adding to it.
    m_entry->write("/opt/tessaly/tessaly-clock");
    keys = readDesktopEntry(entryPath());
    EXPECT_EQ(parseExec(keys["Exec"]), QStringList{"/opt/tessaly/tessaly-clock"});
    EXPECT_EQ(keys["TryExec"], "/opt/tessaly/tessaly-clock");
    // Exactly one of each line, since the map read above would hide a duplicate.
    EXPECT_EQ(entryBytes().count("\nExec="), 1);
    EXPECT_EQ(entryBytes().count("\nTryExec="), 1);

    m_entry->remove();
    EXPECT_FALSE(m_entry->exists());
    EXPECT_FALSE(QFile::exists(entryPath()));
    // Removing an entry that is already gone must not throw, and the entry still reads as absent.
    m_entry->remove();
    EXPECT_FALSE(m_entry->exists());
}

TEST_F(AutostartTest, WithoutXdgConfigHomeTheEntryIsInTheHomeConfigFolder) {
    const QString home = root() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    // With XDG_CONFIG_HOME unset, the entry is expected under $HOME/.config; TearDown restores
    // both variables.
    qunsetenv("XDG_CONFIG_HOME");

    m_entry->write("/usr/bin/tessaly-clock");
    EXPECT_TRUE(QFile::exists(home + "/.config/autostart/TessalyClock.desktop"));
    EXPECT_TRUE(m_entry->exists());
    m_entry->remove();
    EXPECT_FALSE(QFile::exists(home + "/.config/autostart/TessalyClock.desktop"));
}

struct ExecCase {
    const char* label;
    QString path;
    QString execValue;    // exactly as in the file
    QString tryExecValue; // the same path as a plain string value: no quoting, no %%
};

// Parameterised over the fixture, so each case writes into a fresh folder.
class ExecQuoting : public AutostartTest, public ::testing::WithParamInterface<ExecCase> {};

// The file text itself, so a quoting fault that the parser shares cannot hide.
TEST_P(ExecQuoting, WritesTheExactEscapes) {
    // The helpers are checked as well as the file, so both must agree on the same escapes.
    EXPECT_EQ(quoteExecArgument(GetParam().path), GetParam().execValue);
    EXPECT_EQ(stringValue(GetParam().path), GetParam().tryExecValue);
    m_entry->write(GetParam().path);
    auto keys = readDesktopEntry(entryPath());
    EXPECT_EQ(keys["Exec"], GetParam().execValue);
    EXPECT_EQ(keys["TryExec"], GetParam().tryExecValue);
}

// Worked example, "Backslash": "/a\b" is doubled to "\\" by the Exec quoting and doubled again as
// a string value, giving four backslashes in Exec, but only two in TryExec; "%" is doubled only in
// Exec, and a real tab becomes the two characters "\t" in both.
INSTANTIATE_TEST_SUITE_P(
    Characters, ExecQuoting,
    ::testing::Values(ExecCase{"Plain", "/usr/bin/clock", R"("/usr/bin/clock")", "/usr/bin/clock"},
                      ExecCase{"Blank", "/a b/clock", R"("/a b/clock")", "/a b/clock"},
                      ExecCase{"DoubleQuote", R"(/a"b)", R"("/a\\"b")", R"(/a"b)"},
                      ExecCase{"Dollar", "/a$b", R"("/a\\$b")", "/a$b"},
                      ExecCase{"Backquote", "/a`b", R"("/a\\`b")", "/a`b"},
                      ExecCase{"Backslash", R"(/a\b)", R"("/a\\\\b")", R"(/a\\b)"},
                      ExecCase{"Percent", "/a%b", R"("/a%%b")", "/a%b"},
                      ExecCase{"SingleQuoteAndOthers", "/a'b;c&d|e<f>g~h*i?j#k(l)",
                               R"x("/a'b;c&d|e<f>g~h*i?j#k(l)")x", "/a'b;c&d|e<f>g~h*i?j#k(l)"},
                      ExecCase{"Tab", "/a\tb", R"("/a\tb")", R"(/a\tb)"},
                      ExecCase{"LineBreak", "/a\nb", R"("/a\nb")", R"(/a\nb)"},
                      // Readers trim blanks around a value: outside quotes, they are escaped.
                      ExecCase{"TrailingBlank", "/a/clock ", R"("/a/clock ")", R"(/a/clock\s)"}),
    [](const ::testing::TestParamInfo<ExecCase>& info) { return std::string(info.param.label); });

struct PathCase {
    const char* label;
    QString path;
};

class ExecRoundTrip : public AutostartTest, public ::testing::WithParamInterface<PathCase> {};

// parseExec undoes both layers of escaping for Exec, while readStringValue undoes only the string
// layer for TryExec; both must give back the exact path.
TEST_P(ExecRoundTrip, TheWrittenFileRunsAndTriesExactlyThePath) {
    m_entry->write(GetParam().path);
    auto keys = readDesktopEntry(entryPath());
    const QString exec = keys["Exec"];
    EXPECT_EQ(parseExec(exec), QStringList{GetParam().path}) << exec.toStdString();
    EXPECT_EQ(readStringValue(keys["TryExec"]), GetParam().path) << keys["TryExec"].toStdString();
    EXPECT_EQ(validatorComplaints(entryPath()).toStdString(), "") << exec.toStdString();
}

// Each path mixes characters whose escapes interact; "EscapeLookalikes" holds literal backslash
// sequences that must not come back as a tab or a line break, and "BlanksAtTheEnds" checks the
// blanks that readers would trim.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecRoundTrip,
    ::testing::Values(PathCase{"Plain", "/usr/bin/tessaly-clock"},
                      PathCase{"Blanks", "/home/a b/Tessaly  Clock /tessaly-clock"},
                      PathCase{"DoubleQuotes", R"(/opt/"quoted" dir/clock)"},
                      PathCase{"DollarVariable", "/opt/$HOME/${USER}/clock"},
                      PathCase{"Backquotes", "/opt/`rm -rf ~`/clock"},
                      PathCase{"Backslashes", R"(/opt/back\slash\\double\/clock)"},
                      PathCase{"TrailingBackslash", R"(/opt/dir\)"},
                      PathCase{"Percents", "/opt/100%/%f %%u %/clock"},
                      PathCase{"EscapeLookalikes", R"(/opt/\s\n\t\"\$/clock)"},
                      PathCase{"ShellCharacters", "/opt/it's;a&b|c<d>e~f*g?h#i(j)/clock"},
                      PathCase{"NonAscii", QString::fromUtf8("/home/Zoë/Glocke – groß/clock")},
                      PathCase{"TabAndLineBreak", "/opt/a\tb\nc/clock"},
                      PathCase{"BlanksAtTheEnds", " /opt/dir /clock  "},
                      PathCase{"Everything",
                               QString::fromUtf8(R"(/h/a "b" $c `d` \e %f ' ü/clock)")}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.label); });

struct ParseCase {
    const char* label;
    QString execValue;
    QStringList arguments;
};

class ExecParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ExecParsing, SplitsAfterUndoingTheStringEscapes) {
    EXPECT_EQ(parseExec(GetParam().execValue), GetParam().arguments);
}

// String escapes are undone before splitting: "\\\\" becomes "\\", then the quoting turns that
// into one backslash. Both an empty line and an unclosed quote give an empty list.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExecParsing,
    ::testing::Values(ParseCase{"Arguments",
                                R"(clock --start  "two words" last)",
                                {"clock", "--start", "two words", "last"}},
                      ParseCase{"StringEscapesComeFirst", R"(a\sb "c\sd")", {"a", "b", "c d"}},
                      ParseCase{"FourBackslashesAreOne", R"("/a\\\\b")", {R"(/a\b)"}},
                      ParseCase{"EscapedDollar", R"("/a\\$b")", {"/a$b"}},
                      ParseCase{"DoublePercent", "clock 100%%", {"clock", "100%"}},
                      ParseCase{"EmptyQuotedArgument", R"(clock "")", {"clock", ""}},
                      ParseCase{"Empty", "", {}}, ParseCase{"UnclosedQuote", R"("/a b)", {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.label); });

// The ways a write can fail. Each prepares the folders and returns what must
// be in force while the write runs.
struct FailureCase {
    const char* label;
    // True for cases that rely on permissions, which the root user bypasses.
    bool needsPermissions; // root writes through read-only folders
    bool oldEntryExists;
    // prepare returns an owner that keeps the failure in force; its destruction undoes it.
    std::function<std::shared_ptr<void>(AutostartTest& test)> prepare;
    // QFile buffers up to 16 KB, so a full disk cuts a smaller entry short in
    // the flush and a larger one in the write itself.
    int pathLength = 4000;
};

class AutostartWriteFailure : public AutostartTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AutostartWriteFailure, ThrowsAndLeavesTheOldEntry) {
    // Root ignores folder permissions, so such a case would not fail and is skipped.
    if (GetParam().needsPermissions && geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root; the other cases cover the failure";
    }
    QByteArray old;
    // The old entry is written before prepare, so the failure acts on a folder and file that
    // already exist.
    if (GetParam().oldEntryExists) {
        m_entry->write("/usr/bin/old-clock");
        old = entryBytes();
    }
    // inForce lives until the end of the test, so the failure holds through the write and is
    // undone before TearDown and the removal of the temporary folder.
    const auto inForce = GetParam().prepare(*this);
    try {
        // The path goes into both Exec and TryExec, so the default length of 4000 gives roughly 8
        // KB of entry and 40000 gives roughly 80 KB, on either side of the 16 KB buffer described
        // above.
        m_entry->write("/opt/" + QString(GetParam().pathLength, u'x') + "/clock");
        FAIL() << "write did not report the failure";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Failed to set data for 'TessalyClock'");
    }
    // After a failed write, the old file must be byte for byte the same.
    if (GetParam().oldEntryExists) {
        EXPECT_EQ(entryBytes(), old);
    }
}

const auto kDiskFull = [](AutostartTest&) {
    // Converting shared_ptr<DiskFull> to shared_ptr<void> keeps DiskFull's own deleter, so its
    // destructor runs when inForce goes.
    return std::shared_ptr<void>(std::make_shared<DiskFull>(1024));
};

INSTANTIATE_TEST_SUITE_P(
    Ways, AutostartWriteFailure,
    ::testing::Values(FailureCase{"ConfigFolderUnderAFile", false, false,
                                  [](AutostartTest& test) {
                                      // Opening for writing creates an empty plain file, so no
                                      // folder can be made at "file/config".
                                      QFile file(test.root() + "/file");
                                      file.open(QIODevice::WriteOnly);
                                      test.setConfigHome(test.root() + "/file/config");
                                      return std::shared_ptr<void>();
                                  }},
                      FailureCase{"EntryIsAFolder", false, false,
                                  [](AutostartTest& test) {
                                      // A folder at the entry's own path cannot be opened as a
                                      // file for writing.
                                      QDir().mkpath(test.entryPath());
                                      return std::shared_ptr<void>();
                                  }},
                      FailureCase{"DiskFull", false, true, kDiskFull},
                      FailureCase{"DiskFullUnderAHugeEntry", false, true, kDiskFull, 40000},
                      FailureCase{"ReadOnlyFolder", true, true,
                                  [](AutostartTest& test) {
                                      // This case writes the old entry first, so the autostart
                                      // folder exists; read and search only means nothing can be
                                      // created in it.
                                      const QString folder = test.autostartFolder();
                                      QFile::setPermissions(folder,
                                                            QFile::ReadOwner | QFile::ExeOwner);
                                      // shared_ptr calls its deleter even on a null pointer, so
                                      // write permission is given back and the temporary folder
                                      // can be deleted.
                                      return std::shared_ptr<void>(nullptr, [folder](void*) {
                                          QFile::setPermissions(folder, QFile::ReadOwner |
                                                                            QFile::WriteOwner |
                                                                            QFile::ExeOwner);
                                      });
                                  }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        // The label becomes the case's name in the test output.
        return std::string(info.param.label);
    });

} // namespace
