"""Desktop case for the meditation timer's interval bell and the log of
sittings: a returning user's settings with a two-minute sitting and an
interval bell every minute, the built program, the recorded sound server.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there, so that each case reads as the others do."""

import os
import time

from desktop_session import Session, TestFailure, check, log, wait_for, write_settings

# The opening bells: the prelude, two short bells and a full one.
OPENING_SOUNDS = ["prelude", "bell", "bell", "bell"]

h = None  # the harness module, desktop_cases


def register(harness):
    global h
    h = harness
    harness.case("interval_bell")(interval_bell)


def show_window(session, program):
    _icon, x, y = program.wait_tray_icon()
    session.windows.click(x, y, repeat=2)
    try:
        return program.wait_main_window(3)
    except TestFailure:
        # A double click on a loaded machine now and then goes unnoticed,
        # as in the tray icon's own case; a user would double-click again.
        log("no window after the double click; double-clicking once more")
        _icon, x, y = program.wait_tray_icon()
        session.windows.click(x, y, repeat=2)
        return program.wait_main_window()


def log_lines(program):
    path = os.path.join(program.profile["XDG_DATA_HOME"], "Tessaly Clock", "sittings.csv")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as log_file:
        return [line for line in log_file.read().splitlines()[1:] if line]


def interval_bell(context):
    """A sitting of 2 minutes without a walk, with an interval bell every
    minute: the opening bells at the first minute boundary after Start, the
    interval stroke (the quarter prelude's tap) one minute later, the
    stretching bell at the sitting's end one more minute later, and after
    the walking chime one line in the log of sittings."""
    with Session("interval_bell", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        recorder = session.recorder
        profile = session.profile()
        write_settings(profile, h.returning_user({"Time1": "2", "Time2": "0",
                                                  "IntervalMinutes": "1"}))
        minute = h.utc("2026-12-16 10:21:00")
        program, boundary, since, offset = h.start_before(session, program_path, profile, minute,
                                                          lead=h.START_LEAD + 8)
        window = show_window(session, program)
        x, y, _menu_bar = program.client_origin(window)
        left, top, width, height = h.B_TIMER_START
        session.windows.click(x + left + width // 2, y + top + height // 2)
        pressed = time.time() + offset
        check(pressed < minute - 0.2,
              f"Start was pressed {pressed - minute:+.2f} s from the minute boundary; the "
              "machine is too slow for this case")

        sounds = h.wait_sounds(recorder, since, 6, boundary + 120 + h.PRELUDE_SECONDS + 5,
                               "the opening bells, the interval stroke and the stretching "
                               "bell's prelude")
        h.check_sequence(recorder, sounds,
                         OPENING_SOUNDS + ["quarter prelude", "prelude"])
        h.check_onset(recorder, sounds[0], boundary, "the opening prelude")
        h.check_onset(recorder, sounds[4], boundary + 60, "the interval stroke")
        h.check_length(sounds[4], h.PRELUDE_SECONDS, "the interval stroke")
        h.check_onset(recorder, sounds[5], boundary + 120, "the stretching bell's prelude")

        # Without a walk the meditation ends at the first walking chime,
        # a minute after the stretching bell, and is logged then.
        lines = wait_for(lambda: log_lines(program), boundary + 180 + 10 - time.time(),
                         "a line in the log of sittings")
        log(f"the log holds {lines}")
        check(len(lines) == 1, f"the log holds {len(lines)} lines, expected one: {lines}")
        fields = lines[0].split(",")
        check(fields[0].startswith("2026-12-16T10:21:00") and fields[1:] ==
              ["2", "0", "no", "1", "2", "completed"],
              f"the logged line is {lines[0]}")
        program.check_running()
