#include "core/BellClock.h"

#include "core/ProductIdentity.h"
#include "core/Schedule.h"
#include "core/SoundFiles.h"

#include <QCoreApplication>
#include <QTime>

namespace {

// What a notice of the timer's bell says: the part of the meditation that
// the group of bells rung from `phase` opens.
QString timerBellText(MeditationPhase phase) {
    switch (phase) {
    case MeditationPhase::Armed:
        return QCoreApplication::translate("BellClock", "Meditation: sitting");
    case MeditationPhase::Sitting:
        return QCoreApplication::translate("BellClock", "Meditation: stretching");
    case MeditationPhase::Stretching:
        return QCoreApplication::translate("BellClock", "Meditation: walking");
    default:
        break;
    }
    return QCoreApplication::translate("BellClock", "Meditation: end");
}

} // namespace

BellClock::BellClock(BellPlayers& players, SoundSystem& sound, TimerDisplay& timerDisplay,
                     ActiveApplication& activeApp)
    : m_players(players), m_sound(sound), m_activeApp(activeApp),
      m_timer(
          timerDisplay,
          [this](BellKind b, Prelude p, BellLength l) {
              // The phase is still the one the ring comes from; the bells
              // without a prelude follow the first of their group, whose
              // notice stands for them all.
              const MeditationPhase from = m_timer.phase();
              ring(b, p, l);
              if (p == Prelude::With) {
                  showVisualBell(RungBell::Timer, timerBellText(from));
              }
          },
          [this](std::function<void()> rest) { m_hold.then(std::move(rest)); }),
      m_chimes(players, m_hold) {
    m_timer.setObserver(&m_sittings);
    // The timer always rings: neither the quiet hours nor the pause are asked.
    m_timer.setIntervalBell(
        [this] { return m_settings.bells().preferences.intervalMinutes; },
        [this] { m_players.intervalStroke(QLatin1String(sounds::kQuarterTap)); });
    m_timer.setSittingMinutes(m_settings.number(Setting::SittingMinutes));
    m_timer.setWalkingMinutes(m_settings.number(Setting::WalkingMinutes));
    m_random.setTimesPerDay(m_settings.number(Setting::TimesPerDay));
    m_activeApp.setChangeHandler([this](bool active) { m_activity.stateChanged(active); });
    m_settings.setChangeHandler([this](Setting setting) { takeUp(setting); });
}

BellClock::~BellClock() {
    m_activeApp.setChangeHandler({});
    if (m_presence) {
        m_presence->setChanged({});
    }
}

void BellClock::setPresence(PresenceWatch* watch, PresenceDisplay* display) {
    if (m_presence) {
        m_presence->setChanged({});
    }
    m_presence = watch;
    m_presenceDisplay = display;
    if (m_presence) {
        m_presence->setChanged([this] { showPresence(); });
    }
}

void BellClock::showPresence() {
    const std::optional<PresenceCondition> condition =
        m_presence
            ? quietingCondition(m_presence->current(), m_settings.bells().preferences.presence)
            : std::nullopt;
    if (condition == m_presenceShown) {
        return;
    }
    m_presenceShown = condition;
    if (m_presenceDisplay) {
        m_presenceDisplay->showPresenceQuiet(condition);
    }
}

void BellClock::showVisualBell(RungBell bell, const QString& body) {
    if (!m_notifier) {
        return;
    }
    const bool doNotDisturb = m_presence && m_presence->current().doNotDisturb;
    if (!showsVisualBell(bell, m_settings.bells().preferences.visualBell, doNotDisturb)) {
        return;
    }
    m_notifier->show({QLatin1String(product::kDisplayName), body});
}

void BellClock::showBellAt(RungBell bell, int minute) {
    showVisualBell(bell, QCoreApplication::translate("BellClock", "Bell at %1")
                             .arg(QTime(m_hour, minute).toString(QStringLiteral("HH:mm"))));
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

// An answer that has not come by the bell's second, or an ask made for
// another second, counts as nothing holding: a source that does not answer
// must never silence the clock.
BellClock::Verdict BellClock::scheduledBellVerdict(const QDateTime& at) const {
    const quiet::BellSettings& bells = m_settings.bells();
    Verdict verdict;
    verdict.hours = quiet::scheduledBellVerdict(bells.preferences.quiet, bells.pausedUntil, at);
    if (verdict.hours == quiet::Verdict::Rings && m_presence &&
        m_presenceAskedFor == at.toMSecsSinceEpoch() - at.time().msec()) {
        verdict.presence = quietingCondition(m_presence->answered(), bells.preferences.presence);
    }
    return verdict;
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
        m_minuteNow = now;
        m_timer.minutePassed();
        return;
    }

    // Nothing that stays quiet is made up later; a quiet minute leaves the
    // release as it was.
    const Scheduled due = scheduledAt(m_mode, time);
    const Verdict verdict = due != Scheduled::Nothing ? scheduledBellVerdict(now) : Verdict{};
    const bool rings = due != Scheduled::Nothing && verdict.rings();
    const auto keptQuiet = [this, verdict] {
        if (verdict.presence && m_presenceDisplay) {
            m_presenceDisplay->bellKeptQuiet(*verdict.presence);
        }
    };
    switch (due) {
    case Scheduled::Nothing:
        break;
    case Scheduled::HourBell:
    case Scheduled::QuarterBell:
        if (rings) {
            ring(due == Scheduled::HourBell ? BellKind::Main : BellKind::Quarter, Prelude::With,
                 BellLength::Full);
            showBellAt(RungBell::Scheduled, m_minute);
            m_hold.then([this] { m_releasePending = true; });
        } else {
            keptQuiet();
        }
        break;
    case Scheduled::Chime:
        if (rings) {
            m_chimes.chime(m_hour, m_minute);
            showBellAt(RungBell::Scheduled, m_minute);
        } else {
            keptQuiet();
        }
        break;
    case Scheduled::RandomDraw:
        // The counting and the draws go on through quiet time as if the bell
        // had rung, so that the bells a day stay as set.
        if (m_random.minutePassed(
                [this, rings, keptQuiet] {
                    if (rings) {
                        ring(BellKind::Main, Prelude::With, BellLength::Full);
                        showBellAt(RungBell::Scheduled, m_minute);
                    } else {
                        keptQuiet();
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
    // Asked once for this bell, never for the timer's, which always rings,
    // unless its notice is to heed Do Not Disturb. ringsAt() above did not
    // count the presence: it had not been asked for this minute yet.
    if (m_presence && (!m_timer.isRunning() || m_settings.bells().preferences.visualBell)) {
        m_presenceAskedFor = minute;
        m_presence->refresh();
    }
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
        showBellAt(RungBell::Test, 0);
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
