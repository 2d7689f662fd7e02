"""A throw-away desktop for one test: an X server, a window manager, a tray
host and a sound server whose output is recorded, and the program started in
it as a user would start it.

Everything here uses the standard library and a handful of command-line tools
(Xvfb, openbox, trayer, pulseaudio, parec, pactl, xdotool, wmctrl, xprop,
xwininfo, setpriv); libX11 is reached through ctypes for the two things those
tools cannot do: read a selection owner and read back pixels.

Each session owns every process it starts and ends them by process id when it
is left, whether the test passed or not.
"""

import array
import configparser
import ctypes
import ctypes.util
import glob
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave
import zlib

TITLE = "Tessaly Clock"
CLIENT_WIDTH = 432
CLIENT_HEIGHT = 359
SCREEN = (1280, 800)
RATE = 44100
SINK = "tessaly_rec"

TOOLS = ["Xvfb", "openbox", "trayer", "pulseaudio", "parec", "pactl", "xdotool", "wmctrl",
         "xprop", "xwininfo", "setpriv"]


class TestFailure(AssertionError):
    pass


class LoadedMachine(TestFailure):
    """A check of timing or of sound that runs short (a bell's onset, a
    dropout partway through a sound) failed while the machine was loaded,
    which can cause that as well as the program: the case is run once more,
    and on that run such findings are only reported. On a machine that is not
    loaded, the finding is the program's, and fails."""

    # Set for the second run.
    only_report = False


# The share of the last ten seconds in which some task waited for a CPU
# (Linux's pressure stall information), in percent, above which a late or
# broken sound may be the machine's doing.
LOADED_PRESSURE = 2.0


def cpu_pressure():
    """The last ten seconds' CPU pressure in percent, or None where the
    kernel does not tell."""
    try:
        with open("/proc/pressure/cpu") as pressure:
            for line in pressure:
                fields = dict(f.split("=") for f in line.split()[1:])
                if line.startswith("some"):
                    return float(fields["avg10"])
    except (OSError, ValueError, KeyError):
        pass
    return None


def machine_load():
    """The CPU pressure now (None where unknown), and the words that report
    it with the load average beside a finding."""
    pressure = cpu_pressure()
    load = ", ".join(f"{figure:.2f}" for figure in os.getloadavg())
    return pressure, (f"CPU pressure {pressure if pressure is not None else 'unknown'} %, "
                      f"load average {load}")


def check_timing(condition, message):
    """As check, for what a loaded machine can upset (see LoadedMachine)."""
    if condition:
        return
    pressure, load = machine_load()
    found = f"{message} ({load})"
    if pressure is not None and pressure < LOADED_PRESSURE:
        raise TestFailure(f"{found}: the machine was not loaded, so the program is at fault")
    if LoadedMachine.only_report:
        log(f"{found}: reported, the machine is loaded")
        return
    raise LoadedMachine(found)


def judge_dropouts(sound, what):
    """Fails for a sound that ran short at the server partway through."""
    check_timing(not sound.gaps, f"{what} had {sound.gaps} dropouts, "
                                 f"{sound.gap_seconds * 1000:.1f} ms in all")


