/*
 * Turns a meditation timer's state into the one number the scenario trace prints: its phase's
 * number plus its count of later bells.
 */
#include "TimerNumber.h"

namespace {

int phaseNumber(MeditationPhase phase) {
    switch (phase) {
    case MeditationPhase::Idle:
        return 0;
    case MeditationPhase::Armed:
        return 1;
    case MeditationPhase::FirstOpeningBell:
        return 2;
    case MeditationPhase::SecondOpeningBell:
        return 3;
    case MeditationPhase::Sitting:
        return 4;
    case MeditationPhase::Stretching:
        return 5;
    case MeditationPhase::WalkingChime:
        return 6;
    case MeditationPhase::Walking:
        return 7;
    case MeditationPhase::ClosingChime:
        return 8;
    case MeditationPhase::Stopped:
        // The stop is 10, so no phase gives 9.
        return 10;
    }
    return -1;
}

} // namespace

int timerNumber(const MeditationTimer& timer) {
    // A stopped timer with two later bells gives 10 + 2 = 12.
    return phaseNumber(timer.phase()) + timer.laterBells();
}
