#pragma once

// What several test programs need: a Qt application for the whole run, a
// disk that fills up on demand, and the warnings a test's code gives.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/resource.h>

// AddressSanitizer keeps a heap of its own, out of mallinfo2's sight, and
// installs handlers of its own for the signals it reports.
constexpr bool kUnderAddressSanitizer =
#ifdef __SANITIZE_ADDRESS__
    true;
#else
    false;
#endif

// Creates the Qt application object of type App before the first test and
// destroys it after the last.
template <typename App> class QtTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_app = std::make_unique<App>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[5] = "test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<App> m_app;
};

template <typename App>::testing::Environment* addQtTestEnvironment() {
    return ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<App>);
}

// A file size limit makes every write past it fail as on a full disk, which
// also works for root, whom permissions don't stop.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

// Keeps the messages Qt gives while it lives, those `wanted` picks, from any
// thread (a sound thread warns too). With PassOn::Yes each message also goes
// where it went before, so that a test's log still shows it.
class MessageLog {
public:
    using Filter = bool (*)(QtMsgType type, const char* category);
    enum class PassOn { No, Yes };

    static bool anyWarning(QtMsgType type, const char*) { return type == QtWarningMsg; }
    static bool fromSvg(QtMsgType, const char* category) {
        return category && QByteArray(category).startsWith("qt.svg");
    }

    explicit MessageLog(Filter wanted = anyWarning, PassOn passOn = PassOn::No)
        : m_wanted(wanted), m_passOn(passOn == PassOn::Yes) {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageLog::handle);
    }
    ~MessageLog() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    QStringList messages() const {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    int count() const { return m_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        MessageLog* log = s_current;
        if (!log) {
            return;
        }
        if (log->m_wanted(type, context.category)) {
            std::lock_guard lock(log->m_mutex);
            log->m_messages << text;
            ++log->m_count;
        }
        if (log->m_passOn && log->m_previous) {
            log->m_previous(type, context, text);
        }
    }

    static inline std::atomic<MessageLog*> s_current = nullptr;
    Filter m_wanted;
    bool m_passOn;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_messages;
    std::atomic<int> m_count = 0;
};

// A fixture that keeps the warnings given during each test, as the program
// would print them on stderr.
class KeepsWarnings : public ::testing::Test {
protected:
    void SetUp() override { m_log.emplace(); }
    void TearDown() override { m_log.reset(); }

    QStringList warnings() const { return m_log ? m_log->messages() : QStringList(); }

private:
    std::optional<MessageLog> m_log;
};
