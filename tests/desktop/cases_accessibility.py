"""Desktop cases: the main window as a screen reader reads it through the
accessibility bus, and the window and Preferences in German.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there, so that each case reads as the others do."""

import json
import os
import subprocess
import sys

from desktop_session import EVENT_LIMIT, TITLE, Image, check, log, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
READER = os.path.join(HERE, "accessible_tree.py")
# The reader's exit status while the program is not yet registered.
NOT_YET = 3

# Roles of what a user presses, types into or chooses. A text is one only
# where it can be edited or reached with Tab; a label is read, not used.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "spin button",
                 "slider", "combo box", "entry", "password text", "menu item",
                 "check menu item", "radio menu item"}

# What a first run's window (Hourly) shows to a reader, and what it hides
# with the other modes' panels.
SHOWN_NAMES = ["Sitting time in minutes", "Walking time in minutes", "Main bell sound file",
               "Play the main bell", "Stop the main bell", "Start", "Multiple sittings"]
HIDDEN_NAMES = ["Quarter bell sound file", "Play the quarter bell", "Stop the quarter bell",
                "Times per day", "Test"]

# The program in German, with nothing else asking for a language.
GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}
# Names the German window and Preferences give, from the program's German
# catalogue and, for the buttons, Qt's own.
GERMAN_WINDOW_NAMES = ["Sitzzeit in Minuten", "Klangdatei der Hauptglocke",
                       "Hauptglocke abspielen", "Datei"]
GERMAN_PREFERENCES = "Einstellungen"
GERMAN_PREFERENCES_NAMES = ["Nur läuten zwischen", "Läuten ab", "Läuten bis", "OK",
                            "Abbrechen"]
# The German File menu's mnemonic for "&Einstellungen …".
GERMAN_PREFERENCES_KEY = "e"

h = None  # the harness module, desktop_cases


def register(harness):
    global h
    h = harness
    harness.case("accessibility_tree")(accessibility_tree)
    harness.case("german_window")(german_window)


# --------------------------------------------------------------------------
# The tree as a reader gets it

def read_tree(session, program):
    """The program's accessible tree, or None while it has not registered."""
    program.check_running()
    result = subprocess.run([sys.executable, READER, str(program.pid)],
                            env=session.accessibility_env(), capture_output=True, text=True,
                            timeout=EVENT_LIMIT)
    if result.returncode == NOT_YET:
        return None
    check(result.returncode == 0, f"reading the accessible tree failed: {result.stderr}")
    return json.loads(result.stdout)


def nodes(tree, path=""):
    """Every node below `tree` with its path of roles and names, and whether
    all of its ancestors are showing."""
    def walk(node, path, shown_above):
        here = f"{path}/{node['role']}:{node['name']!r}"
        yield node, here, shown_above
        below = shown_above and "showing" in node["states"]
        for child in node["children"]:
            yield from walk(child, here, below)
    yield from walk(tree, path, True)


def showing(node):
    return "showing" in node["states"]


def is_control(node):
    return node["role"] in CONTROL_ROLES or (
        node["role"] == "text" and {"editable", "focusable"} & set(node["states"]))


def window_named(tree, caption, extra=None):
    """The top-level window of `caption` that is showing, once `extra`
    holds for it where given."""
    if tree is None:
        return None
    for window in tree["children"]:
        if window["name"] == caption and showing(window) and (extra is None or extra(window)):
            return window
    return None


def wait_window(session, program, caption, what, extra=None):
    seen = []

    def found():
        tree = read_tree(session, program)
        seen[:] = [tree]
        return window_named(tree, caption, extra)

    try:
        return wait_for(found, EVENT_LIMIT, what, interval=0.2)
    except AssertionError as failure:
        tops = [(w["role"], w["name"], w["states"]) for w in (seen[0] or {}).get("children", [])] \
            if seen and seen[0] else "the program has not registered"
        raise type(failure)(f"{failure}; top-level windows: {tops}") from None


def wait_names(session, program, caption, names, what):
    """The window of `caption` once it shows every one of `names`; failing,
    says which it lacks."""
    def all_shown(window):
        return not set(names) - shown_names(window)

    try:
        return wait_window(session, program, caption, what, all_shown)
    except AssertionError as failure:
        window = window_named(read_tree(session, program), caption)
        missing = sorted(set(names) - shown_names(window)) if window else names
        raise type(failure)(f"{failure}; not shown: {missing}") from None


def shown_names(window):
    return {node["name"] for node, _path, above in nodes(window) if above and showing(node)}


def unnamed_controls(window):
    return [path for node, path, above in nodes(window)
            if above and showing(node) and is_control(node) and not node["name"].strip()]


