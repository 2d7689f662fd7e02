"""Desktop cases: the clock neither freezes nor falls silent when its sound
server stalls, while the hour's chime plays, when an error box waits at
start, or when its sound files are of an unusual kind (floating-point
samples, a named pipe).

desktop_cases.py registers these with its own helpers, passed in as `cases`.
"""

import array
import os
import signal
import struct
import time

from desktop_session import (CLIENT_WIDTH, EVENT_LIMIT, LEVELS, LOADED_PRESSURE, RATE,
                             STRIKE_SECONDS, Session, TestFailure, Xlib, check, check_timing, log,
                             machine_load, stays_absent, wait_for)

# The main bell's Play button and the clock display, in the client area.
PLAY_MAIN_BELL = (16 + 336 + 14, 120 + 8 + 12)
CLOCK_DISPLAY = (233, 44, CLIENT_WIDTH - 233 - 8, 24)
# The test bell's length and how long past it the program's watchdog waits.
BELL_SECONDS = 12.0
WATCHDOG_SECONDS = 2.0
# The longest a one-second repaint of the clock may be late while the sound
# server is stopped: the program's own bounded wait (0.5 s) and a loaded
# machine's slack.
MOST_STALL = 0.9
# The full hour's chime (the whole recording, core/SoundFiles.h) and the
# longest the clock display may go without a repaint while it plays.
HOUR_CHIME_SECONDS = 423014 / 22050
MOST_CHIME_GAP = 1.1
# How soon a second start must bring the window up, also during the chime.
MOST_SHOW_SECONDS = 1.0
# The time before the hour to bring the window up in.
SHOW_LEAD = 4


def check_prompt(took, most, what):
    """Judges how long something took against `most`; on a loaded machine
    (see desktop_session.LoadedMachine) up to MOST_STALL more is the
    machine's and is only reported. A held main thread takes many seconds."""
    if took <= most:
        return
    pressure, load = machine_load()
    loaded = pressure is not None and pressure >= LOADED_PRESSURE
    found = f"{what} took {took:.2f} s, more than {most:.1f} s ({load})"
    check(loaded and took <= most + MOST_STALL, found)
    log(f"{found}: reported, the machine is loaded")


def click_client(session, program, window, point):
    x, y, _menu_bar = program.client_origin(window)
    session.windows.click(x + point[0], y + point[1])


def play_main_bell(cases, session, program, window, what):
    """Presses the main bell's Play; its prelude and bell are heard."""
    recorder = session.recorder
    since = recorder.frames()
    click_client(session, program, window, PLAY_MAIN_BELL)
    sounds = cases.wait_sounds(recorder, since, 2, time.time() + 10, what, complete=False)
    cases.check_sequence(recorder, sounds, ["prelude", "bell"])


def program_log(session, name="program"):
    with open(os.path.join(session.artifacts, name + ".log"), "rb") as text:
        return text.read().decode(errors="replace")


def write_float_square_wave(path, parts, rate=RATE):
    """As desktop_session.write_square_wave, as a 32-bit float WAV."""
    samples = array.array("f")
    period = 100
    for level, seconds in parts:
        count = int(round(seconds * rate))
        start = len(samples)
        samples.extend(level if ((start + i) % period) < period // 2 else -level
                       for i in range(count))
    if samples.itemsize != 4 or struct.pack("=f", 1.0) != struct.pack("<f", 1.0):
        raise TestFailure("this machine cannot write a little-endian float WAV")
    data = samples.tobytes()
    fmt = struct.pack("<HHIIHHH", 3, 1, rate, rate * 4, 4, 32, 0)  # WAVE_FORMAT_IEEE_FLOAT
    fact = struct.pack("<I", len(samples))
    with open(path, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(fact) + 8 + len(data)))
        out.write(b"WAVE")
        out.write(b"fmt " + struct.pack("<I", len(fmt)) + fmt)
        out.write(b"fact" + struct.pack("<I", len(fact)) + fact)
        out.write(b"data" + struct.pack("<I", len(data)) + data)


class Repaints:
    """Watches the clock display of a shown main window and notes when its
    picture changes: the window repaints it every second, from the main
    thread, so the gaps between changes show how long that thread stalled."""

    def __init__(self, session, program, window):
        self.session, self.program, self.window = session, program, window
        self.changes = []
        self.ended = None

    def watch(self, seconds, actions=()):
        """Watches for `seconds`; `actions` are (seconds from now, what)."""
        pending = sorted(actions, key=lambda action: action[0])
        begin = time.monotonic()
        last = None
        while time.monotonic() - begin < seconds:
            now = time.monotonic()
            while pending and now - begin >= pending[0][0]:
                pending.pop(0)[1]()
            x, y, _menu_bar = self.program.client_origin(self.window)
            left, top, width, height = CLOCK_DISPLAY
            picture = Xlib.grab(self.session.display, x + left, y + top, width, height).rgb
            if picture != last:
                self.changes.append(time.monotonic())
                last = picture
            time.sleep(0.02)
        self.ended = time.monotonic()
        self.program.check_running()

    def longest_gap(self):
        """The longest time without a repaint, up to the end of the watch."""
        moments = self.changes + [self.ended]
        gaps = [b - a for a, b in zip(moments, moments[1:])]
        return max(gaps) if gaps else float("inf")


