#include "QtCoreOutside.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Far enough past the second that a timer firing a little early still
// decodes the new second, near enough that a bell starts on time.
constexpr int kTickOffsetMs = 3;
} // namespace

QDateTime nextTickTime(const QDateTime& now) {
    const qint64 ms = now.toMSecsSinceEpoch();
    const qint64 nextSecond = (ms / 1000 + 1) * 1000;
    return now.addMSecs(nextSecond + kTickOffsetMs - ms);
}

AlignedSecondTimer::AlignedSecondTimer(const WallClock& clock, QObject* parent)
    : QObject(parent), m_clock(clock) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AlignedSecondTimer::fire);
}

void AlignedSecondTimer::start(std::function<void()> onTick) {
    m_onTick = std::move(onTick);
    arm();
}

void AlignedSecondTimer::fire() {
    const qint64 second = m_clock.now().toMSecsSinceEpoch() / 1000;
    // A timer that fired early would see the same second twice.
    if (second != m_lastSecond) {
        m_lastSecond = second;
        if (m_onTick) {
            m_onTick();
        }
    }
    arm();
}

void AlignedSecondTimer::arm() {
    const QDateTime now = m_clock.now();
    m_timer.start(static_cast<int>(std::max<qint64>(0, now.msecsTo(nextTickTime(now)))));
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
