#pragma once

#include "core/ShellPorts.h"
#include "core/TimePorts.h"

#include <QObject>
#include <QTimer>

class QtWallClock : public WallClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

// When the tick after `now` is due: just past the next whole second, so the
// tick decodes the second it belongs to.
QDateTime nextTickTime(const QDateTime& now);
qint64 nextTickMsecs(qint64 msecsSinceEpoch);

// A tick for every wall-clock second. A plain 1000 ms interval drifts and
// can fire twice within one second or skip one; this timer is re-armed at
// every tick for just after the next whole second. A tick that holds the
// thread past the next second (an error box) is followed by one tick as
// soon as it returns; the seconds it held are not made up.
class AlignedSecondTimer : public QObject, public SecondTimer {
    Q_OBJECT
public:
    explicit AlignedSecondTimer(const WallClock& clock, QObject* parent = nullptr);
    void start(std::function<void()> onTick) override;
    void tickOutOfTurn() override;

private:
    void fire();
    void tick(qint64 now);
    void arm(qint64 now);

    const WallClock& m_clock;
    QTimer m_timer;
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
