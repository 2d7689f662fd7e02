#pragma once

// What the clock rings at a given second outside a meditation.

#include "core/Mode.h"

#include <QTime>
#include <optional>

enum class Scheduled {
    Nothing,
    HourBell,    // the main bell, with its prelude
    QuarterBell, // the quarter bell, with its prelude
    Chime,       // the Westminster quarter, struck hour after it on the hour
    RandomDraw,  // the random bell's minute: it may ring, then draws again
};

// Only second 0 rings. Without a mode the clock rings as Hourly does.
Scheduled scheduledAt(std::optional<Mode> mode, const QTime& time);