def stalled_sound_server(cases, context):
    """The sound server stopped (SIGSTOP) during a bell, for longer than the
    bell and its watchdog: the main thread goes on repainting the clock
    every second, through the watchdog's end of the bell and a Play pressed
    after it, and a second start shows the hidden window; after SIGCONT the
    next Play is heard."""
    with Session("stalled_sound_server", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        program = session.start_program(program_path, session.profile())
        window = program.wait_main_window()
        play_main_bell(cases, session, program, window,
                       "the prelude and the bell of the main bell's Play")
        server = next(proc for name, proc in session.processes if name == "pulseaudio")
        os.kill(server.pid, signal.SIGSTOP)
        stopped = time.monotonic()
        log("sound server stopped")
        try:
            repaints = Repaints(session, program, window)
            # Past the bell's end and its watchdog, which gives up on the
            # output hanging in the stopped server; then the bell is rung
            # again (Play is disabled while the bell plays).
            watched = BELL_SECONDS + WATCHDOG_SECONDS + 3.0
            repaints.watch(watched, [(BELL_SECONDS + WATCHDOG_SECONDS + 0.5,
                                      lambda: click_client(session, program, window,
                                                           PLAY_MAIN_BELL))])
            gap = repaints.longest_gap()
            log(f"clock repaints while the server was stopped: {len(repaints.changes)}, "
                f"longest gap {gap:.3f} s (a stall of at most {max(gap - 1.0, 0) * 1000:.0f} ms)")
            check_timing(len(repaints.changes) >= watched - 2,
                         f"the clock was repainted {len(repaints.changes)} times in "
                         f"{watched:.1f} s")
            check_timing(gap <= 1.0 + MOST_STALL,
                         f"the clock went {gap:.2f} s without a repaint: the main thread stalled")

            session.windows.close(window)
            wait_for(lambda: not program.main_windows(), EVENT_LIMIT,
                     "the closed window to be hidden")
            second = session.start_program(program_path, program.profile, name="second-start")
            asked = time.monotonic()
            window = program.wait_main_window()
            log(f"a second start brought the window up after "
                f"{(time.monotonic() - asked) * 1000:.0f} ms")
            wait_for(lambda: second.ended is not None, EVENT_LIMIT, "the second start to end")
            check(second.proc.returncode == 0,
                  f"the second start ended with {second.proc.returncode}")
            check(time.monotonic() - stopped > BELL_SECONDS + WATCHDOG_SECONDS,
                  "the server was not stopped for longer than the bell and its watchdog")
        finally:
            os.kill(server.pid, signal.SIGCONT)
            log("sound server continued")

        reports = program_log(session).count("The sound output does not answer")
        check(reports == 1, f"the stalled output was reported {reports} times, expected once")
        # The output hung in the server closes once it answers; the next Play
        # then sounds.
        wait_for(lambda: "The sound output answers again" in program_log(session), 10,
                 "the program to notice the sound output answers again")
        play_main_bell(cases, session, program, window,
                       "the main bell's Play after the server continued")
        program.check_running()


def chime_keeps_answering(cases, context):
    """Westminster, started a few seconds before a full hour: while the
    hour's chime plays, the clock display repaints at least every 1.1 s, the
    tray menu opens on a right press, and a second start brings the hidden
    window up within a second; all of it before the chime ends."""
    with Session("chime_keeps_answering", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        cases.write_settings(profile, cases.returning_user({"Mode": "Clock"}))
        program, hour, since, _ = cases.start_before(
            session, program_path, profile, cases.utc("2026-12-16 10:00:00"),
            lead=cases.START_LEAD + SHOW_LEAD)
        _icon, icon_x, icon_y = program.wait_tray_icon()
        # The window, hidden for a returning user, is brought up before the
        # hour, while nothing plays.
        session.start_program(program_path, profile, name="show-start")
        window = program.wait_main_window()
        chime_ends = hour + HOUR_CHIME_SECONDS
        check(time.time() < hour, "the window came up only after the hour")

        cases.wait_sounds(session.recorder, since, 1, hour + 5, "the hour's chime", complete=False)
        repaints = Repaints(session, program, window)
        watched = 6.0
        repaints.watch(watched)
        gap = repaints.longest_gap()
        log(f"clock repaints during the chime: {len(repaints.changes)}, "
            f"longest gap {gap:.3f} s")
        check_prompt(gap, MOST_CHIME_GAP, "a repaint of the clock while the chime played")

        session.windows.press(icon_x, icon_y, 3)
        pressed = time.monotonic()
        wait_for(lambda: session.windows.popup_menus(program.pid), EVENT_LIMIT,
                 "the tray menu to open on the right button's press", interval=0.02)
        opened = time.monotonic() - pressed
        session.windows.release(3)
        log(f"the tray menu opened after {opened * 1000:.0f} ms")
        check(time.time() < chime_ends,
              "the tray menu opened only once the chime had ended")
        check_prompt(opened, MOST_SHOW_SECONDS, "the tray menu's opening")
        session.windows.run("xdotool", "key", "Escape")
        wait_for(lambda: not session.windows.popup_menus(program.pid), EVENT_LIMIT,
                 "the tray menu to close on Escape")

        session.windows.close(window)
        wait_for(lambda: not program.main_windows(), EVENT_LIMIT,
                 "the closed window to be hidden")
        second = session.start_program(program_path, profile, name="second-start")
        window = wait_for(lambda: program.main_windows(), EVENT_LIMIT,
                          "the second start to show the window", interval=0.02)[0]
        shown = time.monotonic() - second.started
        log(f"a second start during the chime showed the window after {shown * 1000:.0f} ms")
        check(time.time() < chime_ends, "the window came up only once the chime had ended")
        check_prompt(shown, MOST_SHOW_SECONDS, "a second start's showing of the window")
        wait_for(lambda: second.ended is not None, EVENT_LIMIT, "the second start to end")
        check(second.proc.returncode == 0,
              f"the second start ended with {second.proc.returncode}")
        program.check_running()


def error_box_at_start(cases, context):
    """A returning user's start in "15 Minutes" with the quarter bell
    missing shows its error box; left open, the hour still rings."""
    with Session("error_box_at_start", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        os.remove(os.path.join(os.path.dirname(program_path), "sbell.wav"))
        profile = session.profile()
        cases.write_settings(profile, cases.returning_user({"Mode": "15Minutes"}))
        program, hour, since, _ = cases.start_before(
            session, program_path, profile, cases.utc("2026-12-16 11:00:00"),
            lead=cases.START_LEAD)
        wait_for(lambda: program.error_boxes(), EVENT_LIMIT, "the error box")
        sounds = cases.wait_sounds(session.recorder, since, 2,
                                   hour + cases.PRELUDE_SECONDS + 8, "the prelude and the bell",
                                   complete=False)
        cases.check_sequence(session.recorder, sounds, ["prelude", "bell"])
        cases.check_onset(session.recorder, sounds[0], hour, "the prelude")
        check(program.error_boxes(), "the error box went away by itself")
        program.check_running()


def float_bell(cases, context):
    """A main bell stored as 32-bit float WAV sounds at its level: Play rings
    the prelude, then the bell, each recognised by its level."""
    with Session("float_bell", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        write_float_square_wave(os.path.join(os.path.dirname(program_path), "bell.wav"),
                                [(LEVELS["strike"], STRIKE_SECONDS),
                                 (LEVELS["bell body"], 3.0 - STRIKE_SECONDS)])
        program = session.start_program(program_path, session.profile())
        window = program.wait_main_window()
        since = session.recorder.frames()
        click_client(session, program, window, PLAY_MAIN_BELL)
        sounds = cases.wait_sounds(session.recorder, since, 2, time.time() + 12,
                                   "the prelude and the float bell")
        cases.check_sequence(session.recorder, sounds, ["prelude", "bell"])
        cases.check_length(sounds[1], 3.0, "the float bell", tolerance=0.05)
        program.check_running()


def fifo_bell(cases, context):
    """A named pipe called "bell.wav": the start completes, shows its error
    box and the program goes on."""
    with Session("fifo_bell", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        bell = os.path.join(os.path.dirname(program_path), "bell.wav")
        os.remove(bell)
        os.mkfifo(bell)
        profile = session.profile()
        cases.write_settings(profile, cases.returning_user({"Mode": "Hourly"}))
        program = session.start_program(program_path, profile)
        wait_for(lambda: program.error_boxes(), EVENT_LIMIT, "the error box")
        program.wait_tray_icon()
        box = program.error_boxes()[0]
        session.windows.close(box)
        wait_for(lambda: not program.error_boxes(), EVENT_LIMIT, "the error box to close")
        stays_absent(program.main_windows, cases.QUIET_PERIOD,
                     "a returning user's start shows its window")
        program.check_running()


def never_freeze_cases(cases):
    """The cases of this module, bound to desktop_cases' helpers."""
    found = {}
    for name, function in [("stalled_sound_server", stalled_sound_server),
                           ("chime_keeps_answering", chime_keeps_answering),
                           ("error_box_at_start", error_box_at_start),
                           ("float_bell", float_bell), ("fifo_bell", fifo_bell)]:
        found[name] = (lambda function: lambda context: function(cases, context))(function)
    return found
