#pragma once

#include "core/ShellPorts.h"
#include "core/TimePorts.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QtWallClock : public WallClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

// When the tick after `now` is due: just past the next whole second, so the
// tick decodes the second it belongs to.
QDateTime nextTickTime(const QDateTime& now);
qint64 nextTickMsecs(qint64 msecsSinceEpoch);

// What the aligned timer waits with: one wake-up at a time, a new start
// replacing the one pending. A wake-up that fell due while the thread was
// held fires as soon as the thread is free.
class WakeUp {
public:
    virtual ~WakeUp() = default;
    virtual void setHandler(std::function<void()> handler) = 0;
    virtual void start(qint64 ms) = 0;
};

// Qt's precise single-shot timer.
class QtWakeUp : public WakeUp {
public:
    QtWakeUp();
    void setHandler(std::function<void()> handler) override;
    void start(qint64 ms) override;

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

// A tick for every wall-clock second. A plain 1000 ms interval drifts and
// can fire twice within one second or skip one; this timer is re-armed at
// every tick for just after the next whole second. A tick that holds the
// thread past the next second (an error box) is followed by one tick as
// soon as it returns; the seconds it held are not made up.
class AlignedSecondTimer : public QObject, public SecondTimer {
    Q_OBJECT
public:
    // Waits with Qt's timer.
    explicit AlignedSecondTimer(const WallClock& clock, QObject* parent = nullptr);
    // Waits with `wakeUp`, which outlives the timer (virtual time in tests).
    AlignedSecondTimer(const WallClock& clock, WakeUp& wakeUp, QObject* parent = nullptr);
    ~AlignedSecondTimer() override;
    void start(std::function<void()> onTick) override;
    void tickOutOfTurn() override;

private:
    void fire();
    void tick(qint64 now);
    void arm(qint64 now);

    const WallClock& m_clock;
    std::unique_ptr<WakeUp> m_ownWakeUp;
    WakeUp* m_wakeUp;
    std::function<void()> m_onTick;
    qint64 m_lastSecond = -1;
    quint64 m_ticks = 0;
};

class QtEventQueue : public EventQueue {
public:
    void post(std::function<void()> handler) override;

private:
    QObject m_context;
};

class QtProcessEnvironment : public ProcessEnvironment {
public:
    QString executablePath() const override;
    bool setCurrentDirectory(const QString& path) override;
    bool isFile(const QString& path) const override;
};
