#pragma once

#include "core/MeditationTimer.h"

// The number the trace prints for where the meditation timer stands: its
// phases numbered in order from 0 to 8, the stop 10, and one more for every
// bell end since the stop. The recorded traces hold these numbers.
int timerNumber(const MeditationTimer& timer);
