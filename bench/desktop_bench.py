"""The benchmarks that need a desktop: when a bell starts, what the clock costs
while it waits, and how long it takes to come up. They run in the desktop
tests' throw-away session (tests/desktop/desktop_session.py): an X server, a
window manager, a tray host and a sound server whose output is recorded.

Every figure is taken for the clock and for its reference in the same
session, one run of each after the other or both at once, so that a busy
machine weighs on both alike.
"""

import array
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))

from desktop_cases import FIRST_RUN_SETTINGS, place_clock, utc  # noqa: E402
from desktop_session import (RATE, TITLE, Program, Session, TestFailure, Xlib,  # noqa: E402
                             check, find_faketime_library, log, wait_for, write_settings)

REFERENCE_TITLE = "Reference Clock"
# The first sample of the prelude that a listener can hear: about -54 dBFS.
# Both preludes are the same file, so the threshold favours neither.
AUDIBLE = 64


class BenchSession(Session):
    """The desktop session, and beside it process groups: the user's shell
    loop starts `sleep` and `paplay`, which must end with it."""

    def __init__(self, name, artifacts):
        super().__init__(name, artifacts)
        # A desktop's session manager gives each user a runtime folder in
        # memory (/run/user/UID); on the disk, the single-instance lock's
        # flush alone would cost the clock milliseconds that no user pays.
        # The user's files stay on the disk.
        self.memory_runtime = (tempfile.mkdtemp(prefix="bench-runtime-", dir="/dev/shm")
                               if os.access("/dev/shm", os.W_OK) else None)

    def profile(self, name="user"):
        folders = super().profile(name)
        if self.memory_runtime:
            runtime = os.path.join(self.memory_runtime, name)
            os.makedirs(runtime, mode=0o700, exist_ok=True)
            folders["XDG_RUNTIME_DIR"] = runtime
        return folders

    def close(self):
        try:
            super().close()
        finally:
            if self.memory_runtime:
                shutil.rmtree(self.memory_runtime, ignore_errors=True)

    def spawn_group(self, name, argv, env):
        logfile = open(os.path.join(self.artifacts, name + ".log"), "ab")
        try:
            proc = subprocess.Popen(["setpriv", "--pdeathsig", "TERM", "--", *argv], env=env,
                                    stdin=subprocess.DEVNULL, stdout=logfile, stderr=logfile,
                                    start_new_session=True)
        finally:
            logfile.close()
        proc.group = True
        self.processes.append((name, proc))
        return proc

    def stop(self, proc, timeout=3.0):
        if not getattr(proc, "group", False):
            return super().stop(proc, timeout)
        # The group is the one this session started: its id is the leader's.
        for number in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(proc.pid, number)
            except ProcessLookupError:
                pass
            try:
                proc.wait(timeout)
                return
            except subprocess.TimeoutExpired:
                continue

    def program_env(self, profile, fake_time_offset=None):
        """What the clock gets from the harness, for the other programs run
        in its place."""
        env = dict(self.x_env)
        env.update(profile)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["NO_AT_BRIDGE"] = "1"
        env.update(self.pulse_client_variables())
        if fake_time_offset is not None:
            env["LD_PRELOAD"] = find_faketime_library()
            env["FAKETIME"] = f"{fake_time_offset:+d}"
            env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
            env["NO_FAKE_STAT"] = "1"
        return env

    def start_reference(self, executable, profile, hidden=False, name="reference"):
        argv = [executable] + (["--hidden"] if hidden else [])
        proc = self.spawn(name, argv, env=self.program_env(profile), death_signal="KILL")
        proc.grace = 1.0
        return Program(self, proc, executable, profile)

    def end(self, program):
        self.stop(program.proc)


def returning_user(mode):
    settings = dict(FIRST_RUN_SETTINGS)
    settings["Mode"] = mode
    return settings


# --------------------------------------------------------------------------
# Windows as they appear, from the X server's events

class _AnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("third", ctypes.c_ulong)]


class _XEvent(ctypes.Union):
    _fields_ = [("any", _AnyEvent), ("pad", ctypes.c_long * 24)]


