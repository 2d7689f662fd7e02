// The program's command line, run as a real process (TESSALY_PROGRAM): what
// it prints, how it ends, and that it leaves the user's files and a running
// instance (instance_probe, INSTANCE_PROBE) alone.
#include "core/ProductIdentity.h"
#include "support/TestSupport.h"
#include "support/VersionRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Called once at static initialization for its effect; the pointer itself is never read, and
// [[maybe_unused]] keeps that from drawing a warning.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QCoreApplication>();

// Every wait on a child process uses this limit, so a program that hangs fails its test after ten
// seconds instead of blocking the whole suite.
constexpr int kWaitMs = 10000;

struct Finished {
    bool finished = false;
    // Stays -1 when the process did not end normally, so a crash or the kill in run() cannot pass
    // for a real exit code.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Collects every entry under root as a full path, hidden ones and those in subfolders included.
// Sorting makes two snapshots of the same tree compare equal whatever order the iterator walks it
// in.
std::vector<std::string> namesUnder(const QString& root) {
    std::vector<std::string> names;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        names.push_back(it.next().toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets its own temporary root, and the child's home and XDG folders are pointed into it.
// Anything the program writes then shows up in namesUnder, and the real user's folders are not
// used.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a valid temporary folder every path below would point nowhere, so the test stops
        // here.
        ASSERT_TRUE(m_root.isValid());
        for (const char* folder : {"home", "config", "data", "runtime"}) {
            ASSERT_TRUE(QDir(m_root.path()).mkpath(QLatin1String(folder)));
        }
        // The XDG base directory rules want the runtime folder open to its owner only. Qt warns on
        // standard error about a runtime folder with other permissions, which would break every
        // expectation of an empty err.
        QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Starting from the real environment keeps variables such as PATH; only the user's folders
        // and the services below are replaced.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("runtime")));
        // SDL's dummy driver means no run opens a real audio device.
        m_env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // "no-bus" is never created under the root, so the address names a socket that does not
        // exist and the child cannot reach the user's session bus.
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                     QStringLiteral("unix:path=") + m_root.filePath(QStringLiteral("no-bus")));
    }

    void TearDown() override {
        // A probe still running would outlive the test, so it is killed and waited for.
        if (m_probe.state() != QProcess::NotRunning) {
            m_probe.kill();
            m_probe.waitForFinished(kWaitMs);
        }
    }

