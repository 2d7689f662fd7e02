#include "core/BellClock.h"

#include "core/SoundFiles.h"

BellClock::BellClock(BellPlayers& players, SoundSystem& sound, TimerDisplay& timerDisplay,
                     ActiveApplication& activeApp)
    : m_players(players), m_sound(sound), m_activeApp(activeApp),
      m_timer(timerDisplay, [this](BellKind b, Prelude p, BellLength l) { ring(b, p, l); }),
      m_chimes(players) {
    m_timer.setSittingMinutes(m_settings.number(Setting::SittingMinutes));
    m_timer.setWalkingMinutes(m_settings.number(Setting::WalkingMinutes));
    m_random.setTimesPerDay(m_settings.number(Setting::TimesPerDay));
    m_activeApp.setChangeHandler([this](bool active) { m_activity.stateChanged(active); });
}

BellClock::~BellClock() {
    m_activeApp.setChangeHandler({});
}

void BellClock::ring(BellKind bell, Prelude prelude, BellLength length) {
    Ring ring;
    ring.prelude = prelude == Prelude::With;
    if (bell == BellKind::Main) {
        ring.tapFile = QLatin1String(sounds::kMainTap);
        ring.bellFile = m_settings.text(Setting::Bell);
        if (length == BellLength::Short) {
            ring.endMs = sounds::kShortMainBellMs;
        }
    } else {
        ring.tapFile = QLatin1String(sounds::kQuarterTap);
        ring.bellFile = m_settings.text(Setting::Quarter);
        if (length == BellLength::Short) {
            ring.endMs = sounds::kShortQuarterBellMs;
        }
    }
    m_players.ring(ring);
}

void BellClock::settingsLoaded() {
    if (m_settings.bells().pausedUntil.isValid() && m_pauseDisplay) {
        m_pauseDisplay->showPaused(m_settings.bells().pausedUntil);
    }
}

void BellClock::pause(quiet::PauseLength length, const QDateTime& now) {
    m_settings.setPausedUntil(quiet::pauseEndFor(length, now));
    if (m_pauseDisplay) {
        m_pauseDisplay->showPaused(m_settings.bells().pausedUntil);
    }
    m_settings.saveBells();
}

void BellClock::resume() {
    m_settings.setPausedUntil(QDateTime());
    if (m_pauseDisplay) {
        m_pauseDisplay->showPaused(QDateTime());
    }
    m_settings.saveBells();
}

void BellClock::bellEnded() {
    if (m_timer.bellEnded()) {
        m_releasePending = true;
    }
}

void BellClock::previewPressed(BellKind bell, PreviewButton button) {
    // Whatever file the pressed bar's player held.
    if (button == PreviewButton::Play) {
        ring(bell, Prelude::With, BellLength::Full);
    } else {
        m_players.stop();
    }
}

void BellClock::applyMode(std::optional<Mode> mode, bool byUser) {
    m_mode = mode;
    m_players.release();
    if (!mode) {
        return;
    }
    switch (*mode) {
    case Mode::Hourly:
    case Mode::Random:
        m_players.openBell(BellKind::Main, m_settings.text(Setting::Bell));
        break;
    case Mode::Quarters:
        m_players.openBell(BellKind::Main, m_settings.text(Setting::Bell));
        m_players.openBell(BellKind::Quarter, m_settings.text(Setting::Quarter));
        break;
    case Mode::Westminster:
        break;
    }
    m_settings.modeApplied(*mode, byUser);
}

void BellClock::settingChanged(Setting setting, const QString& text, int value) {
    m_settings.changed(setting, text, value);
    switch (setting) {
    case Setting::TimesPerDay:
        m_random.setTimesPerDay(value);
        m_random.restart();
        break;
    case Setting::SittingMinutes:
        m_timer.setSittingMinutes(value);
        break;
    case Setting::WalkingMinutes:
        m_timer.setWalkingMinutes(value);
        break;
    default:
        break;
    }
}
