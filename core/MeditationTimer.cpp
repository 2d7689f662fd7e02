/*
 * Drives a meditation through its phases on three events: the user's Start/Stop, minutePassed at
 * second 0, and bellEnded after every play of the bell player. A step that rings calls m_ring
 * first and sets the next phase inside m_then, so a failed ring leaves the phase as it was.
 * m_meditating runs from the first opening bell to a stop, across every round of a loop, so the
 * observer hears one start and one end for each meditation. ringsAtNextMinute repeats
 * minutePassed's choices without acting on them.
 */
#include "core/MeditationTimer.h"

#include <QString>

void MeditationTimer::startStopPressed() {
    if (m_running) {
        // A stop by the user is logged as Stopped; stop() also moves the phase to Stopped.
        stop(SittingEnd::Stopped);
    } else {
        start();
    }
}

void MeditationTimer::programEnding() {
    if (m_meditating && m_observer) {
        // Only the log is told; nothing is shown or rung.
        m_observer->meditationEnded(SittingEnd::Stopped);
    }
    m_meditating = false;
}

void MeditationTimer::start() {
    // Starting only arms the timer: the first opening bell waits for the next minute.
    enter(MeditationPhase::Armed);
    m_running = true;
    m_display.showRunning(true);
}

void MeditationTimer::stop(SittingEnd end) {
    if (m_meditating && m_observer) {
        m_observer->meditationEnded(end);
    }
    m_meditating = false;
    m_running = false;
    m_display.showRunning(false);
    // Entering Stopped resets m_laterBells to 0, so bell ends are counted from this stop on.
    enter(MeditationPhase::Stopped);
}

void MeditationTimer::enter(MeditationPhase phase) {
    m_phase = phase;
    // Every change of phase clears the count; only the Stopped phase raises it.
    m_laterBells = 0;
}

void MeditationTimer::minutePassed() {
    switch (m_phase) {
    case MeditationPhase::Armed:
        ring(BellKind::Main, Prelude::With, BellLength::Short); // opening bell 1
        m_then([this] {
            enter(MeditationPhase::FirstOpeningBell);
            // A loop without a walk comes back here: the same meditation.
            if (!m_meditating) {
                m_meditating = true;
                if (m_observer) {
                    m_observer->meditationStarted(m_sitMinutes, m_walkMinutes, m_loop);
                }
            }
        });
        break;
    case MeditationPhase::Sitting:
        // With 20 sitting minutes and a bell every 5, minutes 5, 10 and 15 get a stroke; at minute
        // 20 m_sitLeft reaches 0 and the stretching bell rings in its place.
        --m_sitLeft;
        ++m_sitPassed;
        m_display.showSittingLeft(m_sitLeft);
        if (m_observer) {
            m_observer->minuteSat();
        }
        if (m_sitLeft <= 0) {
            ring(BellKind::Main, Prelude::With, BellLength::Full); // the stretching bell
            m_then([this] { enter(MeditationPhase::Stretching); });
        } else if (intervalBellAt(m_sitPassed)) {
            m_intervalStroke();
        }
        break;
    case MeditationPhase::Stretching:
        // The walk's length is read before the ring, so the continuation sees 0 when there is no
        // walk.
        m_walkLeft = m_walkMinutes;
        ring(BellKind::Quarter, Prelude::With, BellLength::Short); // walking chime 1
        m_then([this] {
            enter(MeditationPhase::WalkingChime);
            // Without a walk the sitting is over at once.
            if (m_walkLeft == 0) {
                if (m_observer) {
                    m_observer->roundEnded();
                }
                if (m_loop) {
                    // Back to Armed, so the next minute rings an opening bell; m_meditating stays
                    // true, so no second start is logged.
                    enter(MeditationPhase::Armed);
                } else {
                    stop(SittingEnd::Completed);
                }
            }
        });
        break;
    case MeditationPhase::Walking:
        --m_walkLeft;
        m_display.showWalkingLeft(m_walkLeft);
        if (m_walkLeft <= 0) {
            ring(BellKind::Quarter, Prelude::With, BellLength::Short); // closing chime 1
            m_then([this] { enter(MeditationPhase::ClosingChime); });
        }
        break;
    default:
        break;
    }
}

// As minutePassed() goes on.
bool MeditationTimer::ringsAtNextMinute() const {
    if (!m_running) {
        return false;
    }
    switch (m_phase) {
    case MeditationPhase::Armed:
    case MeditationPhase::Stretching:
        return true;
    case MeditationPhase::Sitting:
        // m_sitLeft of 1 means this minute brings it to 0 and rings the stretching bell.
        return m_sitLeft <= 1 || intervalBellAt(m_sitPassed + 1);
    case MeditationPhase::Walking:
        return m_walkLeft <= 1;
    default:
        return false;
    }
}

bool MeditationTimer::intervalBellAt(int minute) const {
    // For minutes at or past the sitting's last (20 of 20), the stretching bell rings instead; a
    // count of 0 or less means no interval bell and also avoids a modulo by zero.
    if (!m_intervalStroke || !m_intervalMinutes || minute >= m_sitPassed + m_sitLeft) {
        return false;
    }
    const int every = m_intervalMinutes();
    return every > 0 && minute % every == 0;
}

bool MeditationTimer::bellEnded() {
    switch (m_phase) {
    case MeditationPhase::Idle:
    case MeditationPhase::Armed:
        // A bell that is none of the timer's: waiting for the minute.
        enter(MeditationPhase::Armed);
        return false;
    case MeditationPhase::FirstOpeningBell:
        ring(BellKind::Main, Prelude::Without, BellLength::Short); // opening bell 2
        enter(MeditationPhase::SecondOpeningBell);
        return false;
    case MeditationPhase::SecondOpeningBell:
        ring(BellKind::Main, Prelude::Without, BellLength::Full); // opening bell 3
        // Counts are set at the third bell, so the sitting's minutes start after it.
        m_sitLeft = m_sitMinutes;
        m_sitPassed = 0;
        enter(MeditationPhase::Sitting);
        return false;
    case MeditationPhase::Sitting:
    case MeditationPhase::Stretching:
    case MeditationPhase::Walking:
        // These wait for the minute.
        return false;
    case MeditationPhase::WalkingChime:
        ring(BellKind::Quarter, Prelude::Without, BellLength::Full); // walking chime 2
        enter(MeditationPhase::Walking);
        return false;
    case MeditationPhase::ClosingChime:
        ring(BellKind::Quarter, Prelude::Without, BellLength::Full); // closing chime 2
        // The closing chime stands for the first opening bell of the next
        // sitting: its end rings the second.
        if (m_observer) {
            m_observer->roundEnded();
        }
        if (m_loop) {
            // The next bell end rings the second opening bell at once, without waiting for a
            // minute in Armed.
            enter(MeditationPhase::FirstOpeningBell);
        } else {
            // stop() clears m_laterBells, so the count of 1 must be set after it.
            stop(SittingEnd::Completed);
            m_laterBells = 1; // the bell end that ends the meditation counts
        }
        // Only this case returns true.
        return true;
    case MeditationPhase::Stopped:
        ++m_laterBells;
        return false;
    }
    return false;
}
