"""Desktop case: the program used as a screen reader's user uses it, through
the accessibility bus alone. Every control is found by its role and its
name, never by its place, and worked through what the bus offers (an
action, a value, a text); every effect is read back from the tree or from
the stored settings.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there and from cases_accessibility, so that each case reads as the
others do."""

import json
import os
import subprocess
import sys
import types

import cases_accessibility as ca
from desktop_session import EVENT_LIMIT, TITLE, check, log, read_settings, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
ACTOR = os.path.join(HERE, "accessible_act.py")
# The actor's exit statuses (accessible_act.py).
NOT_YET, NOT_SHOWING = 3, 4

PREFERENCES = "Preferences"
SITTINGS = "Sittings"
ABOUT = "About"

# Each bell mode's radio button, a control only its panels show, and the
# mode stored for it.
MODES = [
    ("15 Minutes", "Play the quarter bell", "15Minutes"),
    ("Westminster Chimes", "Test", "Westminster"),
    ("Random", "Times per day", "Random"),
    ("Hourly", "Play the main bell", "Hourly"),
]
# The timer's times as a reader sets them, and the settings that keep them.
TIMES = [("Sitting time in minutes", 25, "Time1"), ("Walking time in minutes", 7, "Time2")]
# The volume set in Preferences, and where it is stored.
VOLUME = 60

h = None  # the harness module, desktop_cases


def register(harness):
    global h
    h = harness
    harness.case("screen_reader")(screen_reader)


# --------------------------------------------------------------------------
# A reader's hands: one node by role and name

def actor(program, role, name, command, argument=None):
    argv = [sys.executable, ACTOR, str(program.pid), role, name, command]
    return argv + ([str(argument)] if argument is not None else [])


def act(session, program, role, name, command, argument=None):
    """Runs `command` on the showing node of `role` and `name` once it is
    there; returns what the actor printed."""
    def done():
        program.check_running()
        result = subprocess.run(actor(program, role, name, command, argument),
                                env=session.accessibility_env(), capture_output=True, text=True,
                                timeout=EVENT_LIMIT)
        if result.returncode in (NOT_YET, NOT_SHOWING):
            return None
        check(result.returncode == 0,
              f"{command} {argument or ''} on {role} {name!r} failed: {result.stderr.strip()}")
        return result

    what = f"{role} {name!r} to be showing"
    return wait_for(done, EVENT_LIMIT, what, interval=0.2).stdout


def do(session, program, role, name, action):
    log(f"{action}: {role} {name!r}")
    act(session, program, role, name, "action", action)


def do_opening(session, program, role, name, action):
    """An action whose handler opens a modal dialog: Qt's bridge answers the
    call only once the handler returns, that is when the dialog closes, so
    the reader's call is left to finish on its own meanwhile."""
    log(f"{action} (opens a dialog): {role} {name!r}")
    wait_node(session, program, role, name, f"{role} {name!r}")
    return session.spawn(f"reader-{name}", actor(program, role, name, "action", action),
                         env=session.accessibility_env())


# --------------------------------------------------------------------------
# What a reader is told

def find(tree, role, name):
    """The showing node of `role` and `name`."""
    for window in (tree or {}).get("children", []):
        for node, _path, above in ca.nodes(window):
            if above and ca.showing(node) and node["role"] == role and node["name"] == name:
                return node
    return None


def wait_node(session, program, role, name, what, holds=lambda node: True):
    """The node once it shows and `holds` is true of it."""
    seen = []

    def found():
        node = find(ca.read_tree(session, program), role, name)
        seen[:] = [node]
        return node if node and holds(node) else None

    try:
        return wait_for(found, EVENT_LIMIT, what, interval=0.2)
    except AssertionError as failure:
        raise type(failure)(f"{failure}; last seen: {seen[0] if seen else None}") from None


def wait_described(session, program, role, name, what, holds):
    """What the node offers (accessible_act.py's describe) once `holds` is
    true of it."""
    seen = []

    def found():
        told = json.loads(act(session, program, role, name, "describe"))
        seen[:] = [told]
        return told if holds(told) else None

    try:
        return wait_for(found, EVENT_LIMIT, what, interval=0.2)
    except AssertionError as failure:
        raise type(failure)(f"{failure}; last told: {seen[0] if seen else None}") from None


def has(state):
    return lambda node: state in node["states"]


def lacks(state):
    return lambda node: state not in node["states"]


