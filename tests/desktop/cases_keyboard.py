"""Desktop case: a German-speaking user who has only the keyboard does
everything the main window and the tray offer, in the program as built,
under openbox, driven by nothing but key presses and typed text after the
window's first focus. Each step's effect is read where a user or the system
would find it: the accessible tree a screen reader gets, the settings file
the program writes, the sound server's recording, the program's end.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there and from cases_accessibility, so that each case reads as the
others do."""

import json
import os
import shutil
import time

import cases_accessibility as reader
from desktop_session import (EVENT_LIMIT, LEVELS, STRIKE_SECONDS, TITLE, check, log,
                             read_settings, wait_for, write_square_wave)

h = None  # the harness module, desktop_cases

# The program's clock stands a minute past one: no hour or quarter falls
# within the case, and the Westminster chime that Test plays strikes once.
CLOCK_AT = "2026-12-16 01:01:00"

# Captions of the German windows.
FILE_DIALOG = "Hauptklang wählen"
PREFERENCES = "Einstellungen"
SITTINGS = "Sitzungen"
ABOUT = "Info"
# Qt's own German words in its file dialog.
FILE_DIALOG_NAMES = ["Dateiname:", "Öffnen", "Abbrechen"]

# Each mode by its German mnemonic: its item, and a control that only its
# panels show.
MODES = [("alt+1", "15 Minuten", "Klangdatei der Viertelstundenglocke"),
         ("alt+f", "Zufällig", "Mal pro Tag"),
         ("alt+w", "Westminster-Schlag", "Testen"),
         ("alt+s", "Stündlich", "Hauptglocke abspielen")]

# The names a reader hears, from the German catalogue.
SIT_EDIT = "Sitzzeit in Minuten"
WALK_EDIT = "Gehzeit in Minuten"
LOOP_BOX = "Mehrere Runden"
BELL_EDIT = "Klangdatei der Hauptglocke"
PLAY = "Hauptglocke abspielen"
STOP = "Hauptglocke anhalten"
START = "Starten"
STOP_TIMER = "Stoppen"
RING_ONLY = "Nur läuten zwischen"
RESUME = "Pause beenden"
PAUSED_LINE = "Glocken pausiert bis "

# The chosen bell, a test sound the recording tells apart: a strike and a
# body of this length, which Stop cuts well short.
GONG_SECONDS = 12.0

# The German File menu's mnemonic.
FILE_MENU = "alt+d"


def register(harness):
    global h
    h = harness
    harness.case("german_keyboard")(german_keyboard)


# --------------------------------------------------------------------------
# The walk's means: keys, and the tree read back

def shown_node(window, name, role=None):
    """The node of `name` (and `role`) that `window` shows, or None."""
    for node, _path, above in reader.nodes(window):
        if (above and reader.showing(node) and node["name"] == name
                and (role is None or node["role"] == role)):
            return node
    return None


def has_states(node, *states):
    return node is not None and set(states) <= set(node["states"])


