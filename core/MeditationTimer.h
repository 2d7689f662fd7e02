#pragma once

// The meditation timer: sitting between opening bells and a stretching
// bell, then walking between walking and closing chimes, once or in a loop.
// It moves on three events: the user's Start/Stop, the minute (second 0,
// only while it runs) and the end of every play of the bell player.

#include "core/BellPlayers.h"
#include "core/ClockHold.h"
#include "core/SittingLog.h"

#include <QtGlobal>
#include <functional>

// Where the timer stands. A step that rings sets the next phase only after
// the ring, so a failed ring leaves the phase as it was. Every bell end
// moves one phase on, except where a phase waits for the minute; so the
// phases also follow bell ends that are no part of a meditation (an hourly
// bell moves Idle to Armed), which is harmless because only a running timer
// acts on the minute.
enum class MeditationPhase {
    Idle,              // never started
    Armed,             // the first opening bell rings at the next minute
    FirstOpeningBell,  // its end rings the second
    SecondOpeningBell, // its end rings the third and starts the sitting
    Sitting,           // counts the minutes down, then the stretching bell
    Stretching,        // at the next minute the first walking chime
    WalkingChime,      // its end rings the second and starts the walking
    Walking,           // counts the minutes down, then the closing chime
    ClosingChime,      // its end rings the second, then loops or stops
    Stopped,           // by the user or at the end; later bell ends are counted
};

// What the timer shows.
class TimerDisplay {
public:
    virtual ~TimerDisplay() = default;
    // The Start/Stop button's caption.
    virtual void showRunning(bool running) = 0;
    virtual void showSittingLeft(int minutes) = 0;
    virtual void showWalkingLeft(int minutes) = 0;
};

class MeditationTimer {
public:
    // The bell rung for a bell of the timer.
    using RingBell = std::function<void(BellKind, Prelude, BellLength)>;

    // A step that rings goes on in `then`, after the ring.
    MeditationTimer(TimerDisplay& display, RingBell ring, Then then = runNow)
        : m_display(display), m_ring(std::move(ring)), m_then(std::move(then)) {}

    // The user's Start/Stop.
    void startStopPressed();
    // The program ends: a meditation under way is logged as stopped, once;
    // nothing is shown or rung, as nothing is left to show it.
    void programEnding();
    // Second 0 while the timer runs.
    void minutePassed();
    // The end of a play of the bell player, whatever it played. True when
    // the players are to be released at the next minute in the background.
    bool bellEnded();

    // The lengths, as the timer's controls read now.
    void setSittingMinutes(int minutes) { m_sitMinutes = minutes; }
    void setWalkingMinutes(int minutes) { m_walkMinutes = minutes; }
    void setLoop(bool loop) { m_loop = loop; }
    // Told of every meditation's start, minutes sat, rounds and end.
    void setObserver(SittingObserver* observer) { m_observer = observer; }
    // The interval bell: `stroke` at every `minutes()`-th minute of a
    // sitting but its last; 0 minutes, none. The stroke's end is no bell
    // end of the timer's, so the phases go on as without it.
    void setIntervalBell(std::function<int()> minutes, std::function<void()> stroke) {
        m_intervalMinutes = std::move(minutes);
        m_intervalStroke = std::move(stroke);
    }

    bool isRunning() const { return m_running; }
    // Whether the next minute rings one of the timer's bells.
    bool ringsAtNextMinute() const;
    MeditationPhase phase() const { return m_phase; }
    // The bell ends since the timer stopped, counting the one that ended a
    // meditation at its closing chime; 0 in every other phase.
    int laterBells() const { return m_laterBells; }
    int sittingLeft() const { return m_sitLeft; }
    int walkingLeft() const { return m_walkLeft; }

private:
    void start();
    void stop(SittingEnd end);
    void enter(MeditationPhase phase);
    void ring(BellKind bell, Prelude prelude, BellLength length) { m_ring(bell, prelude, length); }
    // Whether the sitting's `minute`-th minute, not its last, has an
    // interval bell.
    bool intervalBellAt(int minute) const;

    TimerDisplay& m_display;
    RingBell m_ring;
    Then m_then;
    MeditationPhase m_phase = MeditationPhase::Idle;
    int m_laterBells = 0;
    bool m_running = false;
    int m_sitLeft = 0;
    int m_walkLeft = 0;
    int m_sitMinutes = 0;
    int m_walkMinutes = 0;
    bool m_loop = false;
    SittingObserver* m_observer = nullptr;
    // From the first opening bell to the stop, over all rounds of a loop.
    bool m_meditating = false;
    std::function<int()> m_intervalMinutes;
    std::function<void()> m_intervalStroke;
    // The minutes of the sitting under way that have passed.
    int m_sitPassed = 0;
};
