"""Desktop cases beyond the test desktop's XEmbed tray: a status-notifier
host on a private session bus, a Wayland session under weston, the windows
opened over the always-on-top main window, and fractional scaling.

Each case is registered in CASES and run by desktop_cases.py as one ctest
test, like the cases there.
"""

import os
import re
import shutil
import subprocess
import sys

from desktop_session import (CLIENT_HEIGHT, CLIENT_WIDTH, EVENT_LIMIT, SCREEN, TITLE, Program,
                             Session, TestFailure, Xlib, check, log, stays_absent, wait_for,
                             write_settings)

CASES = {}

HERE = os.path.dirname(os.path.abspath(__file__))
# The status-notifier host needs Debian's own interpreter with its python3-dbus.
SYSTEM_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable

FIRST_RUN_SETTINGS = {"Mode": "Hourly", "Bell": "bell.wav", "Quarter": "sbell.wav",
                      "TimesPerDay": "3", "Time1": "20", "Time2": "5"}

# Places in the main window's client area, from its layout: (left, top,
# width, height).
EDT_BELL_SOUND = (16 + 9, 120 + 9, 231, 24)
BTN_CHIMES = (16 + 295, 216 + 8, 97, 25)
# The frames a first run (Hourly) shows.
FRAMES = {"rgBellSelect": (16, 16, 209, 97), "pnlBell": (16, 120, 401, 41),
          "pTimer": (16, 264, 401, 89)}


def case(name, **arguments):
    def register(function):
        CASES[name] = lambda context: function(context, **arguments)
        return function
    return register


def require(*tools):
    missing = [tool for tool in tools if not shutil.which(tool)]
    check(not missing, f"missing tools: {', '.join(missing)} (make test installs them)")


# --------------------------------------------------------------------------
# A private session bus with our own status-notifier host

class StatusNotifierHost:
    def __init__(self, session):
        self.session = session
        self.address = session.start_bus()
        self.env = dict(session.base_env, DBUS_SESSION_BUS_ADDRESS=self.address)
        self.proc = session.spawn("status-notifier-host",
                                  [SYSTEM_PYTHON, "-u", os.path.join(HERE, "status_notifier.py"),
                                   "watch"], env=self.env, stdout=subprocess.PIPE)
        os.set_blocking(self.proc.stdout.fileno(), False)
        self.lines = []
        self.partial = b""
        wait_for(lambda: "watching" in self.read(), EVENT_LIMIT, "the status-notifier host")

    def read(self):
        """The lines the host printed so far; a line still being written
        waits for its end."""
        check(self.proc.poll() is None, "the status-notifier host ended")
        try:
            chunk = self.proc.stdout.read()
        except (BlockingIOError, TypeError):
            chunk = None
        if chunk:
            *complete, self.partial = (self.partial + chunk).split(b"\n")
            self.lines += [line.decode() for line in complete]
        return self.lines

    def wait_item(self):
        def registered():
            found = [line.split()[1:] for line in self.read() if line.startswith("registered ")]
            return found[0] if found else None
        return wait_for(registered, EVENT_LIMIT, "the program's icon to register with the host")

    def tooltip(self):
        """The title of the item's tooltip as the host last read it, None
        before the first."""
        titles = [line[len("tooltip "):] for line in self.read() if line.startswith("tooltip ")]
        return titles[-1] if titles else None

    def wait_tooltip(self, wanted, timeout=EVENT_LIMIT):
        try:
            wait_for(lambda: self.tooltip() == wanted, timeout, f"the tooltip {wanted!r}")
        except TestFailure as failure:
            raise TestFailure(f"{failure}; it reads {self.tooltip()!r}") from None

    def call(self, *args):
        result = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "status_notifier.py"), *args],
                                env=self.env, capture_output=True, text=True, timeout=20)
        check(result.returncode == 0, f"status_notifier.py {' '.join(args)} failed: "
              f"{result.stderr.strip()}")
        return result.stdout


