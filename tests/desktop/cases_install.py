"""Desktop cases of the installed program: installed with `cmake --install`
into a folder of the case's own and run from there, not from the build
folder, so that it finds its sounds in the installed tree's data folder."""

import os
import shutil
import struct
import subprocess
import time

from desktop_cases import START_LEAD, case, check_hour_rings, start_before, utc
from desktop_session import (EVENT_LIMIT, Session, Xlib, check, log, wait_for,
                             write_test_sounds)

PREFIX = "/usr"
EXECUTABLE = "tessaly-clock"
DATA_FOLDER = "tessaly-clock"
VERSION = "3.2.2.5"
# The version record the program carries in its file.
VERSION_SIGNATURE = b"TESSALY-VERSION\x01"


def install_tree(build_dir, destdir):
    """Installs the build into `destdir` as a package would, under /usr."""
    cmake = shutil.which("cmake")
    check(cmake, "cmake is not on the PATH")
    env = dict(os.environ, DESTDIR=destdir)
    result = subprocess.run([cmake, "--install", build_dir, "--prefix", PREFIX], env=env,
                            capture_output=True, text=True, timeout=120)
    check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")
    return os.path.join(destdir, PREFIX.lstrip("/"))


def file_version(path):
    """The four numbers of the version record in an executable file, as the
    About box shows them, or None."""
    with open(path, "rb") as program:
        contents = program.read()
    at = contents.find(VERSION_SIGNATURE)
    if at < 0:
        return None
    ms, ls = struct.unpack_from("<II", contents, at + len(VERSION_SIGNATURE))
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


@case("installed_program")
def installed_program(context):
    """The installed program with default settings rings the hour's prelude
    and bell from its installed sounds, and its About box shows the version."""
    with Session("installed_program", context.artifacts) as session:
        usr = install_tree(context.build_dir, os.path.join(session.dir, "root"))
        program_path = os.path.join(usr, "bin", EXECUTABLE)
        check(os.access(program_path, os.X_OK), f"no program installed at {program_path}")
        data = os.path.join(usr, "share", DATA_FOLDER)
        # The bells the recorder knows, under the installed sounds' names;
        # the program's folder holds none of them.
        write_test_sounds(data)
        check(not [n for n in os.listdir(os.path.dirname(program_path)) if n.endswith(".wav")],
              "the installed bin folder holds sounds")

        session.start()
        profile = session.profile()
        program, hour, since, _ = start_before(session, program_path, profile,
                                               utc("2026-12-16 10:00:00"), lead=START_LEAD)
        window = program.wait_main_window()
        check_hour_rings(session, since, hour)

        installed_about = open_about(session, program, window)
        shown = file_version(program_path)
        log(f"the installed program's version record: {shown}")
        check(shown == VERSION, f"the installed program's version record reads {shown}, "
              f"expected {VERSION}")
        program.check_running()
        # Ended by the harness: how Exit behaves while a bell sounds is for
        # the tray cases to judge.
        session.stop(program.proc)

        # The build's About box, whose text the unit tests read, for the
        # picture of the same text.
        built = session.start_program(context.program, session.profile("build"),
                                      name="built-program")
        built_about = open_about(session, built, built.wait_main_window())
        installed_about.write_png(os.path.join(context.artifacts, "about-installed.png"))
        built_about.write_png(os.path.join(context.artifacts, "about-built.png"))
        check(installed_about.rgb == built_about.rgb,
              "the installed program's About box differs from the build's "
              "(about-installed.png, about-built.png)")


def open_about(session, program, window):
    """Help > About in the main window; returns a picture of the About box."""
    # Open File, step left round to Help, the last menu, take its one item
    # (stepping right would open the Bells menu's submenu on the way).
    x, client_top, menu_bar = program.client_origin(window)
    session.windows.click(x + 18, client_top - menu_bar // 2)
    wait_for(lambda: session.windows.popup_menus(program.pid), EVENT_LIMIT, "the File menu")
    for key in ("Left", "Return"):
        result = session.windows.run("xdotool", "key", key)
        check(result.returncode == 0, f"xdotool key {key} failed: {result.stderr}")
    about = wait_for(lambda: session.windows.managed(program.pid, title="About"), 5,
                     "the About box")[0]

    def painted():
        info = session.windows.info(about)
        if not info or not info["viewable"]:
            return None
        image = Xlib.grab(session.display, info["x"], info["y"], info["width"], info["height"])
        # Painted once two pictures a moment apart agree and show more than
        # the background.
        time.sleep(0.1)
        again = Xlib.grab(session.display, info["x"], info["y"], info["width"], info["height"])
        return image if image.rgb == again.rgb and len(set(image.rgb)) > 8 else None

    return wait_for(painted, EVENT_LIMIT, "the About box to be painted")
