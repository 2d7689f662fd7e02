"""Desktop case for the sound server's connection: a returning user's clock
waiting in the tray holds none, and still rings its hour on time.

Registered into desktop_cases.CASES by register(); the shared helpers come
from there, so that each case reads as the others do."""

import re
import subprocess
import time

from desktop_session import Session, check, log, stays_absent, wait_for, write_settings

# The clock is started this long before its hour: time to start and show
# its tray icon well before it warms its sound up, five seconds ahead.
LEAD_SECONDS = 15
WARM_UP_SECONDS = 5

h = None  # the harness module, desktop_cases


def register(harness):
    global h
    h = harness
    harness.case("idle_sound_connection")(idle_sound_connection)


def sound_clients(session, pid):
    """The sound server's clients that belong to the process `pid`."""
    result = subprocess.run(["pactl", "list", "clients"], env=session.pulse_client_env(),
                            capture_output=True, text=True, timeout=10)
    clients = []
    for block in result.stdout.split("Client #")[1:]:
        props = dict(re.findall(r'^\s*([\w.]+) = "(.*)"$', block, re.MULTILINE))
        if props.get("application.process.id") == str(pid):
            clients.append(props)
    return clients


def idle_sound_connection(context):
    """Hourly, started in the tray well before the hour: until the seconds
    before the hour the program is no client of the sound server; then it
    becomes one ahead of the hour, and the hour's prelude begins on time."""
    with Session("idle_sound_connection", context.artifacts) as session:
        session.start()
        program_path = session.install_program(context.build_dir, context.program, sounds="test")
        profile = session.profile()
        write_settings(profile, h.returning_user({"Mode": "Hourly"}))
        program, hour, since, _ = h.start_before(
            session, program_path, profile, h.utc("2026-12-16 10:00:00"), lead=LEAD_SECONDS)
        program.wait_tray_icon()
        # Watched until a little before the warm-up is due.
        watch_until = hour - WARM_UP_SECONDS - 1
        check(time.time() < watch_until - 2,
              f"the tray icon showed only {hour - time.time():.1f} s before the hour")
        stays_absent(lambda: sound_clients(session, program.pid), watch_until - time.time(),
                     "idle in the tray, the program is a client of the sound server",
                     interval=0.5)
        # Then it connects ahead of the hour, so that the prelude does not
        # wait for the connection; this also shows that the check above
        # would have seen one.
        clients = wait_for(lambda: sound_clients(session, program.pid),
                           max(0.0, hour - time.time()),
                           "the program as a client of the sound server before the hour",
                           interval=0.2)
        log(f"{hour - time.time():.1f} s before the hour the program is a client: "
            f"{clients[0].get('application.name')}")
        h.check_hour_rings(session, since, hour)
        program.check_running()