class Walk:
    def __init__(self, session, program):
        self.session, self.program = session, program

    def keys(self, *names):
        log(f"keys {' '.join(names)}")
        reader.keys(self.session, *names)

    def type(self, text):
        log(f"types {text!r}")
        result = self.session.windows.run("xdotool", "type", "--clearmodifiers", text)
        check(result.returncode == 0, f"xdotool type failed: {result.stderr}")

    def until(self, what, holds, caption=TITLE):
        """The window of `caption` once `holds` is true of it."""
        return reader.wait_window(self.session, self.program, caption, what, holds)

    def shows(self, caption, what, *names):
        return reader.wait_names(self.session, self.program, caption, list(names), what)

    def focused(self, caption, what, *names):
        """The window of `caption` once it has the focus and shows `names`:
        keys typed before would reach the window it took the focus from."""
        self.shows(caption, what, *names)
        return self.until(f"{what}, focused", lambda w: "active" in w["states"], caption)

    def gone(self, caption, what):
        """Waits for the window of `caption` to close and the main window
        to have the focus again."""
        wait_for(lambda: reader.window_named(reader.read_tree(self.session, self.program),
                                             caption) is None,
                 EVENT_LIMIT, what, interval=0.2)
        try:
            self.until(f"the main window focused after {what}",
                       lambda w: "active" in w["states"])
        except AssertionError as failure:
            raise type(failure)(f"{failure}; {self.x_focus()}") from None

    def x_focus(self):
        """Where the X server and the window manager put the focus, to tell
        a focus given nowhere from one the program did not take up."""
        run = self.session.windows.run
        focus = run("xdotool", "getwindowfocus").stdout.strip()
        active = run("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout.strip()
        return (f"X gives the focus to {hex(int(focus)) if focus.isdigit() else focus!r}, "
                f"{active}; the program's windows: "
                f"{[hex(w) for w in self.session.windows.managed(self.program.pid, title=None)]}")

    def text_is(self, name, text, what):
        """The text node `name` of the main window once it holds `text`."""
        seen = []

        def holds(window):
            node = shown_node(window, name, "text")
            seen[:] = [node and node.get("text")]
            return node is not None and node.get("text") == text

        try:
            return self.until(what, holds)
        except AssertionError as failure:
            raise type(failure)(f"{failure}; it holds {seen[0] if seen else None!r}") from None

    def state(self, name, what, *states, role=None, caption=TITLE):
        return self.until(what, lambda w: has_states(shown_node(w, name, role), *states),
                          caption)

    def menu(self, key, what, *items):
        """Opens a menu of the menu bar by `key` and waits for items that
        begin with each of `items` (the ellipses are the catalogue's)."""
        self.keys(key)
        return self.until(what, lambda w: all(
            any(shown.startswith(item) for shown in reader.open_menu_items(w))
            for item in items))

    def settings(self, what, holds=None, **expected):
        """The settings file once it holds `expected`, and `holds` is true
        of it where given; returns all it holds."""
        path = self.program.settings_path()
        seen = []

        def stored():
            values = read_settings(path) if os.path.exists(path) else {}
            seen[:] = [values]
            # A setting stored empty may as well be left out.
            return (all(values.get(k, "") == v for k, v in expected.items())
                    and (holds is None or holds(values)) and values)

        try:
            return wait_for(stored, EVENT_LIMIT, what)
        except AssertionError as failure:
            raise type(failure)(f"{failure}; the file holds {seen[0] if seen else None}") \
                from None


# --------------------------------------------------------------------------
# The case

def german_keyboard(context):
    """With LANG=de_DE.UTF-8, keys only: every mode by its mnemonic, the
    times typed, Multiple sittings ticked; the main bell's file dialog by
    Alt+Down and F4 (cancelled) and Ctrl+O (a path typed); the bell played
    and stopped by Return; Test in Westminster mode; the timer started and
    stopped; Preferences confirmed and cancelled; Sittings and About opened
    and closed; the bells paused and resumed from the Bells menu; the window
    minimized to the tray and brought back by starting the program again;
    and Exit, after which what was set is stored."""
    with h.Session("german_keyboard", context.artifacts) as session:
        session.start()
        session.start_accessibility_bus()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        # The catalogues too, which the program finds beside itself.
        shutil.copytree(os.path.join(context.build_dir, "translations"),
                        os.path.join(os.path.dirname(program_path), "translations"))
        gong = os.path.join(session.dir, "klaenge", "gong.wav")
        os.makedirs(os.path.dirname(gong))
        write_square_wave(gong, [(LEVELS["strike"], STRIKE_SECONDS),
                                 (LEVELS["bell body"], GONG_SECONDS - STRIKE_SECONDS)])
        profile = session.profile()
        offset, _moment = h.place_clock(h.utc(CLOCK_AT), 0)
        environment = dict(reader.GERMAN, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = session.start_program(program_path, profile, fake_time_offset=offset,
                                        environment=environment)
        window = program.wait_main_window()
        # The one focus given from outside: what a user's click on the
        # window, or the desktop, gives a window that has just opened.
        session.windows.activate(window)
        walk = Walk(session, program)
        began = time.monotonic()
        walk.shows(TITLE, "the main window's German names", *reader.GERMAN_WINDOW_NAMES)

        # Each mode by its mnemonic, its panels following.
        for key, item, panel_control in MODES:
            walk.keys(key)
            walk.until(f"\"{item}\" chosen with its panels",
                       lambda w, item=item, control=panel_control:
                       has_states(shown_node(w, item, "radio button"), "checked")
                       and shown_node(w, control) is not None)

        # The times typed into their edits, reached by their labels'
        # mnemonics; Multiple sittings ticked by its own.
        for key, edit, text in [("alt+z", SIT_EDIT, "25"), ("alt+e", WALK_EDIT, "7")]:
            walk.keys(key)
            walk.state(edit, f"the focus in \"{edit}\"", "focused", role="text")
            walk.keys("ctrl+a")
            walk.type(text)
            walk.text_is(edit, text, f"\"{edit}\" to hold {text}")
        walk.keys("alt+r")
        walk.state(LOOP_BOX, f"\"{LOOP_BOX}\" ticked", "checked")

        # The main bell's file dialog: Alt+Down and F4 in its edit, both
        # cancelled; Ctrl+O from anywhere, a path typed and Return.
        walk.keys("alt+g")
        walk.state(BELL_EDIT, "the focus in the main bell's edit", "focused", role="text")
        for key in ["alt+Down", "F4"]:
            walk.keys(key)
            dialog = walk.focused(FILE_DIALOG, f"Qt's German file dialog on {key}",
                                  *FILE_DIALOG_NAMES)
            walk.keys("Escape")
            walk.gone(FILE_DIALOG, f"the file dialog to close on Escape after {key}")
            walk.text_is(BELL_EDIT, "bell.wav", "the cancelled dialog to leave the edit as it was")
        with open(os.path.join(context.artifacts, "file-dialog-tree.json"), "w") as out:
            json.dump(dialog, out, indent=1)
        walk.keys("ctrl+o")
        walk.focused(FILE_DIALOG, "the file dialog on Ctrl+O", *FILE_DIALOG_NAMES)
        walk.keys("ctrl+a")
        walk.type(gong)
        walk.keys("Return")
        walk.gone(FILE_DIALOG, "the file dialog to close on Return")
        walk.text_is(BELL_EDIT, gong, "the edit to show the typed file")

        # Play reached by Tab, pressed by Return: the prelude and the chosen
        # bell sound; Return again, on Stop, cuts the bell.
        walk.state(BELL_EDIT, "the focus back in the edit", "focused", role="text")
        walk.keys("Tab")
        walk.state(PLAY, "the focus on Play", "focused")
        since = session.recorder.frames()
        walk.keys("Return")
        sounds = h.wait_sounds(session.recorder, since, 2, time.time() + EVENT_LIMIT,
                               "the prelude and the chosen bell", complete=False)
        h.check_sequence(session.recorder, sounds, ["prelude", "bell"])
        walk.state(STOP, "the focus on Stop", "focused", "enabled")
        walk.keys("Return")
        sounds = h.wait_sounds(session.recorder, since, 2, time.time() + EVENT_LIMIT,
                               "the bell to stop")
        log(f"the bell sounded {sounds[1].seconds:.2f} s")
        check(sounds[1].seconds < GONG_SECONDS - 1,
              f"the bell sounded {sounds[1].seconds:.2f} s of its {GONG_SECONDS:.0f}: Stop "
              "did not stop it")
        walk.state(PLAY, "the focus back on Play", "focused", "enabled")

        # Westminster, and its Test by the button's mnemonic: the chime sounds.
        walk.keys("alt+w")
        walk.state("Testen", "Test shown", "enabled")
        since = session.recorder.frames()
        walk.keys("alt+t")
        chime = h.wait_sounds(session.recorder, since, 1, time.time() + EVENT_LIMIT,
                              "the chime of Test", complete=False)[0]
        log(f"Test played {chime!r}")

        # Preferences from the File menu: the quiet hours on and the volume
        # down a step, confirmed with Return and stored; opened again, the
        # box untouched by a change cancelled with Escape.
        walk.menu(FILE_MENU, "the File menu", "Einstellungen", "Sitzungen", "Beenden")
        walk.keys(reader.GERMAN_PREFERENCES_KEY)
        walk.focused(PREFERENCES, "Preferences", *reader.GERMAN_PREFERENCES_NAMES)
        walk.keys("alt+n")
        walk.state(RING_ONLY, "the quiet hours on", "checked", caption=PREFERENCES)
        walk.keys("alt+l")
        walk.keys("Page_Down")
        walk.shows(PREFERENCES, "the volume at 90 %", "90 %")
        walk.keys("Return")
        walk.gone(PREFERENCES, "Preferences to close on Return")
        walk.settings("the quiet hours and the volume stored", QuietEnabled="1", Volume="90")
        walk.menu(FILE_MENU, "the File menu again", "Einstellungen")
        walk.keys(reader.GERMAN_PREFERENCES_KEY)
        walk.focused(PREFERENCES, "Preferences again")
        walk.state(RING_ONLY, "the quiet hours still on", "checked", caption=PREFERENCES)
        walk.shows(PREFERENCES, "the stored volume", "90 %")
        walk.keys("alt+n")
        walk.until("the quiet hours off, not yet confirmed",
                   lambda w: shown_node(w, RING_ONLY) is not None
                   and not has_states(shown_node(w, RING_ONLY), "checked"), PREFERENCES)
        walk.keys("Escape")
        walk.gone(PREFERENCES, "Preferences to close on Escape")
        walk.settings("the cancelled change not stored", QuietEnabled="1", Volume="90")

        # Sittings from the File menu, closed with Escape.
        walk.menu(FILE_MENU, "the File menu for Sittings", "Sitzungen")
        walk.keys("s")
        walk.focused(SITTINGS, "the Sittings window")
        walk.keys("Escape")
        walk.gone(SITTINGS, "the Sittings window to close on Escape")

        # About from Help, closed with Return on its OK.
        walk.menu("alt+h", "the Help menu", "Info")
        walk.keys("i")
        walk.focused(ABOUT, "the About box")
        walk.keys("Return")
        walk.gone(ABOUT, "the About box to close on Return")

        # The meditation timer, started and stopped by the button's
        # mnemonics; the start waits for the chime to end, if it has not.
        walk.keys("alt+a")
        walk.state(STOP_TIMER, "the timer started: its button says Stop", "enabled",
                   role="push button")
        walk.keys("alt+p")
        walk.state(START, "the timer stopped: its button says Start", "enabled",
                   role="push button")

        # The Bells menu: paused for an hour, the paused line and Resume
        # shown, resumed.
        walk.menu("alt+l", "the Bells menu", "Glocken pausieren")
        walk.keys("p")
        walk.until("the pause's lengths", lambda w: "Für 1 Stunde" in reader.open_menu_items(w))
        walk.keys("1")
        # Once the chime no longer holds the clock, if it still does.
        walk.settings("the pause stored", lambda values: values.get("PausedUntil"))
        walk.until("the menus closed", lambda w: not reader.open_menu_items(w))
        walk.keys("alt+l")
        items = walk.until("the paused line and Resume",
                           lambda w: RESUME in reader.open_menu_items(w)
                           and any(i.startswith(PAUSED_LINE) for i in reader.open_menu_items(w)))
        log(f"the Bells menu while paused: {reader.open_menu_items(items)}")
        walk.keys("e")
        walk.settings("the pause ended", PausedUntil="")

        # Minimize from the File menu: the window goes to the tray; starting
        # the program again brings it back, focused.
        walk.menu(FILE_MENU, "the File menu for Minimize", "Minimieren")
        walk.keys("m")
        wait_for(lambda: not program.main_windows(), EVENT_LIMIT, "the window to go to the tray")
        program.wait_tray_icon()
        walk.settings("the window's settings saved as it went to the tray", Mode="Clock",
                      Bell=gong, Time1="25", Time2="7")
        again = session.start_program(program_path, profile, name="second-start",
                                      environment=reader.GERMAN)
        check(again.wait_exit(EVENT_LIMIT) == 0, "the second start failed")
        program.wait_main_window()
        walk.until("the window back and focused", lambda w: "active" in w["states"])

        # Exit from the File menu: the program ends, and what was set is stored.
        walk.menu(FILE_MENU, "the File menu for Exit", "Beenden")
        walk.keys("b")
        status = program.wait_exit(EVENT_LIMIT)
        check(status == 0, f"the program ended with status {status}")
        stored = walk.settings("what was set", Mode="Clock", Bell=gong, Time1="25", Time2="7",
                               QuietEnabled="1", Volume="90", PausedUntil="")
        log(f"stored: {stored}")
        log(f"the walk took {time.monotonic() - began:.1f} s")