MAP_NOTIFY = 19
REPARENT_NOTIFY = 21
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class WindowEvents:
    """Notes, with the moment each arrives, every window mapped as a child of
    the root (a window manager's frame) and every window taken from the root
    into another (by the window manager into a frame, by the tray host into
    the tray). Polling the X utilities instead would both miss the moment by
    its interval and load the machine while the start-up is timed."""

    def __init__(self, display):
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        Xlib._load()  # its error handler: a window may go before it is read
        self.lib = lib
        self.handle = lib.XOpenDisplay(display.encode())
        check(self.handle, f"cannot open the X display {display}")
        # Properties are read in this process, on a connection of their own:
        # starting xprop for every window that appears would load the
        # machine while the start-up is timed.
        self.query = lib.XOpenDisplay(display.encode())
        check(self.query, f"cannot open the X display {display}")
        self.root = lib.XDefaultRootWindow(self.handle)
        lib.XSelectInput(self.handle, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        lib.XSync(self.handle, 0)
        self.events = []  # (moment, kind, window, new parent or 0)
        self.lock = threading.Lock()
        self.stopping = False
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.lib.XConnectionNumber(self.handle)
        event = _XEvent()
        while not self.stopping:
            if not self.lib.XPending(self.handle):
                select.select([fd], [], [], 0.05)
                continue
            self.lib.XNextEvent(self.handle, ctypes.byref(event))
            moment = time.monotonic()
            kind = event.any.type
            if kind == MAP_NOTIFY and event.any.event == self.root:
                with self.lock:
                    self.events.append((moment, "map", event.any.window, 0))
            elif kind == REPARENT_NOTIFY and event.any.event == self.root:
                with self.lock:
                    self.events.append((moment, "reparent", event.any.window, event.any.third))

    def since(self, moment):
        with self.lock:
            return [e for e in self.events if e[0] >= moment]

    def _property(self, window, name):
        """(format, raw bytes) of the property, or None where it is not set
        or the window has gone."""
        lib = self.lib
        atom = lib.XInternAtom(self.query, name.encode(), 0)
        kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = lib.XGetWindowProperty(self.query, window, atom, 0, 1024, 0, 0,  # AnyPropertyType
                                        ctypes.byref(kind), ctypes.byref(size),
                                        ctypes.byref(count), ctypes.byref(left),
                                        ctypes.byref(data))
        try:
            if status != 0 or not kind.value or not data.value:
                return None
            # Xlib hands 32-bit items over as C longs.
            width = {8: 1, 16: 2, 32: ctypes.sizeof(ctypes.c_long)}[size.value]
            return size.value, ctypes.string_at(data.value, count.value * width)
        finally:
            if data.value:
                lib.XFree(data)

    def pid(self, window):
        value = self._property(window, "_NET_WM_PID")
        if not value or value[0] != 32 or not value[1]:
            return None
        return ctypes.c_long.from_buffer_copy(value[1][:ctypes.sizeof(ctypes.c_long)]).value

    def name(self, window):
        value = self._property(window, "WM_NAME")
        return value[1].decode("utf-8", "replace") if value and value[0] == 8 else None

    def close(self):
        self.stopping = True
        self.thread.join(2)
        self.lib.XCloseDisplay(self.query)
        self.lib.XCloseDisplay(self.handle)


def wait_window_mapped(session, watcher, program, started, title, timeout=20):
    """The moment the window manager mapped the frame of `program`'s window
    captioned `title`."""
    known = {}

    def mapped():
        program.check_running()
        events = watcher.since(started)
        for _moment, kind, window, parent in events:
            if kind != "reparent" or window in known:
                continue
            known[window] = parent if (watcher.pid(window) == program.pid
                                       and watcher.name(window) == title) else None
        frames = {parent for parent in known.values() if parent}
        for moment, kind, window, _parent in events:
            if kind == "map" and window in frames:
                return moment
        return None

    return wait_for(mapped, timeout, f"the window \"{title}\" to be mapped", interval=0.02)


def wait_tray_docked(session, watcher, program, started, timeout=20):
    """The moment the tray host took `program`'s icon in."""
    known = {}

    def docked():
        program.check_running()
        icons = None
        for moment, kind, window, _parent in watcher.since(started):
            if kind != "reparent":
                continue
            if window not in known:
                if watcher.pid(window) != program.pid:
                    known[window] = False
                    continue
                if icons is None:
                    icons = {icon for icon, _x, _y in session.windows.tray_icons(program.pid)}
                if window not in icons:
                    continue  # not yet shown in the tray; looked at again
                known[window] = True
            if known[window]:
                return moment
        return None

    return wait_for(docked, timeout, "the tray icon in the tray host", interval=0.02)


# --------------------------------------------------------------------------
# Start-up

def measure_startup(session, program_path, reference_path, runs):
    """Exec to the first run's main window mapped, exec to the returning
    user's tray icon docked, and exec to the reference's window mapped, each
    `runs` times after one run to warm the file cache, taken in turns."""
    watcher = WindowEvents(session.display)
    kinds = {"first run": [], "returning": [], "reference": []}
    try:
        for run in range(runs + 1):
            for kind in kinds:
                profile = session.profile(f"startup-{kind.replace(' ', '-')}-{run}")
                if kind == "returning":
                    write_settings(profile, returning_user("Hourly"))
                started = time.monotonic()
                if kind == "reference":
                    program = session.start_reference(reference_path, profile)
                else:
                    program = session.start_program(program_path, profile)
                try:
                    if kind == "returning":
                        moment = wait_tray_docked(session, watcher, program, started)
                    else:
                        title = REFERENCE_TITLE if kind == "reference" else TITLE
                        moment = wait_window_mapped(session, watcher, program, started, title)
                finally:
                    session.end(program)
                if run > 0:
                    kinds[kind].append(moment - started)
                log(f"start-up {kind}, run {run}{' (warm-up)' if run == 0 else ''}: "
                    f"{(moment - started) * 1000:.0f} ms")
    finally:
        watcher.close()
    return kinds


# --------------------------------------------------------------------------
# Bell onset

def first_audible(recorder, moment, before=1.0, after=5.0):
    """The recording's frame of the first audible sample from `before`
    seconds ahead of `moment` (real time) to `after` seconds past it, or
    None."""
    with recorder.lock:
        data = bytes(recorder.data)
        base = recorder.start_estimate
    first = max(0, int((moment - before - base) * RATE))
    last = min(len(data) // 2, int((moment + after - base) * RATE))
    samples = array.array("h", data[first * 2:last * 2])
    for index, sample in enumerate(samples):
        if sample >= AUDIBLE or sample <= -AUDIBLE:
            return first + index
    return None


def silent_for(recorder, seconds):
    """Whether the last `seconds` of the recording are silent."""
    with recorder.lock:
        tail = bytes(recorder.data[-int(seconds * RATE) * 2:])
    samples = array.array("h", tail)
    return len(samples) >= int(seconds * RATE) and all(-AUDIBLE < s < AUDIBLE for s in samples)


def bell_at(session, program_path, reference_path, run, lead=2):
    """One full hour, rung by the clock or, given `reference_path`, by the
    user's shell loop playing that file. Returns the real moment of the
    hour and the recording's frame where the prelude became audible."""
    # A sound still ending from the run before must not pass for this one.
    wait_for(lambda: silent_for(session.recorder, 0.5), 10, "silence at the sound server")
    target = utc("2026-12-16 10:00:00") + 3600 * run
    offset, moment = place_clock(target, lead)
    if reference_path is None:
        profile = session.profile(f"bell-{run}")
        write_settings(profile, returning_user("Hourly"))
        program = session.start_program(program_path, profile, fake_time_offset=offset)
        process = program.proc
    else:
        env = session.program_env(session.profile(f"bell-reference-{run}"), offset)
        process = session.spawn_group(f"reference-bell-{run}",
                                      ["sh", os.path.join(HERE, "reference-bell.sh"),
                                       reference_path, "1"], env)
    try:
        # Only the prelude's first sample is wanted: a little after the
        # boundary is enough once it has been heard.
        def heard():
            if time.time() < moment + 0.3:
                return None
            return first_audible(session.recorder, moment)

        onset = wait_for(heard, lead + 8, "the prelude at the sound server", interval=0.1)
    finally:
        session.stop(process)
    return moment, onset


def measure_bells(session, program_path, invite_path, runs):
    """`runs` full hours for the clock and as many for the shell loop, in
    turns; each start is placed two seconds before its hour by libfaketime.
    Returns the lateness of each prelude's first audible sample."""
    heard = {"clock": [], "reference": []}
    for run in range(runs):
        for kind in heard:
            heard[kind].append(bell_at(session, program_path,
                                       invite_path if kind == "reference" else None, run))
            moment, onset = heard[kind][-1]
            log(f"bell onset {kind}, hour {run + 1}: "
                f"{(session.recorder.time_of(onset) - moment) * 1000:+.1f} ms")
    # The recording's start is known better the longer it runs; all onsets
    # are placed in time by the final estimate.
    return {kind: [session.recorder.time_of(onset) - moment for moment, onset in values]
            for kind, values in heard.items()}


# --------------------------------------------------------------------------
# Waiting: CPU time and memory

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """CPU time of the whole process: the kernel's nanosecond count for each
    living thread (precise), and the clock-tick count of utime + stime (which
    also holds threads that have ended, but in steps of 10 ms)."""
    precise = 0
    threads = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                precise += int(f.read().split()[0])
                threads += 1
        except (FileNotFoundError, ProcessLookupError):
            pass
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime, stime
    return precise / 1e9, ticks / CLOCK_TICKS, threads


def memory(pid):
    """The process's memory in kB, from the kernel's summary of its maps."""
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and parts[2] == "kB":
                values[parts[0].rstrip(":")] = int(parts[1])
    return values


def seconds_to_next_hour():
    return 3600 - time.time() % 3600


def measure_idle(session, program_path, reference_path, seconds=60.0, settle=5.0):
    """The clock, a returning user's (window hidden, only the tray icon), and
    the reference with its window never shown, side by side for `seconds`.
    No bell is due: mode "Hourly" and no full hour within the window."""
    # Real time here: a placed clock would put libfaketime's own work on the
    # clock's bill and not on the reference's.
    if seconds_to_next_hour() < seconds + settle + 30:
        pause = seconds_to_next_hour() + 2
        log(f"a full hour falls in the window; waiting {pause:.0f} s for it to pass")
        time.sleep(pause)
    profile = session.profile("idle")
    write_settings(profile, returning_user("Hourly"))
    # Pages of a file written moments ago (the build's executables and
    # sounds) stay dirty in the page cache until written back, and count as
    # Private_Dirty of whoever maps them: flushed first, they weigh on
    # neither process.
    os.sync()
    program = session.start_program(program_path, profile)
    reference = session.start_reference(reference_path, session.profile("idle-reference"),
                                        hidden=True, name="idle-reference")
    try:
        program.wait_tray_icon(20)
        log_path = os.path.join(session.artifacts, "idle-reference.log")

        def ticking():
            reference.check_running()
            with open(log_path) as f:
                return "ticking" in f.read()

        wait_for(ticking, 20, "the reference's first tick")
        check(not program.main_windows(), "the returning user's clock showed its window")
        time.sleep(settle)
        start = time.monotonic()
        before = {"clock": cpu_seconds(program.pid), "reference": cpu_seconds(reference.pid)}
        time.sleep(seconds)
        elapsed = time.monotonic() - start
        after = {"clock": cpu_seconds(program.pid), "reference": cpu_seconds(reference.pid)}
        memories = {"clock": memory(program.pid), "reference": memory(reference.pid)}
        program.check_running()
        reference.check_running()
    finally:
        session.end(program)
        session.end(reference)
    results = {}
    for kind in ("clock", "reference"):
        (p0, t0, n0), (p1, t1, n1) = before[kind], after[kind]
        results[kind] = {"cpu_per_hour": (p1 - p0) * 3600 / elapsed,
                         "cpu_ticks_per_hour": (t1 - t0) * 3600 / elapsed,
                         "threads": (n0, n1), "window": elapsed, "memory": memories[kind]}
        log(f"idle {kind}: {(p1 - p0) * 1000:.1f} ms CPU in {elapsed:.1f} s "
            f"({(t1 - t0) * 1000:.0f} ms by clock ticks), threads {n0}->{n1}, "
            f"Pss {memories[kind].get('Pss')} kB, Private_Dirty "
            f"{memories[kind].get('Private_Dirty')} kB")
    return results


# --------------------------------------------------------------------------

def run(build_dir, artifacts, which, bell_runs, startup_runs, idle_seconds):
    """Runs the desktop figures named in `which` in one session; returns
    what each measured."""
    program_path = os.path.join(build_dir, "tessaly-clock")
    reference_path = os.path.join(build_dir, "bench", "bench-reference")
    invite_path = os.path.join(build_dir, "Invite.wav")
    for path in (program_path, reference_path, invite_path):
        check(os.path.exists(path), f"{path} is missing; build first")
    results = {}
    with BenchSession("bench", artifacts) as session:
        session.start()
        if "lateness" in which:
            results["lateness"] = measure_bells(session, program_path, invite_path, bell_runs)
        if "idle" in which:
            results["idle"] = measure_idle(session, program_path, reference_path, idle_seconds)
        if "startup" in which:
            results["startup"] = measure_startup(session, program_path, reference_path,
                                                 startup_runs)
    return results


def median(values):
    return statistics.median(values) if values else float("nan")


__all__ = ["run", "median", "TestFailure"]
