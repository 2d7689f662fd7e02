"""Desktop cases: the clock starts, and rings, whatever its start finds: a
settings file that is a named pipe or of 100 MB, a lock file left empty,
garbled or naming another program, a runtime folder nothing can be written
into.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there, so that each case reads as the others do."""

import fcntl
import hashlib
import os
import stat
import subprocess
import time

from desktop_session import EVENT_LIMIT, Session, check, log, stays_absent, wait_for

# The return code ctest counts as skipped.
SKIPPED = 77
# How long the start may take to show what it found, at the most.
START_SECONDS = 3.0
LOCK_NAME = "org.korvanel.TessalyClock.instance.lock"

h = None  # the harness module, desktop_cases


def register(harness):
    global h
    h = harness
    harness.case("settings_pipe")(settings_pipe)
    harness.case("settings_100mb")(settings_100mb)
    harness.case("lock_faults")(lock_faults)
    harness.case("runtime_unwritable")(runtime_unwritable)
    harness.case("unreachable_instance")(unreachable_instance)


def program_log(session, name="program"):
    with open(os.path.join(session.artifacts, name + ".log"), "rb") as text:
        return text.read().decode(errors="replace")


def settings_path(profile):
    return os.path.join(profile["XDG_CONFIG_HOME"], "Korvanel", "TessalyClock.conf")


def entries(folder):
    """What a folder holds, with each entry's kind, inode, size and time."""
    found = {}
    for name in sorted(os.listdir(folder)):
        info = os.lstat(os.path.join(folder, name))
        found[name] = (stat.S_IFMT(info.st_mode), info.st_ino, info.st_size, info.st_mtime_ns)
    return found


def starts_with_error_box_and_rings(session, program_path, profile, hour, what):
    """Starts the program before `hour`: its error box comes within
    START_SECONDS, the defaults' hour rings while the box waits, and the
    program ends through its tray menu once the box is closed."""
    program, moment, since, _ = h.start_before(session, program_path, profile, hour,
                                               lead=h.START_LEAD)
    box = wait_for(lambda: program.error_boxes(), EVENT_LIMIT, f"the error box about {what}")[0]
    shown = time.monotonic() - program.started
    log(f"the error box about {what} came {shown:.2f} s after the start")
    check(shown <= START_SECONDS,
          f"the error box about {what} came {shown:.2f} s after the start, more than "
          f"{START_SECONDS:.0f} s")
    h.check_hour_rings(session, since, moment)
    check(program.error_boxes(), "the error box went away by itself")
    session.windows.close(box)
    wait_for(lambda: not program.error_boxes(), EVENT_LIMIT, "the error box to close")
    # A first run's window; closing it would write the settings.
    window = program.wait_main_window()
    session.windows.close(window)
    wait_for(lambda: not program.main_windows(), EVENT_LIMIT, "the closed window to be hidden")
    stays_absent(program.error_boxes, h.QUIET_PERIOD,
                 "another error box came up when the closed window saved the settings")
    h.exit_through_tray_menu(session, program)
    status = program.wait_exit(EVENT_LIMIT)
    check(status == 0, f"the program ended with status {status}")