def hidden_but_showing(window):
    """Nodes a reader is told are on screen that cannot be: below a hidden
    parent, or of no size."""
    found = []
    for node, path, above in nodes(window):
        if not showing(node):
            continue
        if not above:
            found.append(f"{path} (its parent is hidden)")
        elif node["extents"] and (node["extents"][2] <= 0 or node["extents"][3] <= 0):
            found.append(f"{path} (of size {node['extents'][2]}x{node['extents'][3]})")
    return found


def open_menu_items(window):
    """The names of the items of the menu open in `window`."""
    return [node["name"] for node, path, above in nodes(window)
            if above and showing(node) and node["role"] == "menu item"
            and "/popup menu:" in path]


def keys(session, *names):
    result = session.windows.run("xdotool", "key", "--clearmodifiers", *names)
    check(result.returncode == 0, f"xdotool key {' '.join(names)} failed: {result.stderr}")


def start_readable(session, context, environment=None):
    """A first run's program whose tree the session's accessibility bus
    carries, and its main window."""
    session.start()
    session.start_accessibility_bus()
    env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
    env.update(environment or {})
    program = session.start_program(context.program, session.profile(), environment=env)
    window = program.wait_main_window()
    return program, window


# --------------------------------------------------------------------------
# The cases

def accessibility_tree(context):
    """Through the accessibility bus: no control of the main window or its
    File menu shown without a name, the names the window gives its controls,
    and the other modes' hidden panels not told as showing."""
    with h.Session("accessibility_tree", context.artifacts) as session:
        program, window = start_readable(session, context)
        tree = wait_names(session, program, TITLE, SHOWN_NAMES,
                          "the main window's names in the accessible tree")
        with open(os.path.join(context.artifacts, "main-window-tree.json"), "w") as out:
            json.dump(tree, out, indent=1)
        problems = []
        unnamed = unnamed_controls(tree)
        if unnamed:
            problems.append(f"controls without a name: {unnamed}")
        told = hidden_but_showing(tree)
        if told:
            problems.append(f"told as showing but hidden: {told}")
        shown = shown_names(tree)
        exposed = [name for name in HIDDEN_NAMES if name in shown]
        if exposed:
            problems.append(f"hidden panels' controls told as showing: {exposed}")
        check(not problems, "; ".join(problems))

        # The File menu, opened from the keyboard: its items are controls too.
        session.windows.activate(window)
        keys(session, "F10")
        tree = wait_window(session, program, TITLE, "the File menu in the accessible tree",
                           open_menu_items)
        items = open_menu_items(tree)
        log(f"the File menu's items: {items}")
        unnamed = unnamed_controls(tree)
        check(not unnamed, f"controls without a name with the File menu open: {unnamed}")


def german_window(context):
    """With LANG=de_DE.UTF-8 and nothing else asking for a language: the
    main window and Preferences, opened from the keyboard through the File
    menu, speak German, with Qt's German OK and Cancel; and a picture of
    Preferences over the window."""
    with h.Session("german_window", context.artifacts) as session:
        program, window = start_readable(session, context, GERMAN)

        wait_names(session, program, TITLE, GERMAN_WINDOW_NAMES, "the main window's German names")

        # Also places the window at the screen's corner, and checks that its
        # layout is as designed in German too.
        main_picture, _info, _menu_bar = h.capture_main_window(session, window)
        keys(session, "F10")
        wait_window(session, program, TITLE, "the File menu", open_menu_items)
        keys(session, GERMAN_PREFERENCES_KEY)
        dialog = wait_names(session, program, GERMAN_PREFERENCES, GERMAN_PREFERENCES_NAMES,
                            "Preferences with German names and buttons")
        with open(os.path.join(context.artifacts, "preferences-tree.json"), "w") as out:
            json.dump(dialog, out, indent=1)
        unnamed = unnamed_controls(dialog)
        check(not unnamed, f"controls of Preferences without a name: {unnamed}")

        # Its caption as the window manager shows it.
        shown = wait_for(lambda: session.windows.managed(program.pid, title=GERMAN_PREFERENCES),
                         EVENT_LIMIT, f"a window captioned \"{GERMAN_PREFERENCES}\"")
        preferences_picture, _left, _top, _info = h.capture_framed(session, shown[0])
        picture = side_by_side(main_picture, preferences_picture)
        picture.write_png(os.path.join(context.artifacts, "german-window.png"))
        if context.screenshot:
            picture.write_png(context.screenshot)
            log(f"screenshot written to {context.screenshot}")



def side_by_side(left, right, gap=16, background=(0, 0, 0)):
    """One picture of two, top-aligned, `gap` pixels apart."""
    width = left.width + gap + right.width
    height = max(left.height, right.height)
    rows = []
    for y in range(height):
        row = bytearray(bytes(background) * width)
        for image, x0 in ((left, 0), (right, left.width + gap)):
            if y < image.height:
                start = y * image.width * 3
                row[x0 * 3:(x0 + image.width) * 3] = image.rgb[start:start + image.width * 3]
        rows.append(bytes(row))
    return Image(width, height, b"".join(rows))
