#pragma once

// Westminster quarters from one recording cut at four places, and the hour
// struck one stroke every second tick after the full chime.

#include "core/BellPlayers.h"
#include "core/ClockHold.h"

class Chimes {
public:
    Chimes(BellPlayers& players, ClockHold& hold) : m_players(players), m_hold(hold) {}

    // The quarter of `minute` (0, 15, 30, 45) in the hour `hour` (0-23); on
    // the hour the whole chime, then, at its end, the hour's strokes follow.
    void chime(int hour, int minute);
    // A second passed. True when the last stroke has just been struck: the
    // players are then released at the next minute in the background.
    bool secondPassed();

    int strokesLeft() const { return m_strikeCount; }

private:
    BellPlayers& m_players;
    ClockHold& m_hold;
    // Counts down every second: a stroke at each even count.
    int m_strikeCount = 0;
};
