#include "core/BellClock.h"

#include "core/SoundFiles.h"

BellClock::BellClock(BellPlayers& players, SoundSystem& sound, TimerDisplay& timerDisplay,
                     ActiveApplication& activeApp)
    : m_players(players), m_sound(sound), m_activeApp(activeApp),
      m_timer(
          timerDisplay, [this](BellKind b, Prelude p, BellLength l) { ring(b, p, l); },
          [this](std::function<void()> rest) { m_hold.then(std::move(rest)); }),
      m_chimes(players, m_hold) {
    m_timer.setSittingMinutes(m_settings.number(Setting::SittingMinutes));
    m_timer.setWalkingMinutes(m_settings.number(Setting::WalkingMinutes));
    m_random.setTimesPerDay(m_settings.number(Setting::TimesPerDay));
    m_activeApp.setChangeHandler([this](bool active) { m_activity.stateChanged(active); });
    m_settings.setChangeHandler([this](Setting setting) { takeUp(setting); });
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
    bool preludePlays = false;
    m_hold.start([this, &ring, &preludePlays] { return preludePlays = m_players.ring(ring); });
    // The bell follows the tap's end at once.
    if (preludePlays) {
        m_hold.then([this, ring] { m_players.ringBell(ring); });
    }
}

void BellClock::startStopPressed() {
    if (!m_hold.keep([this] { startStopPressed(); })) {
        m_timer.startStopPressed();
    }
}

void BellClock::loopChanged(bool loop) {
    if (!m_hold.keep([this, loop] { loopChanged(loop); })) {
        m_timer.setLoop(loop);
    }
}

void BellClock::testPressed() {
    if (!m_hold.keep([this] { testPressed(); })) {
        m_chimes.chime(m_hour, 0);
    }
}

void BellClock::tryPressed() {
    if (!m_hold.keep([this] { tryPressed(); })) {
        ring(BellKind::Main, Prelude::Without, BellLength::Full);
    }
}

void BellClock::windowClosed() {
    if (!m_hold.keep([this] { windowClosed(); })) {
        m_players.release();
    }
}

void BellClock::settingsLoaded() {
    if (m_settings.bells().pausedUntil.isValid() && m_pauseDisplay) {
        m_pauseDisplay->showPaused(m_settings.bells().pausedUntil);
    }
}

void BellClock::pause(quiet::PauseLength length, const QDateTime& now) {
    if (m_hold.keep([this, length, now] { pause(length, now); })) {
        return;
    }
    m_settings.setPausedUntil(quiet::pauseEndFor(length, now));
    if (m_pauseDisplay) {
        m_pauseDisplay->showPaused(m_settings.bells().pausedUntil);
    }
    m_settings.saveBells();
}

void BellClock::resume() {
    if (m_hold.keep([this] { resume(); })) {
        return;
    }
    m_settings.setPausedUntil(QDateTime());
    if (m_pauseDisplay) {
        m_pauseDisplay->showPaused(QDateTime());
    }
    m_settings.saveBells();
}

void BellClock::bellEnded() {
    if (m_hold.keepWhileHeld([this] { bellEnded(); })) {
        return;
    }
    if (m_timer.bellEnded()) {
        m_releasePending = true;
    }
}

void BellClock::previewPressed(BellKind bell, PreviewButton button) {
    if (m_hold.keep([this, bell, button] { previewPressed(bell, button); })) {
        return;
    }
    // Whatever file the pressed bar's player held.
    if (button == PreviewButton::Play) {
        ring(bell, Prelude::With, BellLength::Full);
    } else {
        m_players.stop();
    }
}

void BellClock::applyMode(std::optional<Mode> mode, bool byUser) {
    if (m_hold.keep([this, mode, byUser] { applyMode(mode, byUser); })) {
        return;
    }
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

void BellClock::applyModeAgain() {
    // The mode applied when this runs: a selection kept in a hold before it
    // is applied first.
    if (!m_hold.keep([this] { applyModeAgain(); })) {
        applyMode(m_mode, false);
    }
}

void BellClock::loadSettings(SettingsBackend& backend, SettingsDisplay& display,
                             const QDateTime& now,
                             const std::function<void(const std::function<void()>&)>& runStep) {
    m_settings.load(backend, display, now, [this, &runStep](Mode mode) {
        if (m_mode != mode) {
            runStep([this, mode] { applyMode(mode, true); });
        }
    });
}

void BellClock::settingChanged(Setting setting, const QString& text) {
    if (m_hold.keep([this, setting, text] { settingChanged(setting, text); })) {
        return;
    }
    m_settings.edit(setting, text);
}

void BellClock::takeUp(Setting setting) {
    switch (setting) {
    case Setting::TimesPerDay:
        m_random.setTimesPerDay(m_settings.number(setting));
        m_random.restart();
        break;
    case Setting::SittingMinutes:
        m_timer.setSittingMinutes(m_settings.number(setting));
        break;
    case Setting::WalkingMinutes:
        m_timer.setWalkingMinutes(m_settings.number(setting));
        break;
    default:
        break;
    }
}