@case("status_notifier")
def status_notifier(context):
    """Under a status-notifier host a click on the icon (Activate) opens a
    returning user's window; the menu's Open does too; the icon names the
    program on the bus."""
    with Session("status_notifier", context.artifacts) as session:
        session.start()
        host = StatusNotifierHost(session)
        profile = session.profile()
        write_settings(profile, FIRST_RUN_SETTINGS)
        program = session.start_program(context.program, profile)
        service, path = host.wait_item()
        log(f"the icon registered as {service} {path}")
        check(not session.windows.tray_icons(program.pid),
              "the icon docked in the XEmbed tray as well")
        stays_absent(program.main_windows, 1.0, "a returning user's start shows its window")

        props = dict(line.split("=", 1) for line in host.call("properties", service,
                                                               path).splitlines())
        check(props.get("Id") == TITLE and props.get("Title") == TITLE,
              f"the icon's id and title on the bus are {props.get('Id')!r} and "
              f"{props.get('Title')!r}, expected {TITLE!r}")

        host.call("activate", service, path)
        window = program.wait_main_window()

        session.windows.close(window)
        wait_for(lambda: not program.main_windows(), EVENT_LIMIT, "the closed window to be hidden")
        host.call("menu", service, path, "Open")
        program.wait_main_window()
        program.check_running()


# --------------------------------------------------------------------------
# Wayland: weston nested in the X server

WESTON_BACKGROUND = (0x10, 0x30, 0x50)
# Qt's own window decoration under Wayland (bradient, Qt 6.4): a 30-pixel
# title bar, 3-pixel borders, buttons of 18 pixels right-aligned.
DECORATION_TOP, DECORATION_SIDE = 30, 3
MAXIMIZE_BUTTON_CENTRE = (-49 + 9, 6 + 9)  # from the frame's right edge and top
MINIMIZE_BUTTON_CENTRE = (-72 + 9, 6 + 9)


