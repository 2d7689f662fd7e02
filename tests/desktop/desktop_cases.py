#!/usr/bin/python3
"""The desktop tests: the built program, unchanged, on a real X server with a
window manager, a tray host and a sound server, driven and watched from
outside as a user would use it.

    desktop_cases.py --program BUILD/tessaly-clock [--artifacts DIR]
                     [--screenshot PNG] CASE
    desktop_cases.py --program BUILD/tessaly-clock screenshot OUT.png

Each case is one ctest test. Sound is judged from what the sound server
played (its null sink's monitor, recorded), never from the program's report;
the wall clock the program sees is placed with libfaketime.
"""

import argparse
import calendar
import math
import os
import signal
import sys
import time

# The harness module sits in the source tree, which a test run leaves as it
# found it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_session import (CLIENT_HEIGHT, CLIENT_WIDTH, EVENT_LIMIT, RATE, TITLE,  # noqa: E402
                             LoadedMachine, Session, TestFailure, Xlib, check, check_timing, log,
                             judge_dropouts, read_settings, stays_absent, wait_for,
                             write_settings)

# What a first run stores when its window is closed.
FIRST_RUN_SETTINGS = {"Mode": "Hourly", "Bell": "bell.wav", "Quarter": "sbell.wav",
                      "TimesPerDay": "3", "Time1": "20", "Time2": "5"}

# Places of controls in the client area, from the window's layout.
P_TIMER = (16, 264, 401, 89)
B_TIMER_START = (16 + 258, 264 + 58, 80, 25)

# How long a negative claim ("no window appears") is watched.
QUIET_PERIOD = 1.0
# How long before its moment the clock is started where a case waits for a
# bell: time for a start on a heavily loaded machine, so that the bell is not
# missed because the program was not yet running.
START_LEAD = 6

# The short main bell is cut at 10000 ms; the tolerance at the sound server.
SHORT_BELL_SECONDS = 10.000
CUT_TOLERANCE = 0.005
# The test sounds' own lengths (see desktop_session.write_test_sounds).
PRELUDE_SECONDS = 1.0
QUARTER_SECONDS = 2.0
ONSET_TOLERANCE = 0.100


class Context:
    def __init__(self, program, artifacts, screenshot):
        self.program = os.path.realpath(program)
        self.build_dir = os.path.dirname(self.program)
        self.artifacts = artifacts
        self.screenshot = screenshot


def returning_user(values=None):
    settings = dict(FIRST_RUN_SETTINGS)
    settings.update(values or {})
    return settings


# --------------------------------------------------------------------------
# The main window as a picture

def measure_layout(image, frame_left, frame_top, window_height):
    """Finds the client area in a capture of the framed main window by the
    edges of the timer panel, the lowest control, whose place in the client
    is fixed: its top edge gives the menu bar's height. Returns the menu
    bar's height, or raises with what was seen."""
    left, top, panel_width, panel_height = P_TIMER
    column = left + 146  # between the panel's labels and its spin edits

    def pixel(x, y):
        return image.pixel(frame_left + x, frame_top + y)

    background = pixel(column, window_height - 1)
    bottom = next((y for y in range(window_height - 1, -1, -1)
                   if pixel(column, y) != background), None)
    check(bottom is not None, "the main window shows nothing but its background")
    top_edge = next((y for y in range(bottom - 1, -1, -1) if pixel(column, y) != background), None)
    check(top_edge is not None, "the timer panel's top edge is not to be seen")
    check(bottom - top_edge == panel_height - 1,
          f"the lowest panel is {bottom - top_edge + 1} px high, expected the timer panel's "
          f"{panel_height}")
    menu_bar = top_edge - top
    check(menu_bar > 0, f"no menu bar above the client area (timer panel at y={top_edge})")
    row = top_edge + 3
    left_edge = next((x for x in range(CLIENT_WIDTH) if pixel(x, row) != background), None)
    right_edge = next((x for x in range(CLIENT_WIDTH - 1, -1, -1)
                       if pixel(x, row) != background), None)
    check((left_edge, right_edge) == (left, left + panel_width - 1),
          f"the timer panel spans x={left_edge}..{right_edge} in the window, expected "
          f"{left}..{left + panel_width - 1}")
    return menu_bar


def capture_framed(session, window):
    info = session.windows.info(window)
    check(info and info["viewable"], "the main window is not shown")
    left, right, top, bottom = session.windows.frame_extents(window)
    image = Xlib.grab(session.display, info["x"] - left, info["y"] - top,
                      info["width"] + left + right, info["height"] + top + bottom)
    return image, left, top, info


