"""Desktop cases for the bells kept quiet by the user's presence: a call, Do
Not Disturb (Xfce's daemon with its xfconf, and a notification server's
Inhibited), a full-screen window, a locked screen and a user away. Each
holds its condition with a real component where Debian has one, or with a
service of the test's own on the session's private bus; the program runs in
15 Minutes mode under a status-notifier host, which reads its tooltip.

Each case: the hour falls due while the condition holds, and nothing is
heard while the tooltip says why; then the condition is cleared, the
program's clock moved to shortly before the next quarter, and the quarter
rings.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there, so that each case reads as the others do."""

import glob
import json
import os
import subprocess
import time

from cases_desktops import HERE, SYSTEM_PYTHON, StatusNotifierHost, require
from desktop_session import (EVENT_LIMIT, SCREEN, SINK, TITLE, Session, check, log,
                             parse_window_ids, stays_absent, wait_for, write_settings)

h = None  # the harness module, desktop_cases

HOUR = "2026-12-16 10:00:00"
QUARTER = "2026-12-16 10:15:00"
# How long after the prelude's expected end the silence is watched: the
# prelude and the bell's strike would have sounded well within it.
QUIET_WATCH_SECONDS = 3.0
# How far ahead of the quarter the clock is moved: the program takes the
# move up within a second and a little, and the clock's warm-up, when the
# presence is asked, begins 5 seconds before a bell.
MOVE_LEAD = 9
# How long before a bell the clock asks the presence, at the earliest: its
# warm-up seconds (BellClock::kWarmUpSeconds).
ASKED_BEFORE = 5


def register(harness):
    global h
    h = harness
    for name, condition in CONDITIONS.items():
        harness.case(f"presence_{name}")(
            lambda context, name=name, condition=condition: quiet_while(context, name, condition))


# --------------------------------------------------------------------------
# The conditions. Each holds on hold(), is checked to have held through the
# quiet hour by check_held(), and ends on clear(); `since` is the real time
# from which it holds, where it takes time to come about.

class Condition:
    values = {}
    since = 0.0

    def __init__(self, session):
        self.session = session

    def check_held(self):
        pass


class Services:
    """desktop_services.py on the session bus, fed one command at a time."""

    def __init__(self, session, *services):
        self.proc = session.spawn("desktop-services",
                                  [SYSTEM_PYTHON, "-u", os.path.join(HERE, "desktop_services.py"),
                                   *services],
                                  env=session.x_env, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE)
        os.set_blocking(self.proc.stdout.fileno(), False)
        self.output = b""
        self.wait_line(b"ready", "the test's desktop services on the bus")

    def wait_line(self, line, what):
        count = self.output.count(line + b"\n") + 1

        def said():
            check(self.proc.poll() is None, "the test's desktop services ended")
            chunk = self.proc.stdout.read()
            if chunk:
                self.output += chunk
            return self.output.count(line + b"\n") >= count
        wait_for(said, EVENT_LIMIT, what)

    def command(self, text):
        self.proc.stdin.write(text.encode() + b"\n")
        self.proc.stdin.flush()
        self.wait_line(b"ok", f"the services to take {text!r}")


class Call(Condition):
    what = "another application recorded from a microphone"
    tooltip = "Bells quiet: microphone in use"
    MICROPHONE = "tessaly_mic"

    def __init__(self, session):
        super().__init__(session)
        self.pactl("load-module", "module-null-source", f"source_name={self.MICROPHONE}",
                   "channels=1", "rate=16000")
        sources = {source["name"]: source["index"] for source in self.pactl("list", "sources")}
        self.microphone = sources[self.MICROPHONE]
        # A microphone is the server's first choice of a default source, and
        # the harness's recorder follows the default: it goes back to the
        # output's monitor before anything is played.
        self.pactl("set-default-source", f"{SINK}.monitor")
        wait_for(lambda: self.recordings(sources[f"{SINK}.monitor"], "desktop-test-recorder"),
                 EVENT_LIMIT, "the harness's recorder to record the output again")
        self.recording = None

    def pactl(self, *args):
        result = subprocess.run(["pactl", "--format=json", *args],
                                env=self.session.pulse_client_env(), capture_output=True,
                                text=True, timeout=20)
        check(result.returncode == 0, f"pactl {' '.join(args)} failed: {result.stderr.strip()}")
        return json.loads(result.stdout) if result.stdout.strip() else None

    def recordings(self, source=None, client="desktop-test-call"):
        """The streams of `client` recording from `source` (the
        microphone), as the server lists them."""
        source = self.microphone if source is None else source
        return [output for output in self.pactl("list", "source-outputs")
                if output["source"] == source
                and output["properties"].get("application.name") == client]

    def hold(self):
        self.recording = self.session.spawn(
            "call", ["parec", f"--device={self.MICROPHONE}", "--raw", "--format=s16le",
                     "--rate=16000", "--channels=1", "--client-name=desktop-test-call"],
            env=self.session.pulse_client_env(), stdout=subprocess.DEVNULL)
        wait_for(self.recordings, EVENT_LIMIT, "the call's recording at the sound server")

    def check_held(self):
        check(self.recording.poll() is None and self.recordings(),
              "the call's recording ended before the quiet hour was over")

    def clear(self):
        self.session.stop(self.recording)
        wait_for(lambda: not self.recordings(), EVENT_LIMIT,
                 "the call's recording to leave the sound server")


