#pragma once

// What several test programs need: a Qt application for the whole run, a
// disk that fills up on demand, and the warnings a test's code gives.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <csignal>
#include <memory>
#include <sys/resource.h>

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

// A fixture that keeps the warnings given during each test, as the program
// would print them on stderr.
class KeepsWarnings : public ::testing::Test {
protected:
    void SetUp() override {
        warnings().clear();
        m_previous = qInstallMessageHandler(keep);
    }
    void TearDown() override { qInstallMessageHandler(m_previous); }

    static QStringList& warnings() {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) {
            warnings() << text;
        }
    }

    QtMessageHandler m_previous = nullptr;
};