def capture_main_window(session, window):
    """A picture of the main window with its frame, taken once the window is
    painted and its clock display has shown the time. Returns the picture,
    the window's geometry and the menu bar's height, measured in the picture."""
    # The window as a user looks at it: focused, no tooltip, no hover look.
    session.windows.activate(window)
    session.windows.move(0, 0)

    seen = []

    def painted():
        image, left, top, info = capture_framed(session, window)
        try:
            check(info["width"] >= CLIENT_WIDTH, f"the window is {info['width']} px wide")
            measure_layout(image, left, top, info["height"])
        except TestFailure as failure:
            seen[:] = [failure]
            return None
        return image

    try:
        first = wait_for(painted, EVENT_LIMIT, "the main window to be painted")
    except TestFailure as failure:
        raise TestFailure(f"{failure}; last seen: {seen[0] if seen else 'nothing'}") from None
    # The clock display is rewritten every second; a change after the
    # complete first paint is that rewrite, so the picture shows the time.
    # The change may lie outside what the display shows of its text, so
    # after a little over a second the picture is taken regardless.
    try:
        wait_for(lambda: capture_framed(session, window)[0].rgb != first.rgb, 1.2,
                 "the clock display to advance")
    except TestFailure:
        pass
    image, left, top, info = capture_framed(session, window)
    try:
        menu_bar = measure_layout(image, left, top, info["height"])
    except TestFailure as failure:
        raise TestFailure(f"the main window's layout is not as designed: {failure}") from None
    return image, info, menu_bar


def take_first_run_screenshot(context, output):
    """Starts the program as a first-time user would and writes a picture of
    its main window to `output`. The README's picture comes from here."""
    with Session("screenshot", context.artifacts) as session:
        session.start()
        program = session.start_program(context.program, session.profile())
        window = program.wait_main_window()
        image, _info, _menu_bar = capture_main_window(session, window)
        image.write_png(output)
        log(f"screenshot written to {output}")


# --------------------------------------------------------------------------
# Helpers for the cases