def focus_in(tree, caption):
    """Where the focus is told to be, when it is inside the active window of
    `caption` alone; None otherwise."""
    focused = [(window["name"], path) for window in tree["children"]
               for node, path, above in ca.nodes(window)
               if above and node is not window and "focused" in node["states"]]
    active = [window["name"] for window in tree["children"]
              if ca.showing(window) and "active" in window["states"]]
    if active == [caption] and focused and all(owner == caption for owner, _ in focused):
        return focused
    return None


def wait_focus(session, program, caption, what):
    """A reader announces the focused object: after a window opens or
    closes, it must be inside the window that is now active."""
    seen = []

    def inside():
        tree = ca.read_tree(session, program)
        seen[:] = [tree]
        return focus_in(tree, caption)

    try:
        focused = wait_for(inside, EVENT_LIMIT, what, interval=0.2)
    except AssertionError as failure:
        tree = seen[0] if seen else None
        told = [(w["name"], w["states"]) for w in (tree or {}).get("children", [])]
        focus = [path for node, path, above in ca.nodes(tree) if "focused" in node["states"]] \
            if tree else []
        raise type(failure)(f"{failure}; windows: {told}; focused: {focus}") from None
    log(f"the focus is at {focused[-1][1].rsplit('/', 1)[-1]}")


def open_menu_item(session, program, menu, item, path=()):
    """Opens `menu` of the menu bar, and the submenus of `path` in turn, as
    a reader does with the ShowMenu action; returns once `item` shows."""
    do(session, program, "menu item", menu, "ShowMenu")
    for submenu in path:
        wait_node(session, program, "menu item", submenu, f"the menu item {submenu!r}")
        do(session, program, "menu item", submenu, "ShowMenu")
    return wait_node(session, program, "menu item", item, f"the menu item {item!r}")


def open_menus(tree):
    return [path for node, path, above in ca.nodes(tree)
            if above and ca.showing(node) and node["role"] == "popup menu"]


def close_menus(session, program):
    """Qt's menu item answers a reader's Press by running its command and
    leaves its menus open, as a reader's user then finds them: closed, one
    at a time, with Escape."""
    while True:
        left = len(open_menus(ca.read_tree(session, program)))
        if not left:
            return
        ca.keys(session, "Escape")
        wait_for(lambda: len(open_menus(ca.read_tree(session, program))) < left, EVENT_LIMIT,
                 f"a menu of {left} to close on Escape", interval=0.2)


def choose(session, program, menu, item, path=()):
    """The item of `menu` (through the submenus of `path`) pressed, and the
    menus closed again."""
    open_menu_item(session, program, menu, item, path)
    do(session, program, "menu item", item, "Press")
    close_menus(session, program)


def check_window_named(session, program, caption):
    """No control shown in the window of `caption` is without a name."""
    window = ca.wait_window(session, program, caption, f"the window {caption!r}")
    unnamed = ca.unnamed_controls(window)
    check(not unnamed, f"controls of {caption!r} without a name: {unnamed}")
    return window


def close_by_button(session, program, caption, button):
    do(session, program, "push button", button, "Press")
    wait_for(lambda: not ca.window_named(ca.read_tree(session, program), caption), EVENT_LIMIT,
             f"the window {caption!r} to close")
    wait_focus(session, program, TITLE, f"the focus back in the main window after {caption}")


# --------------------------------------------------------------------------
# The case

