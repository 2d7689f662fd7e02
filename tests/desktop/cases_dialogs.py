"""Desktop cases: the windows the main window opens - Preferences, Sittings,
the About box and the main bell's file dialog - belong to it, open over it,
and when one closes the keyboard is back where it was in the main window.
All of it driven from the keyboard alone.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there and from the accessibility and desktop cases, so that each case
reads as the others do."""

import os
import re
from collections import namedtuple

from cases_accessibility import (keys, nodes, open_menu_items, read_tree, start_readable,
                                 wait_window, window_named)
from cases_desktops import Weston, check_above
from desktop_session import EVENT_LIMIT, TITLE, TestFailure, check, log, parse_window_ids, wait_for

h = None  # the harness module, desktop_cases


def register(harness):
    global h
    h = harness
    harness.case("dialogs_focus_back")(dialogs_focus_back)
    harness.case("wayland_transient")(wayland_transient)


# --------------------------------------------------------------------------
# The controls the keyboard leaves and must come back to

SITTING_EDIT = "Sitting time in minutes"
MAIN_BELL_EDIT = "Main bell sound file"
FILE_DIALOG = "Choose Principle Sound"


def focused_names(window):
    """The names of the controls of `window` a reader is told have the
    keyboard focus."""
    return [node["name"] for node, _path, above in nodes(window)
            if above and "focused" in node["states"] and node["name"]]


def held_text(window, name):
    """What the editable text `name` of `window` holds; None where it has
    none."""
    for node, _path, _above in nodes(window):
        if node["name"] == name and node.get("text") is not None:
            return node["text"]
    return None


def wait_main(session, program, what, holds):
    """The main window's tree once `holds` is true of it; failing, says
    where the focus was and what the Sitting Time edit held."""
    try:
        return wait_window(session, program, TITLE, what, holds)
    except AssertionError as failure:
        window = window_named(read_tree(session, program), TITLE)
        seen = (f"focus on {focused_names(window)}, the Sitting Time edit holds "
                f"{held_text(window, SITTING_EDIT)!r}") if window else "the window is not shown"
        raise TestFailure(f"{failure}; {seen}") from None


def wait_focus(session, program, name, what):
    wait_main(session, program, what, lambda window: name in focused_names(window))


def type_minutes(session, program, minutes):
    """Types `minutes` over the whole text of the focused edit and waits for
    the Sitting Time edit to hold them: only keys that reach it change it."""
    keys(session, "ctrl+a", *minutes)
    wait_main(session, program, f"the Sitting Time edit to hold the typed {minutes!r}",
              lambda window: held_text(window, SITTING_EDIT) == minutes)


# --------------------------------------------------------------------------
# The X windows as the window manager sees them