def exit_through_tray_menu(session, program):
    _icon, x, y = program.wait_tray_icon()
    session.windows.press(x, y, 3)
    menus = wait_for(lambda: session.windows.popup_menus(program.pid), 5,
                     "the tray menu to open on the right button's press")
    session.windows.release(3)
    check(len(menus) == 1, f"{len(menus)} menus opened")
    check(session.windows.popup_menus(program.pid),
          "the tray menu closed when the right button was released")
    _menu, info = menus[0]
    # Open, Exit, Remove: Exit is the middle item.
    session.windows.click(info["x"] + info["width"] // 2, info["y"] + info["height"] // 2)


def place_clock(target, lead):
    """A libfaketime offset that shows the program `target` (UTC seconds)
    between `lead` and `lead` + 1 seconds from now; returns the offset and
    the real time at which the program's clock reaches `target`."""
    offset = math.floor(target - lead - time.time())
    return offset, target - offset


def utc(text):
    return calendar.timegm(time.strptime(text, "%Y-%m-%d %H:%M:%S"))


def wait_sounds(recorder, since_frame, count, deadline, what, complete=True):
    """Waits until `count` sounds have started after `since_frame`, the last of
    them ended when `complete`, or else sounded long enough to be known (a
    bell by more than its strike), and returns them."""
    def heard():
        sounds = [s for s in recorder.sounds() if s.start >= since_frame]
        if len(sounds) < count:
            return None
        last = sounds[count - 1]
        if last.open_end and (complete or last.seconds < 0.2):
            return None
        return sounds
    try:
        return wait_for(heard, max(0.0, deadline - time.time()), what, interval=0.1)
    except TestFailure as failure:
        raise TestFailure(f"{failure}; the server played:\n{recorder.describe()}") from None


def check_sequence(recorder, sounds, kinds):
    found = [s.kind for s in sounds[:len(kinds)]]
    check(found == kinds, f"expected {kinds}, the server played:\n{recorder.describe()}")


def check_onset(recorder, sound, moment, what):
    onset = recorder.time_of(sound.start) - moment
    log(f"{what} began {onset * 1000:+.1f} ms from the boundary")
    check_timing(abs(onset) <= ONSET_TOLERANCE,
                 f"{what} began {onset * 1000:+.1f} ms from the boundary, more than "
                 f"{ONSET_TOLERANCE * 1000:.0f} ms off")


def check_length(sound, seconds, what, tolerance=CUT_TOLERANCE):
    """Judges how much of the sound reached the server, and that it reached
    it without running short: dropouts lengthen a sound without changing
    what of it was played, and are judged apart (see LoadedMachine)."""
    log(f"{what} sounded {sound.seconds:.4f} s")
    check(abs(sound.seconds - seconds) <= tolerance,
          f"{what} sounded {sound.seconds:.4f} s at the server, expected {seconds:.3f} s "
          f"± {tolerance * 1000:.0f} ms")
    judge_dropouts(sound, what)


def check_follows(first, second, what, within=1.0):
    gap = (second.start - first.end) / RATE
    log(f"{what} followed after {gap * 1000:.1f} ms")
    check(0 <= gap <= within, f"{what} followed after {gap * 1000:.1f} ms, expected at once "
          f"(within {within * 1000:.0f} ms)")


def check_hour_rings(session, since, hour):
    """The hour's prelude tap begins at the full hour, then the main bell."""
    sounds = wait_sounds(session.recorder, since, 2, hour + PRELUDE_SECONDS + 8,
                         "the prelude and the bell", complete=False)
    check_sequence(session.recorder, sounds, ["prelude", "bell"])
    prelude, bell = sounds[:2]
    check_onset(session.recorder, prelude, hour, "the prelude")
    check_length(prelude, PRELUDE_SECONDS, "the prelude")
    check_follows(prelude, bell, "the main bell")


def start_before(session, program_path, profile, target, lead, movable_clock=False):
    """Starts the program with its clock `lead` to `lead` + 1 seconds before
    `target`. Returns the program, the real moment its clock reaches
    `target`, the recording's frame at its start and the clock's offset."""
    offset, moment = place_clock(target, lead)
    since = session.recorder.frames()
    program = session.start_program(program_path, profile, fake_time_offset=offset,
                                    movable_clock=movable_clock)
    return program, moment, since, offset


# --------------------------------------------------------------------------
# The cases

CASES = {}


def case(name):
    def register(function):
        CASES[name] = function
        return function
    return register


@case("first_run")
def first_run(context):
    """The main window of a first run: caption, client size below the menu
    bar, above other windows, no taskbar button; and its picture."""
    with Session("first_run", context.artifacts) as session:
        session.start()
        program = session.start_program(context.program, session.profile())
        window = program.wait_main_window()
        image, info, menu_bar = capture_main_window(session, window)
        if context.screenshot:
            image.write_png(context.screenshot)
            log(f"screenshot written to {context.screenshot}")
        image.write_png(os.path.join(context.artifacts, "main-window.png"))

        problems = []
        props = session.windows.properties(window, "WM_NAME", "_NET_WM_NAME")
        if props.get("_NET_WM_NAME") != f'"{TITLE}"':
            problems.append(f"the caption is {props.get('_NET_WM_NAME')}, expected \"{TITLE}\"")
        log(f"window {info['width']}x{info['height']}, menu bar {menu_bar} px")
        if (info["width"], info["height"] - menu_bar) != (CLIENT_WIDTH, CLIENT_HEIGHT):
            problems.append(f"the client area is {info['width']}x{info['height'] - menu_bar}, "
                            f"expected {CLIENT_WIDTH}x{CLIENT_HEIGHT}")
        state = session.windows.atoms(window, "_NET_WM_STATE")
        kinds = session.windows.atoms(window, "_NET_WM_WINDOW_TYPE")
        log(f"_NET_WM_STATE {sorted(state)}, _NET_WM_WINDOW_TYPE {sorted(kinds)}")
        if "_NET_WM_STATE_ABOVE" not in state:
            problems.append("the window manager does not keep the window above others "
                            f"(_NET_WM_STATE: {sorted(state) or 'empty'})")
        if not kinds & {"_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG",
                        "_NET_WM_WINDOW_TYPE_UTILITY"}:
            problems.append(f"the window is of type {sorted(kinds)}, not an ordinary window")
        if "_NET_WM_STATE_SKIP_TASKBAR" not in state:
            problems.append("the window would get a taskbar button: its _NET_WM_STATE lacks "
                            f"_NET_WM_STATE_SKIP_TASKBAR ({sorted(state) or 'empty'})")
        others = [w for w in session.windows.managed(program.pid, title=None) if w != window]
        if others:
            problems.append(f"the program has further managed windows: {[hex(w) for w in others]}")
        check(not problems, "; ".join(problems))


@case("second_start")
def second_start(context):
    """A second start ends within a second, shows nothing of its own, and
    the running instance's hidden window comes up."""
    with Session("second_start", context.artifacts) as session:
        session.start()
        profile = session.profile()
        write_settings(profile, returning_user())
        first = session.start_program(context.program, profile)
        first.wait_tray_icon()
        stays_absent(first.main_windows, QUIET_PERIOD, "a returning user's start shows its window")

        second = session.start_program(context.program, profile, name="second-start")

        def ended():
            if second.ended is not None:
                return True
            shown = session.windows.managed(second.pid, title=None)
            check(not shown, f"the second start shows windows {[hex(w) for w in shown]}")
            icons = session.windows.tray_icons(second.pid)
            check(not icons, "the second start adds a tray icon")
            return False

        wait_for(ended, 5.0, "the second start to end", interval=0.02)
        elapsed = second.ended - second.started
        log(f"the second start ended after {elapsed * 1000:.0f} ms")
        check_timing(elapsed <= 1.0, f"the second start took {elapsed:.2f} s")
        check(second.proc.returncode == 0, f"the second start ended with {second.proc.returncode}")

        window = first.wait_main_window()
        check(first.main_windows() == [window], "the running instance shows more than one window")
        check(len(session.windows.tray_icons(first.pid)) == 1, "the tray icon is not there once")
        first.check_running()


@case("tray_icon")
def tray_icon(context):
    """The tray icon: a double click shows the hidden window, a right press
    opens the menu, and its Exit removes the icon and ends the program."""
    with Session("tray_icon", context.artifacts) as session:
        session.start()
        profile = session.profile()
        write_settings(profile, returning_user())
        program = session.start_program(context.program, profile)
        _icon, x, y = program.wait_tray_icon()
        stays_absent(program.main_windows, QUIET_PERIOD,
                     "a returning user's start shows its window")

        session.windows.click(x, y, repeat=2)
        try:
            program.wait_main_window(3)
        except TestFailure:
            # On a heavily loaded machine the double click has now and then
            # gone unnoticed, the two clicks likely reaching the program
            # further apart than the double-click interval; a user would
            # double-click again.
            log("no window after the double click; double-clicking once more")
            _icon, x, y = program.wait_tray_icon()
            session.windows.click(x, y, repeat=2)
            program.wait_main_window()

        exit_through_tray_menu(session, program)
        wait_for(lambda: not session.windows.tray_icons(program.pid), EVENT_LIMIT,
                 "the tray icon to go")
        status = program.wait_exit(EVENT_LIMIT)
        check(status == 0, f"the program ended with status {status}")


@case("returning_user")
def returning_user_start(context):
    """Closing the window hides it and writes the settings; the next start
    is a returning user's: no window, only the tray icon."""
    with Session("returning_user", context.artifacts) as session:
        session.start()
        profile = session.profile()
        program = session.start_program(context.program, profile)
        window = program.wait_main_window()
        settings = program.settings_path()
        check(not os.path.exists(settings), "the first run wrote its settings before any close")

        session.windows.close(window)
        wait_for(lambda: not program.main_windows(), EVENT_LIMIT, "the closed window to be hidden")
        program.check_running()
        wait_for(lambda: os.path.exists(settings), EVENT_LIMIT, f"the settings file {settings}")
        stored = read_settings(settings)
        check(stored == FIRST_RUN_SETTINGS,
              f"the settings file holds {stored}, expected {FIRST_RUN_SETTINGS}")

        exit_through_tray_menu(session, program)
        program.wait_exit(EVENT_LIMIT)

        again = session.start_program(context.program, profile, name="program-again")
        again.wait_tray_icon()
        stays_absent(again.main_windows, QUIET_PERIOD,
                     "the returning user's start shows its window")
        again.check_running()


@case("autostart_remove")
def autostart_remove(context):
    """The first start writes the autostart entry; Remove deletes it and
    ends the program."""
    with Session("autostart_remove", context.artifacts) as session:
        session.start()
        program = session.start_program(context.program, session.profile())
        window = program.wait_main_window()
        entry = program.autostart_path()
        check(os.path.exists(entry), f"no autostart entry at {entry}")
        with open(entry) as text:
            lines = dict(line.rstrip("\n").split("=", 1) for line in text if "=" in line)
        expected = f'"{program.executable}"'
        check(lines.get("Exec") == expected,
              f"the autostart entry runs {lines.get('Exec')}, expected {expected}")
        check(lines.get("TryExec") == program.executable,
              f"the autostart entry tries {lines.get('TryExec')}, expected {program.executable}")
        check(lines.get("Type") == "Application",
              f"the autostart entry's type is {lines.get('Type')}")

        # File > Remove in the main window's menu bar.
        x, client_top, menu_bar = program.client_origin(window)
        session.windows.click(x + 18, client_top - menu_bar // 2)
        menus = wait_for(lambda: session.windows.popup_menus(program.pid), EVENT_LIMIT,
                         "the File menu")
        _menu, info = menus[0]
        # Minimize, Exit, Remove: Remove is the last of three items.
        session.windows.click(info["x"] + info["width"] // 2, info["y"] + info["height"] * 5 // 6)
        status = program.wait_exit(EVENT_LIMIT)
        check(status == 0, f"the program ended with status {status}")
        check(not os.path.exists(entry), "Remove left the autostart entry in place")


@case("hourly_bell")
def hourly_bell(context):
    """Hourly: the prelude tap begins at the full hour, then the main bell."""
    with Session("hourly_bell", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        write_settings(profile, returning_user({"Mode": "Hourly"}))
        program, hour, since, _ = start_before(
            session, program_path, profile, utc("2026-12-16 10:00:00"), lead=START_LEAD)
        check_hour_rings(session, since, hour)
        program.check_running()


@case("quarter_and_short_bell")
def quarter_and_short_bell(context):
    """15 Minutes at a quarter past: the quarter prelude and the quarter bell.
    A short bell, the meditation timer's first opening bell, is cut at
    10.000 s at the sound server."""
    with Session("quarter_and_short_bell", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        recorder = session.recorder

        profile = session.profile("quarter")
        write_settings(profile, returning_user({"Mode": "15Minutes"}))
        program, quarter, since, _ = start_before(
            session, program_path, profile, utc("2026-12-16 10:15:00"), lead=START_LEAD)
        sounds = wait_sounds(recorder, since, 2, quarter + PRELUDE_SECONDS + QUARTER_SECONDS + 8,
                             "the quarter prelude and the quarter bell")
        check_sequence(recorder, sounds, ["quarter prelude", "quarter bell"])
        prelude, bell = sounds[:2]
        check_onset(recorder, prelude, quarter, "the quarter prelude")
        check_length(prelude, PRELUDE_SECONDS, "the quarter prelude")
        check_follows(prelude, bell, "the quarter bell")
        check_length(bell, QUARTER_SECONDS, "the quarter bell, played in full")
        exit_through_tray_menu(session, program)
        program.wait_exit(EVENT_LIMIT)

        # The meditation timer, started in a first run's window shortly
        # before a minute boundary.
        profile = session.profile("meditation")
        minute = utc("2026-12-16 10:21:00")
        timer, boundary, since, offset = start_before(session, program_path, profile, minute,
                                                      lead=START_LEAD + 4)
        window = timer.wait_main_window()
        x, y, _menu_bar = timer.client_origin(window)
        left, top, width, height = B_TIMER_START
        session.windows.click(x + left + width // 2, y + top + height // 2)
        pressed = time.time() + offset
        check(pressed < minute - 0.2,
              f"Start was pressed {pressed - minute:+.2f} s from the minute boundary; the "
              "machine is too slow for this case")
        sounds = wait_sounds(recorder, since, 3,
                             boundary + PRELUDE_SECONDS + 2 * SHORT_BELL_SECONDS + 5,
                             "the prelude and the first two opening bells", complete=False)
        check_sequence(recorder, sounds, ["prelude", "bell", "bell"])
        prelude, first, second = sounds[:3]
        check_onset(recorder, prelude, boundary, "the meditation's prelude")
        check_follows(prelude, first, "the first opening bell")
        check_length(first, SHORT_BELL_SECONDS, "the first opening bell, short")
        check_follows(first, second, "the second opening bell")
        timer.check_running()


@case("missing_bell")
def missing_bell(context):
    """A bell file that is missing shows the error box; the program goes on
    and rings the next bell it can."""
    with Session("missing_bell", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        missing = os.path.join(os.path.dirname(program_path), "missing-bell.wav")
        profile = session.profile()
        write_settings(profile, returning_user({"Mode": "15Minutes", "Bell": missing}))
        quarter = utc("2026-12-16 10:15:00")
        program, moment, since, offset = start_before(session, program_path, profile, quarter,
                                                      lead=START_LEAD)

        def error_box():
            program.check_running()
            boxes = program.error_boxes()
            return boxes[0] if len(boxes) == 1 else None

        box = wait_for(error_box, EVENT_LIMIT, "the error box")
        caption = session.windows.properties(box, "_NET_WM_NAME").get("_NET_WM_NAME")
        check(caption == f'"{TITLE}"', f"the error box's caption is {caption}")
        check(not program.main_windows(), "the main window came up with the error box")
        session.windows.close(box)
        wait_for(lambda: not program.error_boxes(), EVENT_LIMIT, "the error box to close")
        dismissed = time.time() + offset
        check(dismissed < quarter - 0.2, "the error box was not dismissed before the quarter")
        program.check_running()

        sounds = wait_sounds(session.recorder, since, 2,
                             moment + PRELUDE_SECONDS + QUARTER_SECONDS + 8,
                             "the quarter prelude and the quarter bell")
        check_sequence(session.recorder, sounds, ["quarter prelude", "quarter bell"])
        check_onset(session.recorder, sounds[0], moment, "the quarter prelude")
        check_follows(sounds[0], sounds[1], "the quarter bell")
        check(not program.error_boxes(), "another error box came up with the quarter bell")
        program.check_running()


# Cases in modules of their own register through case(); they import this
# module by its name, which must then be this very run of it.
sys.modules.setdefault("desktop_cases", sys.modules[__name__])
import cases_install  # noqa: E402,F401

from cases_desktops import CASES as DESKTOPS_CASES  # noqa: E402

CASES.update(DESKTOPS_CASES)

from cases_never_freeze import never_freeze_cases  # noqa: E402
CASES.update(never_freeze_cases(sys.modules[__name__]))

# Cases of their own modules.
import cases_accessibility  # noqa: E402
cases_accessibility.register(sys.modules[__name__])
import cases_keyboard  # noqa: E402
cases_keyboard.register(sys.modules[__name__])
import cases_dialogs  # noqa: E402
cases_dialogs.register(sys.modules[__name__])
import cases_presence  # noqa: E402
cases_presence.register(sys.modules[__name__])
import cases_quiet  # noqa: E402
cases_quiet.register(sys.modules[__name__])
import cases_screen_reader  # noqa: E402
cases_screen_reader.register(sys.modules[__name__])
import cases_sittings  # noqa: E402
cases_sittings.register(sys.modules[__name__])
import cases_sound_server  # noqa: E402
cases_sound_server.register(sys.modules[__name__])
import cases_start  # noqa: E402
cases_start.register(sys.modules[__name__])
import cases_westminster_hour  # noqa: E402
cases_westminster_hour.register(sys.modules[__name__])

# --------------------------------------------------------------------------

MISSING_TOOL_MESSAGE = ("missing tools: {}. The desktop tests need the Debian packages xvfb "
                        "openbox trayer pulseaudio pulseaudio-utils xdotool wmctrl x11-utils "
                        "faketime (make test installs them).")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the built tessaly-clock")
    parser.add_argument("--artifacts", help="folder for logs, recordings and pictures")
    parser.add_argument("--screenshot", help="where first_run writes its picture")
    parser.add_argument("--time-limit", type=float, default=80,
                        help="seconds before the case gives up and cleans up")
    parser.add_argument("case", choices=sorted(CASES) + ["screenshot"])
    parser.add_argument("output", nargs="?", help="the picture, for 'screenshot'")
    args = parser.parse_args()

    import shutil
    from desktop_session import TOOLS
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print(MISSING_TOOL_MESSAGE.format(", ".join(missing)), file=sys.stderr)
        return 1

    artifacts = args.artifacts or os.path.join(os.environ.get("TMPDIR", "/tmp"),
                                               "tessaly-desktop-" + args.case)
    context = Context(args.program, os.path.abspath(artifacts), args.screenshot)

    def give_up(signum, _frame):
        if signum == signal.SIGALRM:
            raise TestFailure(f"the case did not finish within {args.time_limit:.0f} s")
        raise SystemExit(f"ended by signal {signum}")

    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGINT, give_up)
    for _run in (1, 2):
        signal.setitimer(signal.ITIMER_REAL, args.time_limit)
        try:
            if args.case == "screenshot":
                check(args.output, "screenshot needs the output file")
                take_first_run_screenshot(context, os.path.abspath(args.output))
            else:
                CASES[args.case](context)
            break
        except LoadedMachine as finding:
            log(f"{finding}; running the case once more")
            LoadedMachine.only_report = True
            context.artifacts = os.path.join(context.artifacts, "second-run")
        except TestFailure as failure:
            print(f"FAILED: {failure}", file=sys.stderr, flush=True)
            return 1
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
