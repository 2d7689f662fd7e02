#include "platform/QtCoreOutside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {
// Far enough past the second that a timer firing a little early still
// decodes the new second, near enough that a bell starts on time.
constexpr int kTickOffsetMs = 3;
} // namespace

// Local seconds begin with the seconds since the epoch, so the timer needs
// no local time conversion, which would cost more than the tick itself.
qint64 nextTickMsecs(qint64 msecsSinceEpoch) {
    return (msecsSinceEpoch / 1000 + 1) * 1000 + kTickOffsetMs;
}

QDateTime nextTickTime(const QDateTime& now) {
    const qint64 ms = now.toMSecsSinceEpoch();
    return now.addMSecs(nextTickMsecs(ms) - ms);
}

QtWakeUp::QtWakeUp() {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_handler) {
            m_handler();
        }
    });
}

void QtWakeUp::setHandler(std::function<void()> handler) {
    m_handler = std::move(handler);
}

void QtWakeUp::start(qint64 ms) {
    m_timer.start(static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
}

AlignedSecondTimer::AlignedSecondTimer(const WallClock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_ownWakeUp(std::make_unique<QtWakeUp>()),
      m_wakeUp(m_ownWakeUp.get()) {
    m_wakeUp->setHandler([this] { fire(); });
}

AlignedSecondTimer::AlignedSecondTimer(const WallClock& clock, WakeUp& wakeUp, QObject* parent)
    : QObject(parent), m_clock(clock), m_wakeUp(&wakeUp) {
    m_wakeUp->setHandler([this] { fire(); });
}

AlignedSecondTimer::~AlignedSecondTimer() {
    m_wakeUp->setHandler({});
}

void AlignedSecondTimer::start(std::function<void()> onTick) {
    m_onTick = std::move(onTick);
    arm(m_clock.msecsSinceEpoch());
}

void AlignedSecondTimer::fire() {
    const qint64 now = m_clock.msecsSinceEpoch();
    // Armed before the tick runs: a tick that waits in a modal loop (the
    // error box) must not stop the ticks, and a tick that holds the thread
    // finds the next one overdue when it returns, which then runs at once.
    arm(now);
    // A timer that fired early would see the same second twice.
    if (now / 1000 == m_lastSecond) {
        return;
    }
    tick(now);
}

// Posted, so that it runs after the events queued before it. Its second
// may be one that already ticked (and was dropped by the clock's hold); the
// regular tick of the same second, should the hold end just before it, is
// then the one left out. A regular tick that comes first stands for it.
void AlignedSecondTimer::tickOutOfTurn() {
    QMetaObject::invokeMethod(
        this,
        [this, ticks = m_ticks] {
            if (m_ticks != ticks) {
                return;
            }
            const qint64 now = m_clock.msecsSinceEpoch();
            arm(now);
            tick(now);
        },
        Qt::QueuedConnection);
}

void AlignedSecondTimer::tick(qint64 now) {
    ++m_ticks;
    m_lastSecond = now / 1000;
    if (m_onTick) {
        m_onTick();
    }
}

void AlignedSecondTimer::arm(qint64 now) {
    m_wakeUp->start(nextTickMsecs(now) - now);
}

void QtEventQueue::post(std::function<void()> handler) {
    QMetaObject::invokeMethod(&m_context, std::move(handler), Qt::QueuedConnection);
}

QString QtProcessEnvironment::executablePath() const {
    return QCoreApplication::applicationFilePath();
}

bool QtProcessEnvironment::setCurrentDirectory(const QString& path) {
    return QDir::setCurrent(path);
}

bool QtProcessEnvironment::isFile(const QString& path) const {
    return QFileInfo(path).isFile();
}