def active_window(session):
    value = session.windows.run("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout
    ids = parse_window_ids(value.split("#", 1)[-1])
    return ids[0] if ids else None


def wait_active(session, window, what):
    try:
        wait_for(lambda: active_window(session) == window, EVENT_LIMIT, what)
    except TestFailure as failure:
        active = active_window(session)
        focus = session.windows.run("xdotool", "getwindowfocus").stdout.strip()
        raise TestFailure(f"{failure}; the active window is "
                          f"{hex(active) if active is not None else 'none'}, the X input focus "
                          f"on {hex(int(focus)) if focus.isdigit() else focus or 'no window'}"
                          ) from None


def input_focus(session):
    focus = session.windows.run("xdotool", "getwindowfocus").stdout.strip()
    return int(focus) if focus.isdigit() else None


def fallback_lands_late(session, main, what):
    """Moves the focus as openbox's own fallback does when it lands after the
    program's request for it: to the window manager's own window, no window
    active, where the window manager does nothing more. The main window asks
    again; only it can."""
    check_window = session.windows.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout
    own = parse_window_ids(check_window.split("#", 1)[-1])[0]
    # Once xdotool has ended, the server has moved the focus.
    session.windows.run("xdotool", "windowfocus", str(own))
    wait_for(lambda: input_focus(session) == main, EVENT_LIMIT,
             f"the main window to take the focus back from the window manager's own window "
             f"after the {what} closed")
    wait_active(session, main, f"the main window to be active again after the {what} closed "
                "and the focus went to the window manager's own window")


def shown_windows(session, program, title):
    return [w for w in session.windows.managed(program.pid, title=title)
            if (session.windows.info(w) or {}).get("viewable")]


def wait_shown(session, program, title, what):
    return wait_for(lambda: (shown_windows(session, program, title) or [None])[0], EVENT_LIMIT,
                    what)


def transient_for(session, window):
    value = session.windows.properties(window, "WM_TRANSIENT_FOR").get("WM_TRANSIENT_FOR")
    ids = parse_window_ids(value or "")
    return ids[0] if ids else None


# --------------------------------------------------------------------------
# Each window the main window opens: how the keyboard opens and closes it,
# and the control that has the focus before and after.

def from_file_menu(key):
    def open_it(session, program):
        keys(session, "F10")
        wait_window(session, program, TITLE, "the File menu", open_menu_items)
        keys(session, key)
    return open_it


def about_from_help(session, program):
    # Left goes round from File to Help, the last menu; About is its first
    # item.
    keys(session, "F10")
    wait_window(session, program, TITLE, "the File menu", open_menu_items)
    keys(session, "Left")
    wait_window(session, program, TITLE, "the Help menu",
                lambda window: open_menu_items(window) == ["About"])
    keys(session, "Return")


def file_dialog_key(session, _program):
    keys(session, "F4")


Opened = namedtuple("Opened", "what title focus_key control open_it close_key")

# Sittings has no button to close it: Alt+F4, the window manager's key, is
# the keyboard's way. The About box has no cancel: Return presses its OK.
OPENED = [
    Opened("Preferences dialog", "Preferences", "alt+s", SITTING_EDIT, from_file_menu("p"),
           "Escape"),
    Opened("Sittings window", "Sittings", "alt+s", SITTING_EDIT, from_file_menu("s"), "alt+F4"),
    Opened("About box", "About", "alt+s", SITTING_EDIT, about_from_help, "Return"),
    Opened("file dialog", FILE_DIALOG, "alt+b", MAIN_BELL_EDIT, file_dialog_key, "Escape"),
]


def open_and_close(session, program, main, opened):
    """Opens `opened` from the keyboard, checks that it belongs to the main
    window and lies over it, closes it from the keyboard and waits for the
    main window to be active again."""
    opened.open_it(session, program)
    dialog = wait_shown(session, program, opened.title, f"the {opened.what} to open")
    owner = transient_for(session, dialog)
    check(owner == main, f"the {opened.what} ({hex(dialog)}) is transient for "
          f"{hex(owner) if owner else 'no window'}, not the main window ({hex(main)})")
    check_above(session, dialog, main, opened.what)
    wait_active(session, dialog, f"the {opened.what} to be the active window")
    keys(session, opened.close_key)
    wait_for(lambda: not shown_windows(session, program, opened.title), EVENT_LIMIT,
             f"the {opened.what} to close on {opened.close_key}")
    wait_active(session, main, f"the main window to be active again after the {opened.what} "
                "closed")


def dialogs_focus_back(context):
    """Preferences, Sittings, the About box and the main bell's file dialog,
    each opened and closed from the keyboard, are the main window's
    transients and open above it; once each closes, the main window is the
    active window again, also where the window manager's own fallback then
    takes the focus to no window, and the keys reach the control that had it:
    digits typed land in the Sitting Time edit, F4 in the main bell's edit
    opens its file dialog again."""
    with h.Session("dialogs_focus_back", context.artifacts) as session:
        program, main = start_readable(session, context)
        session.windows.activate(main)
        wait_main(session, program, "the main window in the accessible tree", lambda window: True)
        for number, opened in enumerate(OPENED):
            log(f"the {opened.what}, from {opened.control!r}")
            keys(session, opened.focus_key)
            wait_focus(session, program, opened.control,
                       f"{opened.focus_key} to put the focus on {opened.control!r}")
            if opened.control == SITTING_EDIT:
                type_minutes(session, program, str(10 + number))
            open_and_close(session, program, main, opened)
            fallback_lands_late(session, main, opened.what)
            wait_focus(session, program, opened.control,
                       f"the focus back on {opened.control!r} after the {opened.what} closed")
            if opened.control == SITTING_EDIT:
                type_minutes(session, program, str(20 + number))
            else:
                # The key that opened the dialog reaches the edit again.
                open_and_close(session, program, main, opened)
        program.check_running()


# --------------------------------------------------------------------------
# Under Wayland: the requests the program makes, as the client library logs
# them with WAYLAND_DEBUG=client

class Toplevel:
    """One xdg_toplevel the program made: its surface, and its title and the
    toplevel it named as its parent, as it last set them."""

    def __init__(self, number, surface):
        self.number = number
        self.surface = surface
        self.title = None
        self.parent = None
        self.destroyed = False

    def __repr__(self):
        parent = self.parent.title if self.parent else None
        return f"xdg_toplevel@{self.number}({self.title!r}, parent {parent!r})"


# "[ 638808.811]  -> xdg_toplevel@36.set_parent(xdg_toplevel@21)": a request;
# the same without the arrow, an event.
MESSAGE = re.compile(r"^\[\s*[\d.]+\]\s+(-> )?(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")


class WaylandLog:
    """The program's toplevels and where its keyboard is, read from its log
    as it grows. An object's number is used again once it is destroyed:
    each making of a toplevel is one of its own."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.toplevels = []
        self.current = {}  # number -> the toplevel made under it last
        self.surfaces = {}  # xdg_surface number -> its wl_surface number
        self.popups = 0  # made so far
        self.open_popups = set()
        self.keyboard = None  # the wl_surface with the keyboard focus

    def read(self):
        if not os.path.exists(self.path):
            return self
        with open(self.path, errors="replace") as log_file:
            log_file.seek(self.offset)
            chunk = log_file.read()
            self.offset = log_file.tell()
        *lines, self.partial = (self.partial + chunk).split("\n")
        for line in lines:
            match = MESSAGE.match(line)
            if match:
                arrow, interface, number, message, arguments = match.groups()
                if arrow:
                    self._request(interface, int(number), message, arguments)
                else:
                    self._event(interface, message, arguments)
        return self

    def _request(self, interface, number, request, arguments):
        if interface == "xdg_wm_base" and request == "get_xdg_surface":
            made = re.match(r"new id xdg_surface@(\d+), wl_surface@(\d+)", arguments)
            if made:
                self.surfaces[int(made.group(1))] = int(made.group(2))
        elif interface == "xdg_surface" and request == "get_toplevel":
            made = re.search(r"new id xdg_toplevel@(\d+)", arguments)
            if made:
                toplevel = Toplevel(int(made.group(1)), self.surfaces.get(number))
                self.toplevels.append(toplevel)
                self.current[toplevel.number] = toplevel
        elif interface == "xdg_surface" and request == "get_popup":
            made = re.search(r"new id xdg_popup@(\d+)", arguments)
            if made:
                self.popups += 1
                self.open_popups.add(int(made.group(1)))
        elif interface == "xdg_popup" and request == "destroy":
            self.open_popups.discard(number)
        elif interface == "xdg_toplevel" and number in self.current:
            toplevel = self.current[number]
            if request == "set_title":
                title = re.match(r'^"(.*)"$', arguments)
                toplevel.title = title.group(1) if title else arguments
            elif request == "set_parent":
                parent = re.match(r"^xdg_toplevel@(\d+)$", arguments)
                toplevel.parent = self.current.get(int(parent.group(1))) if parent else None
            elif request == "destroy":
                toplevel.destroyed = True
                del self.current[number]

    def _event(self, interface, event, arguments):
        if interface == "wl_keyboard" and event == "enter":
            surface = re.search(r"wl_surface@(\d+)", arguments)
            self.keyboard = int(surface.group(1)) if surface else None
        elif interface == "wl_keyboard" and event == "leave":
            self.keyboard = None

    def live(self, title):
        return [t for t in self.toplevels if t.title == title and not t.destroyed]

    def wait_keyboard(self, toplevel, what):
        """Waits for the compositor to give `toplevel` the keyboard: keys
        sent before then reach nothing."""
        wait_for(lambda: self.read().keyboard == toplevel.surface, EVENT_LIMIT,
                 f"the keyboard to enter the {what}")


def hold_key(session, key, until, what):
    """Presses `key` and lets it go once `until` holds, as a hand does. A
    menu asks weston for the keyboard with the serial of the client's latest
    key event, and weston grants it only for a key press: a key let go
    before the menu is made closes the menu at once."""
    pressed = session.windows.run("xdotool", "keydown", key)
    check(pressed.returncode == 0, f"xdotool keydown {key} failed: {pressed.stderr}")
    try:
        wait_for(until, EVENT_LIMIT, what)
    finally:
        released = session.windows.run("xdotool", "keyup", key)
    check(released.returncode == 0, f"xdotool keyup {key} failed: {released.stderr}")


def new_menu(wayland):
    """Whether a menu made after this call is open."""
    made = wayland.read().popups
    return lambda: wayland.read().popups > made and wayland.open_popups


def wayland_from_file_menu(key):
    def open_it(session, wayland):
        hold_key(session, "F10", new_menu(wayland), "the File menu's popup")
        keys(session, key)
    return open_it


def wayland_about(session, wayland):
    hold_key(session, "F10", new_menu(wayland), "the File menu's popup")
    hold_key(session, "Left", new_menu(wayland), "the Help menu's popup")
    keys(session, "Return")


def wayland_file_dialog(session, _wayland):
    keys(session, "alt+b", "F4")


# What opens each, and how it closes; Sittings, which only the window
# manager's key closes and weston has none, is opened last and left open.
WAYLAND_OPENED = [
    ("Preferences dialog", "Preferences", wayland_from_file_menu("p"), "Escape"),
    ("About box", "About", wayland_about, "Return"),
    ("file dialog", FILE_DIALOG, wayland_file_dialog, "Escape"),
    ("Sittings window", "Sittings", wayland_from_file_menu("s"), None),
]


def wayland_transient(context):
    """Under weston, each window the main window opens, opened from the
    keyboard, names the main window's toplevel as its parent (set_parent),
    which is what lets a Wayland desktop place it over the main window."""
    with h.Session("wayland_transient", context.artifacts) as session:
        session._start_x()
        # A key held until the menu opens is not repeated meanwhile.
        weston = Weston(session, key_repeat=False)
        program = weston.start_program(context.program, session.profile(),
                                       environment={"WAYLAND_DEBUG": "client"})
        wayland = WaylandLog(os.path.join(context.artifacts, "program.log"))

        def main_toplevel():
            program.check_running()
            shown = wayland.read().live(TITLE)
            return shown[0] if shown else None

        main = wait_for(main_toplevel, EVENT_LIMIT, "the main window's toplevel")
        log(f"the main window is {main}")
        for what, title, open_it, close_key in WAYLAND_OPENED:
            wayland.wait_keyboard(main, "main window")
            open_it(session, wayland)
            # Its title is set along with its parent, as it is made.
            dialog = wait_for(lambda: (wayland.read().live(title) or [None])[0], EVENT_LIMIT,
                              f"the {what}'s toplevel")
            log(f"the {what} is {dialog}")
            check(dialog.parent is main, f"the {what}'s toplevel {dialog} names "
                  f"{dialog.parent!r} as its parent, not the main window's {main}")
            if close_key:
                wayland.wait_keyboard(dialog, what)
                keys(session, close_key)
                wait_for(lambda: not wayland.read().live(title), EVENT_LIMIT,
                         f"the {what} to close on {close_key}")
        program.check_running()