class XfceDoNotDisturb(Condition):
    """Xfce's notification daemon and its settings service, Do Not Disturb
    switched with xfconf-query as the daemon's own settings do."""
    what = "Xfce's Do Not Disturb was on"
    tooltip = "Bells quiet: Do Not Disturb is on"

    def __init__(self, session):
        super().__init__(session)
        require("xfconf-query")
        xfconfd = sorted(glob.glob("/usr/lib/*/xfce4/xfconf/xfconfd"))
        notifyd = sorted(glob.glob("/usr/lib/*/xfce4/notifyd/xfce4-notifyd"))
        check(xfconfd and notifyd, "xfconfd or xfce4-notifyd is not installed "
                                   "(packages xfconf, xfce4-notifyd; make test installs them)")
        # Its own settings folder: the daemon's and xfconf's, both through
        # xfconfd.
        self.env = session._desktop_env("xfce")
        self.env["NO_AT_BRIDGE"] = "1"
        session.spawn("xfconfd", [xfconfd[0]], env=self.env)
        wait_for(lambda: session.bus_name_owned("org.xfce.Xfconf"), EVENT_LIMIT,
                 "xfconfd on the session bus")
        session.spawn("xfce4-notifyd", [notifyd[0]], env=self.env)
        wait_for(lambda: session.bus_name_owned("org.freedesktop.Notifications"), EVENT_LIMIT,
                 "xfce4-notifyd on the session bus")

    def switch(self, on):
        value = "true" if on else "false"
        result = subprocess.run(["xfconf-query", "-c", "xfce4-notifyd", "-p", "/do-not-disturb",
                                 "-n", "-t", "bool", "-s", value], env=self.env,
                                capture_output=True, text=True, timeout=20)
        check(result.returncode == 0, f"xfconf-query could not set /do-not-disturb: "
                                      f"{result.stderr.strip()}")
        check(self.read() == value, f"/do-not-disturb reads {self.read()!r} after setting it "
                                    f"to {value}")

    def read(self):
        return subprocess.run(["xfconf-query", "-c", "xfce4-notifyd", "-p", "/do-not-disturb"],
                              env=self.env, capture_output=True, text=True,
                              timeout=20).stdout.strip()

    def hold(self):
        self.switch(True)

    def check_held(self):
        check(self.read() == "true", "Xfce's Do Not Disturb went off before the hour was over")

    def clear(self):
        self.switch(False)


class NotificationsInhibited(Condition):
    """A notification server of the test's own whose Inhibited is true."""
    what = "the notification server's Do Not Disturb (Inhibited) was on"
    tooltip = "Bells quiet: Do Not Disturb is on"

    def __init__(self, session):
        super().__init__(session)
        self.services = Services(session, "notifications")

    def hold(self):
        self.services.command("inhibited on")

    def clear(self):
        self.services.command("inhibited off")