    // No display of any kind: the X11 platform is asked for and cannot
    // connect, as on a console or over ssh without forwarding.
    void withoutDisplay() {
        m_env.remove(QStringLiteral("DISPLAY"));
        m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Naming xcb makes Qt use that platform only. With both display variables removed, the
        // connection must fail rather than another platform being picked.
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    // Runs the program once with the test's environment and collects how it ended. Both output
    // streams are read only after it ended or was killed, so they hold everything it wrote.
    Finished run(const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(QStringLiteral(TESSALY_PROGRAM), args);
        Finished result;
        result.finished = process.waitForFinished(kWaitMs);
        // A run still going after kWaitMs is killed and reported with finished false; the second
        // wait lets the kill take effect before the streams are read.
        if (!result.finished) {
            process.kill();
            process.waitForFinished(kWaitMs);
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    // An instance holding the program's lock and channel, which reports
    // every activation it receives.
    void startRunningInstance() {
        // Same environment as the runs, so the probe and the program under test use the same
        // runtime folder and bus address.
        m_probe.setProcessEnvironment(m_env);
        m_probe.start(QStringLiteral(INSTANCE_PROBE), QStringList());
        // A probe that prints nothing within kWaitMs fails the test here; its first line must
        // report it as the primary before any run starts.
        ASSERT_TRUE(m_probe.waitForReadyRead(kWaitMs));
        ASSERT_EQ(m_probe.readLine(), QByteArray("primary\n"));
    }

    // Compares the tree under the root with a snapshot taken before the run, then gives a running
    // probe 300 ms to report anything; whatever it printed becomes the failure message.
    void expectNothingTouched(const std::vector<std::string>& before) {
        EXPECT_EQ(namesUnder(m_root.path()), before) << "the run left files behind";
        if (m_probe.state() == QProcess::Running) {
            // The running instance is asked nothing.
            EXPECT_FALSE(m_probe.waitForReadyRead(300)) << m_probe.readAll().toStdString();
        }
    }

    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    QProcess m_probe;
};

// Builds the expected --version output: the display name, one space, the version read from the
// executable file, and a newline.
std::string versionLine() {
    // The About box shows the same version; the executable carries it too.
    return std::string(product::kDisplayName) + ' ' +
           fileVersionText(QStringLiteral(TESSALY_PROGRAM)).toStdString() + '\n';
}

TEST_F(CommandLineTest, HelpAndVersionAnswerWithoutADisplayAndTouchNothing) {
    // Ties three sources together: the version the executable carries must equal the product's
    // version constant, under the fixed display name.
    EXPECT_EQ(versionLine(), std::string("Tessaly Clock ") + product::kVersion + '\n');
    withoutDisplay();
    // The probe is started first, so every run below meets both a running instance and a missing
    // display, and must still answer and leave both alone.
    startRunningInstance();
    const auto before = namesUnder(m_root.path());
    const struct {
        QStringList args;
        std::string out;
    } cases[] = {
        {{QStringLiteral("--version")}, versionLine()},
        {{QStringLiteral("-v")}, versionLine()},
        {{QStringLiteral("--help")}, "Usage:"},
        {{QStringLiteral("-h")}, "Usage:"},
        // Qt's own options may come first.
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")},
         versionLine()},
    };
    // Each form must exit 0 with nothing on standard error; the tree and the probe are checked
    // after every run, not only at the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Finished r = run(c.args);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // "Usage:" marks the help cases rather than giving their whole text: the help must start
        // with "Usage: " and mention both long options.
        if (c.out == "Usage:") {
            EXPECT_EQ(r.out.rfind("Usage: ", 0), 0u) << r.out;
            EXPECT_NE(r.out.find("--version"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("--help"), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.out, c.out);
        }
        expectNothingTouched(before);
    }
}

TEST_F(CommandLineTest, ArgumentsItDoesNotTakeAreRefusedWithExitTwo) {
    // With the offscreen platform a display is available, so the run gets past it. The refusal
    // must still exit 2, print nothing on standard output and leave the probe unasked.
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    startRunningInstance();
    const auto before = namesUnder(m_root.path());
    const struct {
        QStringList args;
        std::string message;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'."},
        {{QStringLiteral("-x")}, "Unknown option 'x'."},
        {{QStringLiteral("somefile.wav")}, "Unexpected argument 'somefile.wav'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Finished r = run(c.args);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        // Two lines on standard error: the executable's name with the reason, then the hint to run
        // --help.
        EXPECT_EQ(r.err, std::string(product::kExecutableName) + ": " + c.message + "\nTry '" +
                             product::kExecutableName + " --help' for more information.\n");
        expectNothingTouched(before);
    }
}

// The desktop's language (LANGUAGE, as the desktop sets it) unless
// --language names another; English as written when English is asked for.
TEST_F(CommandLineTest, HelpAndErrorsSpeakTheLanguageChosen) {
    // No display can be reached here, so these answers come before any window is made.
    withoutDisplay();
    // The English help is taken first, with LANGUAGE as the real environment has it; later cases
    // that must stay English are compared with it byte for byte.
    const Finished english = run({QStringLiteral("--help")});
    ASSERT_TRUE(english.finished);
    ASSERT_NE(english.out.find("Shows this help and ends."), std::string::npos) << english.out;
    // The desktop value goes into LANGUAGE. --language, given separately or joined by '=', before
    // or after --help, overrides it, and a list whose first entry is English stays English.
    const struct {
        const char* desktop;
        QStringList args;
        const char* says; // empty: the English help, unchanged
        const char* err;
    } cases[] = {
        {"de:en", {"--help"}, "Zeigt diese Hilfe an und beendet sich.", ""},
        {"en", {"--language", "fr", "--help"}, "Affiche cette aide et quitte.", ""},
        {"en", {"--help", "--language=pt-BR"}, "Mostra esta ajuda e sai.", ""},
        {"de", {"--language", "en", "--help"}, "", ""},
        {"en_GB:de", {"--help"}, "", ""},
        {"en",
         {"--language", "xx", "--help"},
         "",
         "tessaly-clock: no translation for 'xx'; English is used.\n"},
    };
    for (const auto& c : cases) {
        // The parentheses make the space and the argument text a std::string first; c.desktop + '
        // ' on its own would be pointer arithmetic on the C string.
        SCOPED_TRACE(c.desktop + (' ' + c.args.join(QLatin1Char(' ')).toStdString()));
        // m_env carries over from one case to the next, so each case sets LANGUAGE anew.
        m_env.insert(QStringLiteral("LANGUAGE"), QLatin1String(c.desktop));
        const Finished r = run(c.args);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 0);
        // Only the unknown 'xx' writes to standard error, as a warning, and even that run exits
        // with 0.
        EXPECT_EQ(r.err, c.err);
        // says is never null, so its first character tells an empty string from a phrase.
        if (*c.says) {
            EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("--language"), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.out, english.out);
        }
    }
    // Errors found after the display is reached come in the language too.
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const Finished refused = run({QStringLiteral("stray.wav")});
    ASSERT_TRUE(refused.finished);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "tessaly-clock: Unerwartetes Argument „stray.wav“.\n"
                           "„tessaly-clock --help“ liefert weitere Informationen.\n");
}

TEST_F(CommandLineTest, NoDisplayIsOneClearLineAndAFailure) {
    withoutDisplay();
    startRunningInstance();
    const auto before = namesUnder(m_root.path());
    const Finished r = run({});
    ASSERT_TRUE(r.finished) << "the program hung";
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.exitCode, -1) << "the program crashed or aborted";
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(product::kExecutableName) + ": cannot connect to a display\n");
    expectNothingTouched(before);
}

} // namespace