def refused_settings_ring(context, name, make, what):
    """A start beside a settings file, made by `make(path)`, that it must
    refuse: it says so and rings the hour, and the settings folder is left as
    it was. `make` may return a check that the file itself is unchanged."""
    with Session(name, context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        path = settings_path(profile)
        folder = os.path.dirname(path)
        os.makedirs(folder)
        unchanged = make(path)
        before = entries(folder)
        starts_with_error_box_and_rings(session, program_path, profile,
                                        h.utc("2026-12-16 10:00:00"), what)
        check(entries(folder) == before,
              f"the settings folder changed: {before} became {entries(folder)}")
        if unchanged:
            unchanged()


def settings_pipe(context):
    """The settings file is a named pipe: the start does not wait on it, says
    so in its error box, rings the defaults' hour, and leaves the pipe as it
    is, written over neither by the window's close nor by Exit."""
    refused_settings_ring(context, "settings_pipe", os.mkfifo, "the pipe")


def write_100mb_settings(path):
    """A returning user's settings and 100 MB of another version's values;
    returns the check that the file still holds every byte of them."""
    digest = hashlib.sha256()
    with open(path, "wb") as out:
        head = b"[General]\n" + "".join(
            f"{key}={value}\n" for key, value in sorted(h.returning_user().items())).encode()
        out.write(head)
        digest.update(head)
        block = b"".join(b"Extra%08d=an extra value that another version keeps\n" % i
                         for i in range(20000))
        while out.tell() < 100 * 1000 * 1000:
            out.write(block)
            digest.update(block)
    log(f"a settings file of {os.path.getsize(path)} bytes")

    def unchanged():
        after = hashlib.sha256()
        with open(path, "rb") as text:
            for chunk in iter(lambda: text.read(1 << 20), b""):
                after.update(chunk)
        check(after.digest() == digest.digest(), "the settings file's content changed")
    return unchanged


def settings_100mb(context):
    """A returning user's settings with 100 MB of another version's values
    beside them: the start completes at once, says the file is too large,
    rings the defaults' hour, and the file is left as it was, every byte."""
    refused_settings_ring(context, "settings_100mb", write_100mb_settings, "the 100 MB file")


def lock_faults(context):
    """A lock file that no running clock holds, left empty, garbled, or naming
    a live process of another program: each start takes it over and rings
    the hour, and a second start then finds it and shows its window."""
    this = os.path.basename(os.readlink("/proc/self/exe"))
    faults = [("empty", b""),
              ("garbled", b"\x00\xff\x13garbage\n\n\n"),
              ("another program's pid", f"{os.getpid()}\n{this}\n{os.uname().nodename}\n"
               .encode())]
    with Session("lock_faults", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        for number, (what, content) in enumerate(faults):
            log(f"a lock file: {what}")
            profile = session.profile(f"user{number}")
            h.write_settings(profile, h.returning_user({"Mode": "Hourly"}))
            with open(os.path.join(profile["XDG_RUNTIME_DIR"], LOCK_NAME), "wb") as lock:
                lock.write(content)
            program, moment, since, _ = h.start_before(
                session, program_path, profile, h.utc(f"2026-12-16 1{number}:00:00"),
                lead=h.START_LEAD)
            program.wait_tray_icon()
            h.check_hour_rings(session, since, moment)

            second = session.start_program(program_path, profile, name=f"second-start{number}")
            wait_for(lambda: second.ended is not None, EVENT_LIMIT, "the second start to end")
            check(second.proc.returncode == 0,
                  f"the second start ended with {second.proc.returncode}")
            program.wait_main_window()
            program.check_running()
            session.stop(program.proc)


def runtime_unwritable(context):
    """A runtime folder nothing can be written into, not even by root (it is
    made immutable): the clock says once on stderr that it runs without its
    single-instance guard, and rings the hour."""
    with Session("runtime_unwritable", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        h.write_settings(profile, h.returning_user({"Mode": "Hourly"}))
        runtime = profile["XDG_RUNTIME_DIR"]
        sealed = subprocess.run(["chattr", "+i", runtime], capture_output=True).returncode == 0
        if not sealed:
            log("SKIPPED: no immutable folder on this machine (chattr +i failed)")
            raise SystemExit(SKIPPED)
        try:
            program, moment, since, _ = h.start_before(
                session, program_path, profile, h.utc("2026-12-16 10:00:00"), lead=h.START_LEAD)
            program.wait_tray_icon()
            h.check_hour_rings(session, since, moment)
            program.check_running()
            said = program_log(session).count("runs without its single-instance guard")
            check(said == 1, f"the missing guard was said {said} times, expected once")
            check(not program.error_boxes(), "an error box came up")
            session.stop(program.proc)
        finally:
            subprocess.run(["chattr", "-i", runtime])


def unreachable_instance(context):
    """A live process holds the lock, as a running clock would, but answers
    on no channel: the start cannot go on, and says so on stderr and in an
    error box, not on stderr alone, which a start from the menu never shows."""
    this = os.path.basename(os.readlink("/proc/self/exe"))
    with Session("unreachable_instance", context.artifacts) as session:
        session.start()
        profile = session.profile()
        with open(os.path.join(profile["XDG_RUNTIME_DIR"], LOCK_NAME), "wb") as lock:
            # Held as Qt's lock file holds it, by a process that lives.
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            lock.write(f"{os.getpid()}\n{this}\n{os.uname().nodename}\n".encode())
            lock.flush()
            program = session.start_program(context.program, profile)
            box = wait_for(lambda: program.error_boxes(), EVENT_LIMIT, "the error box")[0]
            caption = session.windows.properties(box, "_NET_WM_NAME").get("_NET_WM_NAME")
            check(caption == f'"{h.TITLE}"', f"the error box's caption is {caption}")
            check(not program.main_windows(), "the start shows a main window")
            check(not session.windows.tray_icons(program.pid), "the start adds a tray icon")
            session.windows.close(box)
            status = program.wait_exit(EVENT_LIMIT)
            check(status == 0, f"the start ended with status {status}")
        said = program_log(session)
        check(said.count("is already running but could not be asked to show itself: "
                         "nothing answers at") == 1, f"stderr says: {said}")