class FullScreen(Condition):
    """Another application's window, full-screen and active, as a
    presentation is."""
    what = "another application's full-screen window was active"
    tooltip = "Bells quiet: a full-screen window is active"
    CAPTION = "Presentation"

    def __init__(self, session):
        super().__init__(session)
        require("xmessage")
        self.windows = session.windows
        session.spawn("presentation", ["xmessage", "-title", self.CAPTION, "-geometry",
                                       "320x120+200+200", "A presentation"], env=session.x_env)
        self.window = wait_for(self.find, EVENT_LIMIT, "the presentation's window")

    def find(self):
        found = [w for w in self.windows.client_list()
                 if self.windows.properties(w, "WM_NAME").get("WM_NAME") == f'"{self.CAPTION}"']
        return found[0] if found else None

    def full_screen(self):
        return "_NET_WM_STATE_FULLSCREEN" in self.windows.atoms(self.window, "_NET_WM_STATE")

    def active(self):
        value = self.windows.run("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout
        return self.window in parse_window_ids(value.split("#", 1)[-1])

    def state(self, change):
        result = self.windows.run("wmctrl", "-i", "-r", hex(self.window), "-b",
                                  f"{change},fullscreen")
        check(result.returncode == 0, f"wmctrl could not {change} full screen: {result.stderr}")

    def hold(self):
        self.state("add")
        wait_for(self.full_screen, EVENT_LIMIT, "the presentation to be full-screen")
        self.windows.activate(self.window)

    def check_held(self):
        check(self.full_screen() and self.active(),
              "the presentation was no longer full-screen and active after the hour")

    def clear(self):
        self.state("remove")
        wait_for(lambda: not self.full_screen(), EVENT_LIMIT,
                 "the presentation to leave full screen")


class Locked(Condition):
    """A screen locker of the test's own, showing."""
    what = "the screen was locked"
    tooltip = "Bells quiet: the screen is locked"

    def __init__(self, session):
        super().__init__(session)
        self.services = Services(session, "screensaver")

    def hold(self):
        self.services.command("active on")

    def clear(self):
        self.services.command("active off")


class Away(Condition):
    """No keyboard or mouse input for longer than QuietAwayMinutes = 1; a
    move of the mouse ends it."""
    what = "no one had used the keyboard or the mouse for a minute"
    tooltip = "Bells quiet: you are away"
    values = {"QuietAwayMinutes": "1"}
    AWAY_SECONDS = 60
    # Beyond the minute, for a machine slow to answer the ask.
    MARGIN = 3

    def nudge(self):
        """Input the X server counts: the mouse moved to another place."""
        where = self.session.windows.run("xdotool", "getmouselocation", "--shell").stdout
        x = SCREEN[0] // 2 + (1 if f"X={SCREEN[0] // 2}\n" in where else 0)
        self.session.windows.move(x, SCREEN[1] // 2)
        return time.time()

    def hold(self):
        # The time away counts from the last input: this move, and none
        # after it until clear().
        moved = self.nudge()
        self.since = moved + self.AWAY_SECONDS + ASKED_BEFORE + self.MARGIN

    def clear(self):
        self.nudge()


CONDITIONS = {"call": Call, "dnd_xfce": XfceDoNotDisturb, "dnd_inhibited": NotificationsInhibited,
              "fullscreen": FullScreen, "locked": Locked, "away": Away}


# --------------------------------------------------------------------------

def quiet_while(context, name, kind):
    """The hour, due while the condition holds, stays silent and the tooltip
    says why; with the condition cleared, the next quarter rings and the
    tooltip names the program again."""
    with Session(f"presence_{name}", context.artifacts) as session:
        session.start()
        host = StatusNotifierHost(session)
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        condition = kind(session)
        write_settings(profile, h.returning_user({"Mode": "15Minutes", **condition.values}))
        condition.hold()
        log(f"holding: {condition.what}")

        lead = max(h.START_LEAD, condition.since - time.time())
        program, hour, since, _ = h.start_before(session, program_path, profile, h.utc(HOUR),
                                                 lead=lead, movable_clock=True)
        host.wait_item()
        recorder = session.recorder
        wait_for(lambda: time.time() >= hour, hour - time.time() + 5, "the hour")
        watch = hour + h.PRELUDE_SECONDS + QUIET_WATCH_SECONDS - time.time()
        stays_absent(lambda: [s for s in recorder.sounds() if s.start >= since], watch,
                     f"a bell rang at the hour while {condition.what}")
        # The recording must have reached past the watched time to count.
        wait_for(lambda: recorder.time_of(recorder.frames()) >= hour + watch, 5,
                 "the recording to pass the watched time")
        condition.check_held()
        host.wait_tooltip(condition.tooltip)
        program.check_running()

        condition.clear()
        log("cleared; moving the clock to the next quarter")
        offset, quarter = h.place_clock(h.utc(QUARTER), MOVE_LEAD)
        since = recorder.frames()
        program.move_clock(offset)
        sounds = h.wait_sounds(recorder, since, 2,
                               quarter + h.PRELUDE_SECONDS + h.QUARTER_SECONDS + 8,
                               "the quarter prelude and the quarter bell", complete=False)
        # The wait ends as soon as the bell begins, when its strike may be
        # all the recording holds of it yet.
        check(sounds[0].kind == "quarter prelude"
              and sounds[1].kind in ("quarter bell", "strike alone"),
              f"expected the quarter prelude and the quarter bell, the server played:\n"
              f"{recorder.describe()}")
        h.check_onset(recorder, sounds[0], quarter, "the quarter prelude")
        host.wait_tooltip(TITLE)
        program.check_running()
