#include "core/Schedule.h"

Scheduled scheduledAt(std::optional<Mode> mode, const QTime& time) {
    // The minute's work has no guard of its own: a second 0 that no tick
    // sees rings nothing, and nothing is made up later.
    if (time.second() != 0) {
        return Scheduled::Nothing;
    }
    const int minute = time.minute();
    switch (mode.value_or(Mode::Hourly)) {
    case Mode::Westminster:
        return minute % 15 == 0 ? Scheduled::Chime : Scheduled::Nothing;
    case Mode::Random:
        return Scheduled::RandomDraw;
    case Mode::Hourly:
    case Mode::Quarters:
        break;
    }
    if (minute == 0) {
        return Scheduled::HourBell;
    }
    if (minute % 15 == 0 && mode == Mode::Quarters) {
        return Scheduled::QuarterBell;
    }
    return Scheduled::Nothing;
}

#include "core/BellClock.h"

bool BellClock::scheduledBellRings(const QDateTime& at) const {
    const quiet::BellSettings& bells = m_settings.bells();
    return quiet::mayScheduledBellRing(bells.preferences.quiet, bells.pausedUntil, at);
}

// The strokes first, every second; at second 0 the release of the players,
// then the minute of a running meditation or else what the mode rings, when
// the quiet hours and the pause let it. A pause that has run out ends
// first and is saved after the second's work, so that a failing save does
// not silence the bell due at its end. What follows a waited play goes on
// at its end.
void BellClock::secondPassed(const QDateTime& now) {
    if (!m_hold.tickRuns()) {
        return;
    }
    const QTime time = now.time();
    m_hour = time.hour();
    m_minute = time.minute();

    const bool pauseEnded = quiet::pauseOver(m_settings.bells().pausedUntil, now);
    if (pauseEnded) {
        m_settings.setPausedUntil(QDateTime());
        if (m_pauseDisplay) {
            m_pauseDisplay->showPaused(QDateTime());
        }
    }
    if (m_chimes.secondPassed()) {
        m_releasePending = true;
    }
    if (time.second() == 0) {
        minutePassed(now);
    }
    m_hold.then([this, now, pauseEnded] {
        warmUpAhead(now);
        if (pauseEnded) {
            m_settings.saveBells();
        }
    });
}

void BellClock::minutePassed(const QDateTime& now) {
    const QTime time = now.time();
    if (m_releasePending && !m_activity.isActive()) {
        m_players.release();
        m_releasePending = false;
    }

    if (m_timer.isRunning()) {
        m_timer.minutePassed();
        return;
    }

    // Nothing that stays quiet is made up later; a quiet minute leaves the
    // release as it was.
    const Scheduled due = scheduledAt(m_mode, time);
    const bool rings = due != Scheduled::Nothing && scheduledBellRings(now);
    switch (due) {
    case Scheduled::Nothing:
        break;
    case Scheduled::HourBell:
    case Scheduled::QuarterBell:
        if (rings) {
            ring(due == Scheduled::HourBell ? BellKind::Main : BellKind::Quarter, Prelude::With,
                 BellLength::Full);
            m_hold.then([this] { m_releasePending = true; });
        }
        break;
    case Scheduled::Chime:
        if (rings) {
            m_chimes.chime(m_hour, m_minute);
        }
        break;
    case Scheduled::RandomDraw:
        // The counting and the draws go on through quiet time as if the bell
        // had rung, so that the bells a day stay as set.
        if (m_random.minutePassed(
                [this, rings] {
                    if (rings) {
                        ring(BellKind::Main, Prelude::With, BellLength::Full);
                    }
                },
                [this](std::function<void()> rest) { m_hold.then(std::move(rest)); }) &&
            rings) {
            m_hold.then([this] { m_releasePending = true; });
        }
        break;
    }
}

// Asked again every second of the warm-up's seconds, so that a timer started
// or a mode chosen meanwhile is warmed up for too, and a second that no
// tick sees is made up by the next.
void BellClock::warmUpAhead(const QDateTime& now) {
    const QTime time = now.time();
    if (time.second() < 60 - kWarmUpSeconds) {
        return;
    }
    const QDateTime next = now.addMSecs(qint64(60 - time.second()) * 1000 - time.msec());
    const qint64 minute = next.toMSecsSinceEpoch();
    if (minute == m_warmedUpFor || !ringsAt(next)) {
        return;
    }
    m_warmedUpFor = minute;
    m_sound.warmUp();
}

// As minutePassed() goes on.
bool BellClock::ringsAt(const QDateTime& minute) const {
    if (m_timer.isRunning()) {
        return m_timer.ringsAtNextMinute();
    }
    switch (scheduledAt(m_mode, minute.time())) {
    case Scheduled::Nothing:
        return false;
    case Scheduled::RandomDraw:
        return m_random.ringsAtNextMinute() && scheduledBellRings(minute);
    case Scheduled::HourBell:
    case Scheduled::QuarterBell:
    case Scheduled::Chime:
        return scheduledBellRings(minute);
    }
    return false;
}