class Weston:
    def __init__(self, session, key_repeat=True):
        """Weston on the session's X server; without `key_repeat` it tells
        its clients not to repeat a key held down."""
        require("weston")
        self.session = session
        runtime = os.path.join(session.dir, "weston-runtime")
        os.makedirs(runtime, mode=0o700)
        config = os.path.join(session.dir, "weston.ini")
        with open(config, "w") as out:
            out.write("[core]\nidle-time=0\n[shell]\nbackground-color=0xff%02x%02x%02x\n"
                      "panel-position=none\nlocking=false\nanimation=none\n"
                      "startup-animation=none\n" % WESTON_BACKGROUND)
            if not key_repeat:
                out.write("[keyboard]\nrepeat-rate=0\n")
        env = dict(session.x_env, XDG_RUNTIME_DIR=runtime)
        self.socket = os.path.join(runtime, "wayland-test")
        session.spawn("weston", ["weston", "--backend=x11-backend.so", "--use-pixman",
                                 f"--width={SCREEN[0]}", f"--height={SCREEN[1]}",
                                 "--socket=wayland-test", f"--config={config}"], env=env)
        wait_for(lambda: os.path.exists(self.socket), EVENT_LIMIT, "weston's socket")
        wait_for(lambda: self.screen().pixel(SCREEN[0] // 2, SCREEN[1] // 3)
                 == WESTON_BACKGROUND, EVENT_LIMIT, "weston's desktop")
        # The compositor's pointer out of the pictures.
        session.windows.move(SCREEN[0] - 1, SCREEN[1] - 1)

    def screen(self):
        return Xlib.grab(self.session.display, 0, 0, *SCREEN)

    def window_box(self):
        """The bounding box of everything on weston's desktop but its
        background and the pointer parked in the corner, as (left, top,
        width, height), or None."""
        image = self.screen()
        stride = image.width * 3
        pixel = bytes(WESTON_BACKGROUND)
        # The pointer's picture lies within this corner.
        corner = 48
        rows = []
        for y in range(image.height):
            width = image.width - corner if y >= image.height - corner else image.width
            if image.rgb[y * stride:y * stride + width * 3] != pixel * width:
                rows.append(y)
        if not rows:
            return None
        # The title bar's corners are rounded: the sides are read lower down.
        columns = []
        for y in (rows[len(rows) // 4], rows[len(rows) // 2], rows[len(rows) * 3 // 4]):
            row = image.rgb[y * stride:(y + 1) * stride]
            used = [x for x in range(image.width - corner) if row[x * 3:x * 3 + 3] != pixel]
            columns += used[:1] + used[-1:]
        if not columns:
            return None
        return (min(columns), rows[0], max(columns) - min(columns) + 1, rows[-1] - rows[0] + 1)

    def start_program(self, program, profile, name="program", environment=None):
        """The program as a client of weston; `environment` sets further
        variables."""
        env = dict(self.session.base_env)
        env.update(profile)
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket, NO_AT_BRIDGE="1",
                   SDL_AUDIODRIVER="dummy")
        env.update(environment or {})
        proc = self.session.spawn(name, [program], env=env, death_signal="KILL")
        proc.grace = 1.0
        return Program(self.session, proc, program, profile)


@case("wayland")
def wayland(context):
    """Under weston: the window shows with no way to maximise it that ends
    the program; after the decoration's Minimize a second start brings it
    back."""
    with Session("wayland", context.artifacts) as session:
        session._start_x()
        weston = Weston(session)
        program = weston.start_program(context.program, session.profile())
        expected = (CLIENT_WIDTH + 2 * DECORATION_SIDE)

        def shown():
            program.check_running()
            box = weston.window_box()
            return box if box and box[2] == expected else None

        box = wait_for(shown, EVENT_LIMIT,
                       f"the main window, {expected} pixels wide with its decoration")
        log(f"the window is at {box}")
        left, top, width, height = box

        # The decoration's Maximize: the window returns to its place and
        # size at once, and the program goes on; a second time too.
        for _time in range(2):
            session.windows.click(left + width + MAXIMIZE_BUTTON_CENTRE[0],
                                  top + MAXIMIZE_BUTTON_CENTRE[1])
            session.windows.move(SCREEN[0] - 1, SCREEN[1] - 1)
            stays_absent(lambda: not program.running(), 1.5, "the program ended after Maximize")
            wait_for(lambda: weston.window_box() == box, 5,
                     f"the window to stay at {box} after Maximize")

        # The decoration's Minimize hides the window; a second start shows it.
        session.windows.click(left + width + MINIMIZE_BUTTON_CENTRE[0],
                              top + MINIMIZE_BUTTON_CENTRE[1])
        session.windows.move(SCREEN[0] - 1, SCREEN[1] - 1)
        wait_for(lambda: weston.window_box() is None, EVENT_LIMIT, "the window to go on Minimize")
        program.check_running()
        second = weston.start_program(context.program, program.profile, name="second-start")
        status = second.wait_exit(EVENT_LIMIT)
        check(status == 0, f"the second start ended with {status}")
        wait_for(shown, EVENT_LIMIT, "the window to come back on the second start")
        program.check_running()
        with open(os.path.join(context.artifacts, "program.log"), errors="replace") as text:
            errors = [line for line in text if "rotocol error" in line]
        check(not errors, f"the program reports: {errors}")


# --------------------------------------------------------------------------
# Windows over the main window, on the X desktop

def stacking(session):
    result = session.windows.run("xprop", "-root", "-notype", "_NET_CLIENT_LIST_STACKING")
    check(result.returncode == 0 and "#" in result.stdout, "no stacking order from the window "
          "manager")
    return [int(h, 16) for h in re.findall(r"0x[0-9a-fA-F]+", result.stdout.split("#", 1)[1])]


def check_above(session, window, main, what):
    order = stacking(session)
    check(window in order and main in order, f"the {what} or the main window is not managed")
    log(f"stacking, bottom to top: {[hex(w) for w in order]}")
    check(order.index(window) > order.index(main),
          f"the {what} ({hex(window)}) is below the main window ({hex(main)}) in the window "
          f"manager's stacking order")


def wait_window(session, pid, title, what):
    def found():
        windows = [w for w in session.windows.managed(pid, title=title)
                   if (session.windows.info(w) or {}).get("viewable")]
        return windows[0] if windows else None
    return wait_for(found, 10, what)


def workarea(session):
    value = session.windows.run("xprop", "-root", "-notype", "_NET_WORKAREA").stdout
    numbers = [int(n) for n in re.findall(r"\d+", value.split("=", 1)[-1])][:4]
    return tuple(numbers) if len(numbers) == 4 else (0, 0) + SCREEN


def check_inside_workarea(session, window, what):
    """The window's frame lies within the work area, once the window manager
    has framed it and the program has had the chance to move it."""
    x0, y0, w, h = workarea(session)
    seen = []

    def inside():
        info = session.windows.info(window)
        left, right, top, bottom = session.windows.frame_extents(window)
        frame = (info["x"] - left, info["y"] - top, info["x"] + info["width"] + right,
                 info["y"] + info["height"] + bottom)
        seen[:] = [frame]
        return (frame[0] >= x0 and frame[1] >= y0 and frame[2] <= x0 + w
                and frame[3] <= y0 + h)

    try:
        wait_for(inside, EVENT_LIMIT, f"the {what} to lie in the work area")
    except TestFailure:
        raise TestFailure(f"the {what}'s frame {seen[0]} leaves the screen's work area "
                          f"{(x0, y0, x0 + w, y0 + h)}") from None
    log(f"the {what}'s frame spans {seen[0]}; the work area {x0},{y0} {w}x{h}")


def open_about(session, window, pid, scale=1):
    """Help > About through the menu bar: File opens with a click, the left
    arrow goes round to Help, the last menu, whose first item is About (the
    right one would open the Bells menu's submenu on its way)."""
    info = session.windows.info(window)
    menu_bar = info["height"] - round(CLIENT_HEIGHT * scale)
    session.windows.activate(window)
    session.windows.click(info["x"] + round(18 * scale), info["y"] + menu_bar // 2)
    menus = wait_for(lambda: session.windows.popup_menus(pid), EVENT_LIMIT, "the File menu")
    file_menu_x = menus[0][1]["x"]

    def key(name):
        result = session.windows.run("xdotool", "key", name)
        check(result.returncode == 0, f"xdotool key {name} failed: {result.stderr}")

    key("Left")
    wait_for(lambda: [m for m in session.windows.popup_menus(pid)
                      if m[1]["x"] > file_menu_x], EVENT_LIMIT, "the Help menu")
    key("Return")
    return wait_window(session, pid, "About", "the About box")


@case("dialogs_above")
def dialogs_above(context):
    """The file dialog and the About box open above the main window, which
    stays on top of other windows; the About box lies in the work area."""
    with Session("dialogs_above", context.artifacts) as session:
        session.start()
        program = session.start_program(context.program, session.profile())
        window = program.wait_main_window()
        session.windows.activate(window)
        x, y, _menu_bar = program.client_origin(window)
        left, top, width, height = EDT_BELL_SOUND
        session.windows.click(x + left + width // 2, y + top + height // 2, repeat=2)
        dialog = wait_window(session, program.pid, "Choose Principle Sound",
                             "the file dialog")
        check_above(session, dialog, window, "file dialog")
        session.windows.close(dialog)
        wait_for(lambda: not session.windows.managed(program.pid, title="Choose Principle Sound"),
                 5, "the file dialog to close")

        about = open_about(session, window, program.pid)
        check_above(session, about, window, "About box")
        check_inside_workarea(session, about, "About box")
        program.check_running()


@case("error_box_above")
def error_box_above(context):
    """The error box of a chime that is missing opens above the main window,
    and the window offers no maximise to the window manager."""
    with Session("error_box_above", context.artifacts) as session:
        session.start()
        folder = os.path.join(session.dir, "bare")
        os.makedirs(folder)
        program_path = os.path.join(folder, os.path.basename(context.program))
        shutil.copy2(context.program, program_path)
        profile = session.profile()
        write_settings(profile, dict(FIRST_RUN_SETTINGS, Mode="Clock"))
        program = session.start_program(program_path, profile)
        program.wait_tray_icon()
        # A second start brings the hidden window up.
        second = session.start_program(program_path, profile, name="second-start")
        check(second.wait_exit(EVENT_LIMIT) == 0, "the second start failed")
        window = program.wait_main_window()
        session.windows.activate(window)
        x, y, _menu_bar = program.client_origin(window)
        left, top, width, height = BTN_CHIMES
        session.windows.click(x + left + width // 2, y + top + height // 2)
        box = wait_for(lambda: program.error_boxes(), EVENT_LIMIT,
                       "the error box of the chimes' Test")[0]
        check_above(session, box, window, "error box")
        actions = session.windows.atoms(window, "_NET_WM_ALLOWED_ACTIONS")
        log(f"the main window allows {sorted(actions)}")
        check(not actions & {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                             "_NET_WM_ACTION_FULLSCREEN"},
              f"the window manager offers to maximise the main window: {sorted(actions)}")
        program.check_running()


# --------------------------------------------------------------------------
# Fractional scaling

def edge_present(image, fixed, start, end, horizontal, background):
    """Whether a line of frame pixels runs along the edge at `fixed` (a row
    when `horizontal`) over the middle of start..end, within a pixel."""
    span = end - start
    for line in range(fixed - 2, fixed + 3):
        points = range(start + span // 5, end - span // 5)
        pixels = [image.pixel(p, line) if horizontal else image.pixel(line, p) for p in points]
        if pixels and all(pixel != background for pixel in pixels):
            return True
    return False


@case("scale_1_5", scale=1.5)
@case("scale_2", scale=2)
def scaled(context, scale):
    """At a scale of 1.5 or 2 every frame of the window keeps its four edges
    and the About box lies within the screen's work area."""
    with Session(f"scale_{scale}", context.artifacts) as session:
        session.start()
        session.x_env["QT_SCALE_FACTOR"] = str(scale)
        program = session.start_program(context.program, session.profile())
        window = program.wait_main_window()
        session.windows.activate(window)
        session.windows.move(0, 0)
        info = session.windows.info(window)
        client_height = round(CLIENT_HEIGHT * scale)
        origin_x, origin_y = info["x"], info["y"] + info["height"] - client_height
        log(f"window {info['width']}x{info['height']} at scale {scale}")

        def missing_edges():
            image = Xlib.grab(session.display, 0, 0, *SCREEN)
            background = image.pixel(origin_x + round(4 * scale), origin_y + round(4 * scale))
            missing = []
            for name, (left, top, width, height) in FRAMES.items():
                x0, y0 = origin_x + round(left * scale), origin_y + round(top * scale)
                x1 = origin_x + round((left + width) * scale) - 1
                y1 = origin_y + round((top + height) * scale) - 1
                for edge, fixed, start, end, horizontal in (("top", y0, x0, x1, True),
                                                            ("bottom", y1, x0, x1, True),
                                                            ("left", x0, y0, y1, False),
                                                            ("right", x1, y0, y1, False)):
                    if not edge_present(image, fixed, start, end, horizontal, background):
                        missing.append(f"{name} {edge}")
            return missing

        try:
            wait_for(lambda: not missing_edges(), EVENT_LIMIT, "every frame's four edges")
        except TestFailure:
            image = Xlib.grab(session.display, 0, 0, *SCREEN)
            image.write_png(os.path.join(context.artifacts, "window.png"))
            raise TestFailure(f"at scale {scale} these frame edges are not drawn: "
                              f"{', '.join(missing_edges())}") from None

        about = open_about(session, window, program.pid, scale)
        check_inside_workarea(session, about, "About box")
        Xlib.grab(session.display, 0, 0, *SCREEN).write_png(
            os.path.join(context.artifacts, "about-box.png"))
        program.check_running()


# --------------------------------------------------------------------------
# The sound mixer's view

# The bell player's Play button: the left half of its bar in the bell panel.
PLAY_BELL = (16 + 336 + 14, 120 + 8 + 12)


@case("mixer_names")
def mixer_names(context):
    """A bell played from the window reaches the sound server under the
    program's name, on streams a user understands, as event sounds."""
    with Session("mixer_names", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        program = session.start_program(program_path, session.profile())
        window = program.wait_main_window()
        session.windows.activate(window)
        x, y, _menu_bar = program.client_origin(window)
        session.windows.click(x + PLAY_BELL[0], y + PLAY_BELL[1])

        def stream():
            result = subprocess.run(["pactl", "list", "sink-inputs"],
                                    env=session.pulse_client_env(), capture_output=True,
                                    text=True, timeout=10)
            streams = []
            for block in result.stdout.split("Sink Input #")[1:]:
                props = dict(re.findall(r'^\s*([\w.]+) = "(.*)"$', block, re.MULTILINE))
                if props.get("application.process.id") == str(program.pid):
                    streams.append(props)
            return streams

        # The tap before the bell plays on a stream of its own.
        expected = [{"application.name": TITLE, "media.name": name, "media.role": "event"}
                    for name in ("Taps and strikes", "Bells")]
        seen = []

        def both():
            for props in stream():
                found = {key: props.get(key) for key in ("application.name", "media.name",
                                                         "media.role")}
                if found not in seen:
                    seen.append(found)
            return all(each in seen for each in expected)

        try:
            wait_for(both, EVENT_LIMIT, "the tap's and the bell's streams at the sound server")
        except TestFailure:
            raise TestFailure(f"the mixer showed {seen}, expected {expected}") from None
        log(f"the streams: {seen}")
        program.check_running()