# How long a desktop case waits for something that is bound to happen (a
# window shown, an icon docked, a server up): never part of what is judged,
# so generous enough for a machine under heavy load.
EVENT_LIMIT = 60


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def wait_for(condition, timeout, what, interval=0.05):
    """Polls `condition` until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TestFailure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def stays_absent(condition, period, what, interval=0.05):
    """Fails if `condition` becomes true within `period` seconds. Used only
    where the claim is that something does not happen."""
    deadline = time.monotonic() + period
    while time.monotonic() < deadline:
        value = condition()
        if value:
            raise TestFailure(f"{what}: {value}")
        time.sleep(interval)


def log(message):
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


# --------------------------------------------------------------------------
# libX11 through ctypes

class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_ERROR_HANDLER_TYPE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Xlib:
    """The few Xlib calls the tools on the command line do not offer."""

    _lib = None
    _handler = None
    _errors = 0

    @classmethod
    def _load(cls):
        if cls._lib is None:
            name = ctypes.util.find_library("X11") or "libX11.so.6"
            lib = ctypes.CDLL(name)
            lib.XOpenDisplay.restype = ctypes.c_void_p
            lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
            lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
            lib.XInternAtom.restype = ctypes.c_ulong
            lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
            lib.XGetSelectionOwner.restype = ctypes.c_ulong
            lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
            lib.XDefaultRootWindow.restype = ctypes.c_ulong
            lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            lib.XGetImage.restype = ctypes.POINTER(_XImage)
            lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
            lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
            lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

            # Xlib's own handler ends the process on any protocol error, such
            # as reading a window that has just gone away.
            def on_error(_display, _event):
                cls._errors += 1
                return 0

            cls._handler = _ERROR_HANDLER_TYPE(on_error)
            lib.XSetErrorHandler(cls._handler)
            cls._lib = lib
        return cls._lib

    @classmethod
    def _open(cls, display):
        lib = cls._load()
        handle = lib.XOpenDisplay(display.encode())
        if not handle:
            raise TestFailure(f"cannot open the X display {display}")
        return lib, handle

    @classmethod
    def selection_owner(cls, display, selection):
        lib, handle = cls._open(display)
        try:
            atom = lib.XInternAtom(handle, selection.encode(), 0)
            return lib.XGetSelectionOwner(handle, atom)
        finally:
            lib.XCloseDisplay(handle)

    @classmethod
    def grab(cls, display, x, y, width, height):
        """Reads a rectangle of the screen as an Image."""
        lib, handle = cls._open(display)
        try:
            errors = cls._errors
            root = lib.XDefaultRootWindow(handle)
            image = lib.XGetImage(handle, root, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
            lib.XSync(handle, 0)
            if not image or cls._errors != errors:
                raise TestFailure(f"cannot read the screen at {width}x{height}+{x}+{y}")
            try:
                ximage = image.contents
                check(ximage.bits_per_pixel == 32 and ximage.red_mask == 0xFF0000
                      and ximage.green_mask == 0xFF00 and ximage.blue_mask == 0xFF
                      and ximage.byte_order == 0,
                      "the X server's pixel layout is not the expected 32-bit BGRX")
                stride = ximage.bytes_per_line
                data = ctypes.string_at(ximage.data, stride * height)
            finally:
                lib.XDestroyImage(image)
        finally:
            lib.XCloseDisplay(handle)
        rgb = bytearray(width * height * 3)
        for row in range(height):
            line = data[row * stride: row * stride + width * 4]
            out = memoryview(rgb)[row * width * 3: (row + 1) * width * 3]
            out[0::3] = line[2::4]
            out[1::3] = line[1::4]
            out[2::3] = line[0::4]
        return Image(width, height, bytes(rgb))


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def write_png(self, path):
        def chunk(kind, payload):
            return (struct.pack(">I", len(payload)) + kind + payload
                    + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))

        stride = self.width * 3
        raw = b"".join(b"\x00" + self.rgb[r * stride:(r + 1) * stride] for r in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        temporary = path + ".part"
        with open(temporary, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        os.replace(temporary, path)


# --------------------------------------------------------------------------
# Windows, as the X utilities see them

def parse_window_ids(text):
    return [int(h, 16) for h in re.findall(r"0x[0-9a-fA-F]+", text)]


class Windows:
    def __init__(self, session):
        self.session = session

    def run(self, *argv, timeout=10):
        return subprocess.run(argv, env=self.session.x_env, capture_output=True, text=True,
                              timeout=timeout)

    def properties(self, window, *names):
        """Property name -> text of its value, None where not set; {} when
        the window is gone."""
        result = self.run("xprop", "-id", str(window), "-notype", *names)
        if result.returncode != 0:
            return {}
        values = {name: None for name in names}
        for line in result.stdout.splitlines():
            match = re.match(r"^(\w+)\s*[:=]\s*(.*)$", line)
            if match and match.group(1) in values and match.group(2).strip() != "not found.":
                values[match.group(1)] = match.group(2).strip()
        return values

    def atoms(self, window, name):
        value = self.properties(window, name).get(name)
        return set(a.strip() for a in value.split(",")) if value else set()

    def client_list(self):
        result = self.run("xprop", "-root", "-notype", "_NET_CLIENT_LIST")
        if result.returncode != 0 or "#" not in result.stdout:
            return []
        return parse_window_ids(result.stdout.split("#", 1)[1])

    def info(self, window):
        """xwininfo's geometry and map state; None when the window is gone."""
        result = self.run("xwininfo", "-id", str(window))
        if result.returncode != 0:
            return None
        fields = {}
        for key, pattern in [("x", r"Absolute upper-left X:\s+(-?\d+)"),
                             ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                             ("width", r"Width:\s+(\d+)"), ("height", r"Height:\s+(\d+)")]:
            match = re.search(pattern, result.stdout)
            if not match:
                return None
            fields[key] = int(match.group(1))
        match = re.search(r"Map State:\s+(\w+)", result.stdout)
        fields["viewable"] = bool(match and match.group(1) == "IsViewable")
        fields["override_redirect"] = "Override Redirect State: yes" in result.stdout
        return fields

    def managed(self, pid, title=TITLE, types=None):
        """The windows of process `pid` that the window manager manages and
        that carry `title`, optionally of one of the given window types."""
        found = []
        for window in self.client_list():
            props = self.properties(window, "_NET_WM_PID", "WM_NAME", "_NET_WM_WINDOW_TYPE")
            if props.get("_NET_WM_PID") != str(pid):
                continue
            if title is not None and props.get("WM_NAME") != f'"{title}"':
                continue
            # The first type is the window's own; the rest are fallbacks.
            kind = (props.get("_NET_WM_WINDOW_TYPE") or "").split(",")[0].strip()
            if types is not None and kind not in types:
                continue
            found.append(window)
        return found

    def visible_of(self, pid):
        """All viewable windows of process `pid`, managed or not."""
        result = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                          "--name", "")
        return [int(w) for w in result.stdout.split()]

    def popup_menus(self, pid):
        """The open menus of process `pid`, as (window, xwininfo fields): the
        viewable windows it places itself, other than its tray icon and its
        tooltips."""
        icons = {icon for icon, _x, _y in self.tray_icons(pid)}
        menus = []
        for window in self.visible_of(pid):
            if window in icons:
                continue
            info = self.info(window)
            if not info or not info["viewable"] or not info["override_redirect"]:
                continue
            if "_NET_WM_WINDOW_TYPE_TOOLTIP" in self.atoms(window, "_NET_WM_WINDOW_TYPE"):
                continue
            menus.append((window, info))
        return menus

    def tray_icons(self, pid):
        """The icons of process `pid` docked in the tray host, each as
        (window, centre x, centre y)."""
        icons = []
        hosts = self.run("xdotool", "search", "--class", "trayer").stdout.split()
        seen = set()
        for host in hosts:
            tree = self.run("xwininfo", "-tree", "-id", host).stdout
            for line in tree.splitlines():
                # 0x600006 "name": ("class" "Class")  22x22+0+0  +1257+777
                match = re.match(r"\s*(0x[0-9a-f]+) .*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+"
                                 r"\s+\+(-?\d+)\+(-?\d+)\s*$", line)
                if not match:
                    continue
                window = int(match.group(1), 16)
                if window in seen:
                    continue
                seen.add(window)
                props = self.properties(window, "_NET_WM_PID")
                if props.get("_NET_WM_PID") != str(pid):
                    continue
                info = self.info(window)
                if not info or not info["viewable"]:
                    continue
                width, height = int(match.group(2)), int(match.group(3))
                icons.append((window, int(match.group(4)) + width // 2,
                              int(match.group(5)) + height // 2))
        return icons

    def frame_extents(self, window):
        value = self.properties(window, "_NET_FRAME_EXTENTS").get("_NET_FRAME_EXTENTS")
        if not value:
            return (0, 0, 0, 0)
        left, right, top, bottom = (int(v) for v in value.split(","))
        return left, right, top, bottom

    def activate(self, window):
        """Gives a window the focus through the window manager."""
        result = self.run("wmctrl", "-i", "-a", hex(window))
        check(result.returncode == 0, f"wmctrl could not activate {hex(window)}: {result.stderr}")

        def active():
            value = self.run("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout
            focus = self.run("xdotool", "getwindowfocus").stdout.strip()
            return (window in parse_window_ids(value.split("#", 1)[-1])
                    and focus == str(window))

        wait_for(active, EVENT_LIMIT, f"window {hex(window)} to become active")

    def close(self, window):
        """Closes a window through the window manager, as its close box does."""
        result = self.run("wmctrl", "-i", "-c", hex(window))
        check(result.returncode == 0, f"wmctrl could not close {hex(window)}: {result.stderr}")

    def move(self, x, y):
        # xdotool's --sync waits for a motion event, which never comes when
        # the pointer is already there, nor for a place off the screen.
        check(0 <= x < SCREEN[0] and 0 <= y < SCREEN[1], f"({x}, {y}) lies off the screen")
        where = self.run("xdotool", "getmouselocation", "--shell").stdout
        if f"X={x}\n" in where and f"Y={y}\n" in where:
            return
        result = self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        check(result.returncode == 0, f"xdotool mousemove failed: {result.stderr}")

    def click(self, x, y, button=1, repeat=1):
        self.move(x, y)
        argv = ["xdotool", "click"]
        if repeat > 1:
            argv += ["--repeat", str(repeat), "--delay", "80"]
        result = self.run(*argv, str(button))
        check(result.returncode == 0, f"xdotool click failed: {result.stderr}")

    def press(self, x, y, button):
        self.move(x, y)
        result = self.run("xdotool", "mousedown", str(button))
        check(result.returncode == 0, f"xdotool mousedown failed: {result.stderr}")

    def release(self, button):
        result = self.run("xdotool", "mouseup", str(button))
        check(result.returncode == 0, f"xdotool mouseup failed: {result.stderr}")


# --------------------------------------------------------------------------
# Sound: test recordings and the analysis of what the server played

# The levels of the test sounds, as fractions of full scale. Every sound is a
# square wave, so each sample's size alone tells which sound it belongs to.
LEVELS = {"prelude": 0.20, "quarter prelude": 0.30, "quarter body": 0.45, "bell body": 0.60,
          "strike": 0.90}
STRIKE_SECONDS = 0.040


def write_square_wave(path, parts, rate=RATE):
    """Writes a mono 16-bit WAV of square-wave parts given as (level, seconds)."""
    samples = array.array("h")
    period = 100
    for level, seconds in parts:
        amplitude = int(round(level * 32767))
        count = int(round(seconds * rate))
        start = len(samples)
        samples.extend(amplitude if ((start + i) % period) < period // 2 else -amplitude
                       for i in range(count))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(samples.tobytes())


def write_test_sounds(folder, bell_seconds=12.0, quarter_seconds=2.0, prelude_seconds=1.0):
    """The fixed and default sound names of the program, as test sounds."""
    write_square_wave(os.path.join(folder, "Invite.wav"), [(LEVELS["prelude"], prelude_seconds)])
    write_square_wave(os.path.join(folder, "sInvite.wav"),
                      [(LEVELS["quarter prelude"], prelude_seconds)])
    write_square_wave(os.path.join(folder, "bell.wav"),
                      [(LEVELS["strike"], STRIKE_SECONDS),
                       (LEVELS["bell body"], bell_seconds - STRIKE_SECONDS)])
    write_square_wave(os.path.join(folder, "sbell.wav"),
                      [(LEVELS["strike"], STRIKE_SECONDS),
                       (LEVELS["quarter body"], quarter_seconds - STRIKE_SECONDS)])


def _class_table():
    """Maps the high byte of a signed 16-bit sample to one letter: '.' for
    silence, a letter per level, '?' for anything else."""
    letters = {"prelude": "p", "quarter prelude": "r", "quarter body": "q", "bell body": "b",
               "strike": "s"}
    table = bytearray(256)
    for byte in range(256):
        high = byte - 256 if byte >= 128 else byte
        size = (high if high >= 0 else -high - 1) + 0.5  # in 1/128 of full scale
        code = "?"
        if size < 6:
            code = "."
        else:
            for name, level in LEVELS.items():
                if abs(size - level * 128) <= 4:
                    code = letters[name]
        table[byte] = ord(code)
    return bytes(table)


_CLASS_TABLE = _class_table()


class Sound:
    """One sound the server played: from its first to its last sample, with
    the silences inside it, where the server ran out of data, counted apart."""

    def __init__(self, kind, start, end, played, gaps, open_end):
        self.kind, self.start, self.end = kind, start, end
        self.played, self.gaps, self.open_end = played, gaps, open_end

    @property
    def seconds(self):
        """How much of the recording sounded, the silences inside left out."""
        return self.played / RATE

    @property
    def gap_seconds(self):
        return (self.end - self.start - self.played) / RATE

    def __repr__(self):
        gaps = (f", {self.gaps} dropouts of {self.gap_seconds * 1000:.1f} ms in all"
                if self.gaps else "")
        return (f"{self.kind} {self.start / RATE:.4f}-{self.end / RATE:.4f} s"
                f" ({self.seconds:.4f} s{gaps}{', still sounding' if self.open_end else ''})")


# Which part may follow which within one sound: a bell's strike leads into
# its body; any part may be interrupted by a dropout and go on.
_CONTINUES = {"p": "p", "r": "r", "s": "sbq", "b": "b", "q": "q", "?": ""}
_KINDS = {"p": "prelude", "r": "quarter prelude", "sb": "bell", "sq": "quarter bell",
          "s": "strike alone", "b": "bell body without its strike",
          "q": "quarter body without its strike"}
# Longest silence taken for a dropout inside one sound. Two sounds of the
# same kind never follow each other in the cases, so this can be generous.
MAX_DROPOUT = int(0.5 * RATE)
# The longest run of one level that a cut's fade-out (about 5 ms) leaves.
FADE_FRAMES = int(0.006 * RATE)
# A sound cut short of its end rings out past the cut, its level falling
# 60 dB over about a second: the levels it falls through, each for less than
# this, and the sizes between them, are its tail, neither part of what it
# played nor sounds of their own.
RELEASE_FRAMES = int(1.1 * RATE)
TAIL_RUN_FRAMES = int(0.06 * RATE)
_LETTER_LEVELS = {"p": LEVELS["prelude"], "r": LEVELS["quarter prelude"],
                  "q": LEVELS["quarter body"], "b": LEVELS["bell body"], "s": LEVELS["strike"]}


class Recorder:
    """Records the sound server's null sink through its monitor. The samples'
    wall-clock times are estimated from when they arrive: a sample has been
    played by the time it arrives, so the earliest arrival relative to the
    sample count bounds the recording's start."""

    def __init__(self, session):
        self.session = session
        self.data = bytearray()
        self.lock = threading.Lock()
        self.start_estimate = None
        self.proc = None
        self.thread = None
        self._runs = []  # [letter, start frame, end frame]
        self._classified = 0

    def start(self):
        self.proc = self.session.spawn(
            "recorder", ["parec", f"--device={SINK}.monitor", "--raw", "--format=s16le",
                         f"--rate={RATE}", "--channels=1", "--latency-msec=10",
                         "--client-name=desktop-test-recorder"],
            env=self.session.pulse_client_env(), stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        wait_for(lambda: self.frames() > RATE // 10, EVENT_LIMIT, "the recorder's first samples")

    def _read(self):
        fd = self.proc.stdout.fileno()
        while True:
            try:
                chunk = os.read(fd, 16384)
            except OSError:
                return
            arrived = time.time()
            if not chunk:
                return
            with self.lock:
                self.data += chunk
                start = arrived - (len(self.data) // 2) / RATE
                if self.start_estimate is None or start < self.start_estimate:
                    self.start_estimate = start

    def frames(self):
        with self.lock:
            return len(self.data) // 2

    def time_of(self, frame):
        with self.lock:
            return self.start_estimate + frame / RATE

    def _classify(self):
        with self.lock:
            end = len(self.data) // 2 * 2
            high = bytes(self.data[self._classified * 2 + 1:end:2])
        letters = high.translate(_CLASS_TABLE)
        frame = self._classified
        for match in re.finditer(rb"(.)\1*", letters, re.DOTALL):
            letter = chr(match.group(1)[0])
            length = match.end() - match.start()
            if self._runs and self._runs[-1][0] == letter:
                self._runs[-1][2] += length
            else:
                self._runs.append([letter, frame, frame + length])
            frame += length
        self._classified = frame

    def sounds(self):
        """What was played so far, as a list of Sounds. A bell starts with
        its strike; anything not made of the test sounds' parts is reported
        as such, so that a glitch cannot pass for a sound."""
        self._classify()
        total = self._classified
        found = []
        current = None  # [letters, start, end, played, gaps]

        def finish(open_end):
            letters = current[0]
            kind = "unknown sound" if "?" in letters else _KINDS.get(letters, "unknown sound")
            found.append(Sound(kind, current[1], current[2], current[3], current[4], open_end))

        tail_from = None  # where the current sound's tail began
        for letter, start, end in self._runs:
            if letter == ".":
                continue
            # A dropout may break a tail, as any sound.
            joins = start == current[2] if current and tail_from is None else (
                current and start - current[2] <= MAX_DROPOUT)
            # A strike always leads into its body, so what follows a strike
            # is never a tail, however soon a dropout breaks it.
            # Between the levels' bands (and below the lowest) a tail falls
            # through sizes no test sound has, for as long as it takes.
            if (joins and (end - start <= TAIL_RUN_FRAMES or letter == "?")
                    and current[0][-1] != "s"
                    and _LETTER_LEVELS.get(letter, 0) < _LETTER_LEVELS.get(current[0][-1], 0)
                    and (tail_from is None or end - tail_from <= RELEASE_FRAMES)):
                if tail_from is None:
                    # The tail falls from the cut on: the frames of the last
                    # level already below its full size are the tail's.
                    tail_from = self._full_level_end(current[0][-1], current[2])
                    current[3] -= current[2] - tail_from
                current[2] = end
                continue
            if current and start == current[2] and end - start <= FADE_FRAMES:
                # A sound cut short fades out through the lower levels; the
                # test sounds change level at once, so only a fade is this short.
                current[2] = end
                current[3] += end - start
                continue
            if tail_from is not None and current and letter in _CONTINUES[current[0][-1]]:
                # A dropout in a tail, or the same sound again: a new sound.
                finish(False)
                current = None
            tail_from = None
            if (current and start - current[2] <= MAX_DROPOUT
                    and letter in _CONTINUES[current[0][-1]]):
                if letter != current[0][-1]:
                    current[0] += letter
                if start > current[2]:
                    current[4] += 1
                current[2] = end
                current[3] += end - start
                continue
            if current:
                finish(False)
            current = [letter, start, end, end - start, 0]
        if current:
            finish(total - current[2] < MAX_DROPOUT)
        return found

    def _full_level_end(self, letter, end):
        """The frame after the last one before `end` at the full size of
        `letter`'s level (the test sounds are square waves: every frame of a
        part has one size)."""
        full = int(round(_LETTER_LEVELS[letter] * 32767)) - 1
        with self.lock:
            frame = end
            while frame > max(0, end - TAIL_RUN_FRAMES):
                value = int.from_bytes(self.data[frame * 2 - 2:frame * 2], "little", signed=True)
                if abs(value) >= full:
                    break
                frame -= 1
        return frame

    def describe(self):
        lines = []
        for sound in self.sounds():
            lines.append(f"  {sound!r}, starting at {self.clock_text(self.time_of(sound.start))}")
        return "\n".join(lines) or "  (silence)"

    def clock_text(self, wall_time):
        milliseconds = int(wall_time * 1000) % 1000
        return time.strftime("%H:%M:%S", time.gmtime(wall_time)) + f".{milliseconds:03d} real"

    def save(self, path):
        with self.lock:
            data = bytes(self.data)
        with wave.open(path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(data)


# --------------------------------------------------------------------------
# The session

def find_faketime_library():
    # The program runs threads (sound, Qt); the library's thread-safe build
    # is the one for it.
    for pattern in ["/usr/lib/*/faketime/libfaketimeMT.so.1",
                    "/usr/lib/faketime/libfaketimeMT.so.1",
                    "/usr/lib/*/faketime/libfaketime.so.1"]:
        found = sorted(glob.glob(pattern))
        if found:
            return found[0]
    return None


# The session bus: a session's own socket, everything allowed, and no
# folders of services to start on demand.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


# Variables of the surrounding session that would lead the program or the
# servers to another desktop, bus or sound server than the test's own.
_FOREIGN_VARIABLES = ["DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                      "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP",
                      "DESKTOP_SESSION", "SESSION_MANAGER", "PULSE_SERVER", "PULSE_SINK",
                      "PULSE_RUNTIME_PATH", "PULSE_COOKIE", "SDL_AUDIODRIVER", "LD_PRELOAD",
                      "FAKETIME", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                      "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                      "QT_FONT_DPI", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                      "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS",
                      "AT_SPI_BUS_ADDRESS"]


class Session:
    def __init__(self, name, artifacts):
        self.name = name
        self.artifacts = artifacts
        shutil.rmtree(artifacts, ignore_errors=True)
        os.makedirs(artifacts, exist_ok=True)
        # Under tests/isolated.sh the runtime folder is the test's own and is
        # removed after it even if this harness is killed.
        self.dir = tempfile.mkdtemp(prefix="desktop-", dir=os.environ.get("XDG_RUNTIME_DIR"))
        self.processes = []  # (name, Popen), in start order
        self.display = None
        self.recorder = None
        self.pulse_socket = None
        self.bus_address = None
        self.accessibility_address = None
        self.windows = Windows(self)
        base = {k: v for k, v in os.environ.items() if k not in _FOREIGN_VARIABLES}
        # Nothing started here may reach or autolaunch a session bus.
        base["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.dir, "no-bus")
        base["LANG"] = "C.UTF-8"
        base.pop("LC_ALL", None)
        base["TZ"] = "UTC"
        # Whatever is not given folders of its own below keeps to the
        # session's folder.
        base["HOME"] = os.path.join(self.dir, "home")
        os.makedirs(base["HOME"])
        self.base_env = base
        self.x_env = dict(base)

    # -- processes --------------------------------------------------------

    def spawn(self, name, argv, env, stdout=None, pass_fds=(), death_signal="TERM",
              stdin=subprocess.DEVNULL):
        """Starts a process this session owns. It gets `death_signal` should
        the harness itself be killed, so nothing outlives the test."""
        logfile = open(os.path.join(self.artifacts, name + ".log"), "ab")
        try:
            proc = subprocess.Popen(["setpriv", "--pdeathsig", death_signal, "--", *argv], env=env,
                                    stdin=stdin,
                                    stdout=stdout if stdout is not None else logfile,
                                    stderr=logfile, pass_fds=pass_fds)
        finally:
            logfile.close()
        self.processes.append((name, proc))
        return proc

    def stop(self, proc, timeout=3.0):
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(getattr(proc, "grace", timeout))
            except subprocess.TimeoutExpired:
                log(f"process {proc.pid} ({proc.args[4]}) ignored SIGTERM; killing it")
                proc.kill()
                proc.wait(5)

    def close(self):
        for _name, proc in reversed(self.processes):
            try:
                self.stop(proc)
            except Exception as error:  # keep ending the others
                log(f"could not end process {proc.pid}: {error}")
        self.processes = []
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        # The case's own time limit and a request to stop must not cut the
        # cleanup short; it is bounded by the processes' grace times.
        signal.setitimer(signal.ITIMER_REAL, 0)
        for number in (signal.SIGTERM, signal.SIGINT):
            signal.signal(number, signal.SIG_IGN)
        try:
            if value is not None:
                self.keep_evidence()
            elif self.recorder:
                self.recorder.save(os.path.join(self.artifacts, "recording.wav"))
        finally:
            self.close()
        return False

    def keep_evidence(self):
        """On failure: what the screen showed and what the server played."""
        try:
            if self.display:
                Xlib.grab(self.display, 0, 0, *SCREEN).write_png(
                    os.path.join(self.artifacts, "screen-at-failure.png"))
        except Exception as error:
            log(f"no screen capture: {error}")
        try:
            if self.recorder:
                self.recorder.save(os.path.join(self.artifacts, "recording.wav"))
                log("recorded sounds:\n" + self.recorder.describe())
        except Exception as error:
            log(f"no recording kept: {error}")
        log(f"logs and evidence are in {self.artifacts}")

    # -- the desktop ------------------------------------------------------

    def start(self):
        """The X server, the window manager, the tray host and the sound
        server with its recorder."""
        self._start_x()
        self._start_window_manager()
        self._start_tray()
        self._start_sound()

    def _start_x(self):
        read_end, write_end = os.pipe()
        try:
            proc = self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                       f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp",
                                       "-noreset"], env=self.base_env, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + EVENT_LIMIT
            while not number.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                check(remaining > 0 and proc.poll() is None, "Xvfb did not report its display")
                ready, _, _ = select.select([read_end], [], [], remaining)
                if ready:
                    chunk = os.read(read_end, 32)
                    check(chunk, "Xvfb ended without a display")
                    number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = ":" + number.decode().strip()
        self.x_env["DISPLAY"] = self.display
        log(f"X server on display {self.display}")

    def _start_window_manager(self):
        self.spawn("openbox", ["openbox", "--sm-disable"], env=self._desktop_env("openbox"))

        def managing():
            result = self.windows.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
            return result.returncode == 0 and "window id" in result.stdout

        wait_for(managing, EVENT_LIMIT, "the window manager")

    def _start_tray(self):
        self.spawn("trayer", ["trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                              "request", "--height", "24", "--SetDockType", "true",
                              "--transparent", "false"], env=self._desktop_env("trayer"))
        wait_for(lambda: Xlib.selection_owner(self.display, "_NET_SYSTEM_TRAY_S0"), EVENT_LIMIT,
                 "the tray host to take the system tray selection")

    def _desktop_env(self, name):
        env = dict(self.x_env)
        home = os.path.join(self.dir, name + "-home")
        os.makedirs(home, exist_ok=True)
        env["HOME"] = home
        env["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
        env["XDG_CACHE_HOME"] = os.path.join(home, ".cache")
        return env

    # -- a session bus ----------------------------------------------------

    def start_bus(self):
        """A private session bus. The processes the session starts from now
        on, the program among them, are given its address. Nothing on it is
        started on demand: every service there is one the session started
        and ends, however a client asks."""
        if self.bus_address:
            return self.bus_address
        self.bus_address = self._start_dbus_daemon("dbus-daemon", "session-bus",
                                                   "the session bus")
        self.x_env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        log(f"session bus at {self.bus_address}")
        return self.bus_address

    def _start_dbus_daemon(self, name, socket_name, what):
        """A bus daemon of the session's own, spawned as `name`, listening on
        the socket `socket_name` in the session's folder and starting nothing
        on demand; its address once it listens."""
        check(shutil.which("dbus-daemon"), "missing tool: dbus-daemon (make test installs it)")
        socket = os.path.join(self.dir, socket_name)
        config = socket + ".conf"
        with open(config, "w") as out:
            out.write(BUS_CONFIG.format(socket=socket))
        self.spawn(name, ["dbus-daemon", "--nofork", "--nopidfile", "--config-file=" + config],
                   env=self.base_env)
        wait_for(lambda: os.path.exists(socket), EVENT_LIMIT, what)
        return "unix:path=" + socket

    def start_accessibility_bus(self):
        """An accessibility bus of the session's own with the registry on it,
        as a desktop's accessibility launcher gives; the programs started
        from now on find it through the launcher's org.a11y.Bus on the
        session bus, its readers through `accessibility_env()`. Nothing on
        it is started on demand either."""
        if self.accessibility_address:
            return self.accessibility_address
        registry = shutil.which("at-spi2-registryd", path="/usr/libexec:/usr/lib/at-spi2-core")
        check(registry, "missing tool: at-spi2-registryd (package at-spi2-core)")
        self.start_bus()
        self.accessibility_address = self._start_dbus_daemon(
            "accessibility-bus", "accessibility-bus", "the accessibility bus")
        # Qt asks the launcher on the session bus for the address, and
        # connects only once told that a reader is on; given the address
        # in AT_SPI_BUS_ADDRESS it connects but never registers.
        self.spawn("accessibility-launcher",
                   [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     "accessibility_bus.py"),
                    self.accessibility_address], env=self.x_env)
        wait_for(lambda: self.bus_name_owned("org.a11y.Bus"), EVENT_LIMIT,
                 "the accessibility launcher on the session bus")
        self.spawn("at-spi2-registryd", [registry], env=self.accessibility_env())
        wait_for(lambda: self.bus_name_owned("org.a11y.atspi.Registry",
                                             bus=self.accessibility_address),
                 EVENT_LIMIT, "the accessibility registry")
        log(f"accessibility bus at {self.accessibility_address}")
        return self.accessibility_address

    def accessibility_env(self):
        """The environment of a reader of the accessibility bus."""
        return dict(self.x_env, AT_SPI_BUS_ADDRESS=self.accessibility_address)

    def bus_name_owned(self, name, bus=None):
        """Whether some client of the session bus, or of the bus at the
        address `bus`, owns `name`."""
        result = subprocess.run(
            ["dbus-send", f"--bus={bus}" if bus else "--session", "--print-reply",
             "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            env=self.x_env, capture_output=True, text=True, timeout=10)
        return result.returncode == 0 and "boolean true" in result.stdout

    # -- sound ------------------------------------------------------------

    def _start_sound(self):
        """A private PulseAudio server with one null sink, recorded."""
        folder = os.path.join(self.dir, "pulse")
        os.makedirs(os.path.join(folder, "home"))
        os.makedirs(os.path.join(folder, "runtime"), mode=0o700)
        self.pulse_socket = os.path.join(folder, "native")
        with open(os.path.join(folder, "client.conf"), "w") as conf:
            conf.write("autospawn = no\n")
        self.pulse_client_conf = os.path.join(folder, "client.conf")
        env = dict(self.base_env)
        env.update(HOME=os.path.join(folder, "home"),
                   XDG_CONFIG_HOME=os.path.join(folder, "home", ".config"),
                   XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
                   PULSE_RUNTIME_PATH=os.path.join(folder, "runtime"),
                   PULSE_STATE_PATH=os.path.join(folder, "state"),
                   PULSE_CLIENTCONFIG=self.pulse_client_conf)
        # As root the server warns that it is not meant to run as root and
        # runs all the same; --system would need the system-wide setup.
        # Anonymous access on a socket in our own folder needs no cookie.
        self.spawn("pulseaudio",
                   ["pulseaudio", "--daemonize=no", "--system=no", "-n", "--use-pid-file=no",
                    "--exit-idle-time=-1", "--realtime=no", "--high-priority=no",
                    "--log-target=stderr",
                    f"--load=module-native-protocol-unix socket={self.pulse_socket} "
                    "auth-anonymous=1 auth-cookie-enabled=0",
                    f"--load=module-null-sink sink_name={SINK} format=s16le rate={RATE} "
                    "channels=1 norewinds=1 sink_properties=device.description=Recorder"],
                   env=env)

        def serving():
            if not os.path.exists(self.pulse_socket):
                return False
            result = subprocess.run(["pactl", "info"], env=self.pulse_client_env(),
                                    capture_output=True, text=True, timeout=10)
            return result.returncode == 0 and f"Default Sink: {SINK}" in result.stdout

        wait_for(serving, EVENT_LIMIT, "the sound server")
        self.recorder = Recorder(self)
        self.recorder.start()
        log("sound server up, recording its output")

    def pulse_client_variables(self):
        return {"PULSE_SERVER": "unix:" + self.pulse_socket,
                "PULSE_CLIENTCONFIG": self.pulse_client_conf}

    def pulse_client_env(self):
        env = dict(self.base_env)
        env.update(self.pulse_client_variables())
        return env

    # -- the program ------------------------------------------------------

    def profile(self, name="user"):
        """A user's folders: HOME, XDG config, data, cache and runtime."""
        root = os.path.join(self.dir, name)
        folders = {"HOME": root, "XDG_CONFIG_HOME": os.path.join(root, ".config"),
                   "XDG_DATA_HOME": os.path.join(root, ".local", "share"),
                   "XDG_CACHE_HOME": os.path.join(root, ".cache"),
                   "XDG_RUNTIME_DIR": os.path.join(root, "runtime")}
        for key, path in folders.items():
            os.makedirs(path, mode=0o700 if key == "XDG_RUNTIME_DIR" else 0o777, exist_ok=True)
        return folders

    def install_program(self, build_dir, executable, sounds="real"):
        """A program folder: the built executable unchanged, beside its
        modules and either the built recordings or test sounds under the
        same names."""
        if sounds == "real":
            return executable
        folder = os.path.join(self.dir, "program")
        os.makedirs(folder)
        target = os.path.join(folder, os.path.basename(executable))
        shutil.copy2(executable, target)
        module = f"lib{os.path.basename(executable)}-sdl-audio.so"
        for name in [module, "clock.wav", "clock2.wav"]:
            shutil.copy2(os.path.join(build_dir, name), folder)
        # The presence sources' module, where this build has one.
        presence = os.path.join(build_dir, f"lib{os.path.basename(executable)}-presence.so")
        if os.path.exists(presence):
            shutil.copy2(presence, folder)
        write_test_sounds(folder)
        return target

    def start_program(self, executable, profile, fake_time_offset=None, name="program",
                      movable_clock=False, environment=None):
        """Starts the program, its wall clock `fake_time_offset` seconds
        from the real one where given; with `movable_clock`, the offset can
        be changed while it runs (Program.move_clock). `environment` sets
        further variables, or unsets those it gives None."""
        env = dict(self.x_env)
        env.update(profile)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["NO_AT_BRIDGE"] = "1"
        env.update(self.pulse_client_variables())
        env["SDL_AUDIODRIVER"] = "pulseaudio"
        if fake_time_offset is not None:
            library = find_faketime_library()
            check(library, "libfaketime is not installed (package faketime)")
            env["LD_PRELOAD"] = library
            if movable_clock:
                # The library reads the file again once a second has passed
                # since it last did; FAKETIME would override it.
                clock_file = os.path.join(self.dir, name + "-clock")
                write_clock_offset(clock_file, fake_time_offset)
                env["FAKETIME_TIMESTAMP_FILE"] = clock_file
                env["FAKETIME_CACHE_DURATION"] = "1"
            else:
                env["FAKETIME"] = f"{fake_time_offset:+d}"
            # Qt's timers and the sound stack run on the monotonic clock;
            # only the wall clock is placed.
            env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
            env["NO_FAKE_STAT"] = "1"
        for key, value in (environment or {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        # The program is not relied on to end on SIGTERM; nothing it could
        # save on the way out matters once the test is over.
        proc = self.spawn(name, [executable], env=env, death_signal="KILL")
        proc.grace = 1.0
        program = Program(self, proc, executable, profile)
        program.clock_file = env.get("FAKETIME_TIMESTAMP_FILE")
        return program


def write_clock_offset(path, offset):
    """Writes a libfaketime offset as the library reads it from a file, at
    once: it never sees the file half written."""
    with open(path + ".part", "w") as out:
        out.write(f"{offset:+d}\n")
    os.replace(path + ".part", path)


class Program:
    def __init__(self, session, proc, executable, profile):
        self.session, self.proc, self.executable, self.profile = session, proc, executable, profile
        self.windows = session.windows
        self.started = time.monotonic()
        self.ended = None
        self.clock_file = None
        # The moment of the end, taken when it happens rather than when a
        # poll notices it.
        threading.Thread(target=self._watch, daemon=True).start()

    def _watch(self):
        self.proc.wait()
        self.ended = time.monotonic()

    def move_clock(self, offset):
        """Sets the wall clock of a program started with a movable clock
        `offset` seconds from the real one; it takes it up within a second
        and a little."""
        check(self.clock_file, "the program was not started with a movable clock")
        write_clock_offset(self.clock_file, offset)

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def check_running(self):
        check(self.running(),
              f"the program ended unexpectedly (exit status {self.proc.returncode})")

    def main_windows(self):
        return [w for w in self.windows.managed(self.pid, types={"_NET_WM_WINDOW_TYPE_NORMAL",
                                                                 "_NET_WM_WINDOW_TYPE_UTILITY"})
                if (self.windows.info(w) or {}).get("viewable")]

    def wait_main_window(self, timeout=EVENT_LIMIT):
        def shown():
            self.check_running()
            found = self.main_windows()
            return found[0] if len(found) == 1 else None
        return wait_for(shown, timeout, "the main window to be shown")

    def error_boxes(self):
        return [w for w in self.windows.managed(self.pid, types={"_NET_WM_WINDOW_TYPE_DIALOG"})
                if (self.windows.info(w) or {}).get("viewable")]

    def tray_icon(self):
        icons = self.windows.tray_icons(self.pid)
        check(len(icons) <= 1, f"the program shows {len(icons)} tray icons")
        return icons[0] if icons else None

    def wait_tray_icon(self, timeout=EVENT_LIMIT):
        """The docked icon, once the tray host has laid it out on the screen:
        a host that has just taken it in may still show it past the edge."""
        def docked():
            self.check_running()
            icon = self.tray_icon()
            if icon and 0 <= icon[1] < SCREEN[0] and 0 <= icon[2] < SCREEN[1]:
                return icon
            return None
        return wait_for(docked, timeout, "the tray icon in the tray host, on the screen")

    def client_origin(self, window):
        """Screen position of the main window's client widget, below its menu
        bar, and the menu bar's height."""
        info = self.windows.info(window)
        menu_bar = info["height"] - CLIENT_HEIGHT
        return info["x"], info["y"] + menu_bar, menu_bar

    def wait_exit(self, timeout):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the program did not end within {timeout} s") from None

    def settings_path(self):
        return os.path.join(self.profile["XDG_CONFIG_HOME"], "Korvanel", "TessalyClock.conf")

    def autostart_path(self):
        return os.path.join(self.profile["XDG_CONFIG_HOME"], "autostart", "TessalyClock.desktop")


def write_settings(profile, values):
    """Stores settings as the program's settings store keeps them."""
    path = os.path.join(profile["XDG_CONFIG_HOME"], "Korvanel", "TessalyClock.conf")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write("[General]\n")
        for key, value in sorted(values.items()):
            out.write(f"{key}={value}\n")
    return path


def read_settings(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path)
    return dict(parser["General"]) if parser.has_section("General") else {}