def screen_reader(context):
    """Everything the main window offers, done through the accessibility bus
    as a screen reader's user does it: the bell modes, the timer's times and
    its loop, the main bell's Play and Stop, the timer's Start and Stop,
    Preferences through the File menu, a pause and its resumption through
    the Bells menu, the Sittings window and About; after each window opens
    or closes, the focus a reader announces is in the window now active."""
    with h.Session("screen_reader", context.artifacts) as session:
        # The test sounds, short and told apart, in place of the recordings.
        installed = session.install_program(context.build_dir, context.program, sounds="test")
        program, _window = ca.start_readable(session, types.SimpleNamespace(program=installed))
        ca.wait_names(session, program, TITLE, ca.SHOWN_NAMES, "the main window's names")

        # The bell modes: the radio checked follows, and so do the panels.
        for radio, shown, _stored in MODES:
            do(session, program, "radio button", radio, "Toggle")
            wait_node(session, program, "radio button", radio, f"{radio!r} checked",
                      has("checked"))
            tree = ca.wait_names(session, program, TITLE, [shown], f"{radio!r}'s panel")
            others = [r for r, _s, _m in MODES
                      if r != radio and "checked" in find(tree, "radio button", r)["states"]]
            check(not others, f"with {radio!r} chosen, {others} are checked too")

        # The timer's times through the Value interface, as a reader's
        # spin button gives it; the edit inside shows the number.
        for name, minutes, _key in TIMES:
            act(session, program, "spin button", name, "value", minutes)
            wait_described(session, program, "spin button", name, f"{name!r} at {minutes}",
                           lambda told, m=minutes: (told["value"] or {}).get("current") == m)
            wait_described(session, program, "text", name, f"{name!r}'s edit showing {minutes}",
                           lambda told, m=minutes: told["text"] == str(m))
        for state in (has("checked"), lacks("checked")):
            do(session, program, "check box", "Multiple sittings", "Toggle")
            wait_node(session, program, "check box", "Multiple sittings",
                      "Multiple sittings toggled", state)

        # The main bell: Play makes Stop usable, Stop makes it greyed again.
        do(session, program, "push button", "Play the main bell", "Press")
        wait_node(session, program, "push button", "Stop the main bell",
                  "Stop the main bell usable while it plays", has("enabled"))
        do(session, program, "push button", "Stop the main bell", "Press")
        wait_node(session, program, "push button", "Stop the main bell",
                  "Stop the main bell greyed once stopped", lacks("enabled"))

        # The meditation timer, started and stopped by its one button.
        do(session, program, "push button", "Start", "Press")
        wait_node(session, program, "push button", "Stop", "the timer's button to say Stop")
        do(session, program, "push button", "Stop", "Press")
        wait_node(session, program, "push button", "Start", "the timer's button to say Start")

        # Preferences from the File menu: every control named, each one that
        # takes the focus reachable, the volume changed and stored.
        open_menu_item(session, program, "File", "Preferences...")
        opening = do_opening(session, program, "menu item", "Preferences...", "Press")
        wait_focus(session, program, PREFERENCES, "the focus in Preferences")
        dialog = check_window_named(session, program, PREFERENCES)
        reachable = [(node["role"], node["name"]) for node, _path, above in ca.nodes(dialog)
                     if above and ca.showing(node) and ca.is_control(node)
                     and {"focusable", "enabled"} <= set(node["states"])]
        log(f"Preferences' controls that take the focus: {[n for _r, n in reachable]}")
        for role, name in reachable:
            do(session, program, role, name, "SetFocus")
            wait_node(session, program, role, name, f"{name!r} focused", has("focused"))
        act(session, program, "slider", "Bell volume", "value", VOLUME)
        wait_described(session, program, "slider", "Bell volume", f"the volume at {VOLUME}",
                       lambda told: (told["value"] or {}).get("current") == VOLUME)
        close_by_button(session, program, PREFERENCES, "OK")
        settings = program.settings_path()
        wait_for(lambda: os.path.exists(settings)
                 and read_settings(settings).get("Volume") == str(VOLUME),
                 EVENT_LIMIT, f"the volume {VOLUME} stored")
        session.stop(opening)

        # The Bells menu: a pause shows its line and Resume; Resume ends it.
        choose(session, program, "Bells", "For 1 hour", path=["Pause bells"])
        open_menu_item(session, program, "Bells", "Resume bells")
        tree = ca.read_tree(session, program)
        paused = [node["name"] for node, _path, above in ca.nodes(tree)
                  if above and ca.showing(node) and node["name"].startswith("Bells paused until")]
        check(len(paused) == 1, f"the Bells menu shows {paused} as its paused line")
        log(f"the Bells menu reads {paused[0]!r}")
        do(session, program, "menu item", "Resume bells", "Press")
        close_menus(session, program)
        open_menu_item(session, program, "Bells", "Pause bells")
        tree = ca.read_tree(session, program)
        check(not find(tree, "menu item", "Resume bells")
              and not any(node["name"].startswith("Bells paused until")
                          for node, _p, above in ca.nodes(tree) if above and ca.showing(node)),
              "the Bells menu still shows the pause after Resume")
        close_menus(session, program)

        # The Sittings window and About, each closed by its own button.
        for menu, item, caption, button in [("File", "Sittings...", SITTINGS, "Close"),
                                            ("Help", "About", ABOUT, "OK")]:
            choose(session, program, menu, item)
            wait_focus(session, program, caption, f"the focus in {caption}")
            check_window_named(session, program, caption)
            close_by_button(session, program, caption, button)

        # Kept in the tray; what was set is stored.
        choose(session, program, "File", "Minimize")
        wait_for(lambda: not program.main_windows(), EVENT_LIMIT, "the window to be hidden")
        expected = {key: str(minutes) for _name, minutes, key in TIMES}
        expected["Mode"] = MODES[-1][2]

        def stored():
            values = read_settings(settings)
            return {key: values.get(key) for key in expected} == expected

        wait_for(stored, EVENT_LIMIT, f"the settings {expected} stored")
        program.check_running()
