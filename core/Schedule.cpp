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

// The strokes first, every second; at second 0 the release of the players,
// then the minute of a running meditation or else what the mode rings.
void BellClock::secondPassed(const QTime& time) {
    m_hour = time.hour();
    m_minute = time.minute();

    if (m_chimes.secondPassed()) {
        m_releasePending = true;
    }
    if (time.second() != 0) {
        return;
    }

    if (m_releasePending && !m_activity.isActive()) {
        m_players.release();
        m_releasePending = false;
    }

    if (m_timer.isRunning()) {
        m_timer.minutePassed();
        return;
    }

    switch (scheduledAt(m_mode, time)) {
    case Scheduled::Nothing:
        break;
    case Scheduled::HourBell:
        ring(BellKind::Main, Prelude::With, BellLength::Full);
        m_releasePending = true;
        break;
    case Scheduled::QuarterBell:
        ring(BellKind::Quarter, Prelude::With, BellLength::Full);
        m_releasePending = true;
        break;
    case Scheduled::Chime:
        m_chimes.chime(m_hour, m_minute);
        break;
    case Scheduled::RandomDraw:
        if (m_random.minutePassed(
                [this] { ring(BellKind::Main, Prelude::With, BellLength::Full); })) {
            m_releasePending = true;
        }
        break;
    }
}
