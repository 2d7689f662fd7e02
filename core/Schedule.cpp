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
