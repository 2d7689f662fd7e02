"""Desktop cases for the quiet hours and the bells' volume: a returning
user's settings file with the new values, the built program, the recorded
sound server.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there, so that each case reads as the others do."""

import array
import math
import os
import time

from desktop_session import (RATE, Session, check, log, stays_absent, wait_for,
                             write_settings)

# How long after the prelude's expected end the silence is watched: the
# prelude and the bell's strike would have sounded well within it.
QUIET_WATCH_SECONDS = 3.0
# The window measured for a bell's peak: from just before the hour until the
# bell's strike and a little of its body have sounded.
PEAK_BEFORE = 0.3
PEAK_AFTER = 1.5
VOLUME_DB = -6.02
VOLUME_TOLERANCE_DB = 1.0
# The return code ctest counts as skipped.
SKIPPED = 77

h = None  # the harness module, desktop_cases


def register(harness):
    global h
    h = harness
    harness.case("quiet_hours")(quiet_hours)
    harness.case("bell_volume")(bell_volume)


def quiet_hours(context):
    """Quiet from 09:30 until 10:30: the hour at 10:00 plays nothing at all,
    neither the prelude nor the bell, and the program runs on."""
    with Session("quiet_hours", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        write_settings(profile, h.returning_user({
            "Mode": "Hourly", "QuietEnabled": "1", "QuietFrom": "09:30", "QuietTo": "10:30"}))
        program, hour, since, _ = h.start_before(
            session, program_path, profile, h.utc("2026-12-16 10:00:00"), lead=h.START_LEAD)
        program.wait_tray_icon()
        wait_for(lambda: time.time() >= hour, hour - time.time() + 5, "the hour")
        watch = hour + h.PRELUDE_SECONDS + QUIET_WATCH_SECONDS - time.time()
        stays_absent(lambda: [s for s in session.recorder.sounds() if s.start >= since],
                     watch, "a sound was played in the quiet hours")
        # The recording must have reached past the watched time to count.
        wait_for(lambda: session.recorder.time_of(session.recorder.frames()) >= hour + watch,
                 5, "the recording to pass the watched time")
        program.check_running()


def peak_between(recorder, start, end):
    """The largest sample the server played between two wall-clock times."""
    wait_for(lambda: recorder.time_of(recorder.frames()) >= end, end - time.time() + 5,
             "the recording to reach the end of the measured window")
    origin = recorder.time_of(0)
    first = max(0, int((start - origin) * RATE))
    last = int((end - origin) * RATE)
    with recorder.lock:
        chunk = bytes(recorder.data[first * 2:last * 2])
    samples = array.array("h")
    samples.frombytes(chunk)
    return max((abs(s) for s in samples), default=0)


def hour_bell_peak(session, program_path, profile, values, target, what):
    """Starts the program before `target` with the settings `values`, returns
    the peak of what it rang at the hour and ends it again (one instance at
    a time)."""
    write_settings(profile, h.returning_user(values))
    program, hour, _since, _ = h.start_before(session, program_path, profile, target,
                                              lead=h.START_LEAD)
    peak = peak_between(session.recorder, hour - PEAK_BEFORE,
                        hour + h.PRELUDE_SECONDS + PEAK_AFTER)
    program.check_running()
    session.stop(program.proc)
    log(f"{what}: peak {peak} ({20 * math.log10(max(peak, 1) / 32767):.2f} dBFS)")
    check(peak > 0, f"{what}: nothing was recorded at the hour")
    return peak


def sound_layer_has_volume(context):
    """Whether this build's sound layer scales its samples: the volume reaches
    the sound server only through SdlSoundSystem::setVolume."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform",
                          "SdlSound.h")
    try:
        with open(header) as source:
            return "setVolume" in source.read()
    except OSError:
        return True


def bell_volume(context):
    """The same hour at full volume and with Volume=50: the second run's bell
    peaks 6 dB (within 1 dB) below the first."""
    if not sound_layer_has_volume(context):
        log("SKIPPED: this build's sound layer applies no volume (no SdlSoundSystem::setVolume)")
        raise SystemExit(SKIPPED)
    with Session("bell_volume", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        full = hour_bell_peak(session, program_path, profile, {"Mode": "Hourly"},
                              h.utc("2026-12-16 10:00:00"), "full volume")
        half = hour_bell_peak(session, program_path, profile, {"Mode": "Hourly", "Volume": "50"},
                              h.utc("2026-12-16 11:00:00"), "Volume=50")
        ratio_db = 20 * math.log10(half / full)
        log(f"Volume=50 peaks {ratio_db:+.2f} dB from full volume")
        check(abs(ratio_db - VOLUME_DB) <= VOLUME_TOLERANCE_DB,
              f"Volume=50 peaks {ratio_db:+.2f} dB from full volume, expected "
              f"{VOLUME_DB:+.2f} ± {VOLUME_TOLERANCE_DB:.0f} dB")
