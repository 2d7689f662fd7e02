#!/usr/bin/python3
"""Desktop services of the test's own on the session bus, as small as the
desktop's own would be seen from a client:

    desktop_services.py SERVICE...

SERVICE is notifications (org.freedesktop.Notifications, a notification
server with the Inhibited property of its Do Not Disturb) or screensaver
(org.freedesktop.ScreenSaver, a screen locker's GetActive). It prints
"ready" once it owns every name, then takes one command a line on stdin
and prints "ok" after each:

    inhibited on|off    Inhibited, announced with PropertiesChanged
    active on|off       GetActive, announced with ActiveChanged

It ends when stdin closes. It uses Debian's python3-dbus and python3-gi, as
status_notifier.py does.
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PROPERTIES = "org.freedesktop.DBus.Properties"
NOTIFICATIONS = "org.freedesktop.Notifications"
SCREENSAVER = "org.freedesktop.ScreenSaver"


class Notifications(dbus.service.Object):
    """A notification server that shows nothing: enough of the protocol for
    a client to talk to it, and the Inhibited property."""

    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.inhibited = False
        self.last_id = 0

    def set_inhibited(self, on):
        self.inhibited = on
        self.PropertiesChanged(NOTIFICATIONS, {"Inhibited": dbus.Boolean(on)}, [])

    @dbus.service.method(NOTIFICATIONS, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(NOTIFICATIONS, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("desktop-test-notifications", "Tessaly Clock tests", "1", "1.2")

    @dbus.service.method(NOTIFICATIONS, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, _app, replaces, _icon, _summary, _body, _actions, _hints, _timeout):
        if replaces:
            return replaces
        self.last_id += 1
        return self.last_id

    @dbus.service.method(NOTIFICATIONS, in_signature="u", out_signature="")
    def CloseNotification(self, _id):
        pass

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        properties = self.GetAll(interface)
        if name not in properties:
            raise dbus.exceptions.DBusException(f"no property {name}",
                                                name="org.freedesktop.DBus.Error.UnknownProperty")
        return properties[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface != NOTIFICATIONS:
            return {}
        return {"Inhibited": dbus.Boolean(self.inhibited)}

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, _interface, _changed, _invalidated):
        pass


class ScreenSaver(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/ScreenSaver")
        self.active = False

    def set_active(self, on):
        self.active = on
        self.ActiveChanged(on)

    @dbus.service.method(SCREENSAVER, in_signature="", out_signature="b")
    def GetActive(self):
        return self.active

    @dbus.service.signal(SCREENSAVER, signature="b")
    def ActiveChanged(self, _active):
        pass


SERVICES = {"notifications": (NOTIFICATIONS, Notifications),
            "screensaver": (SCREENSAVER, ScreenSaver)}


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    served = {}
    names = []
    for wanted in sys.argv[1:]:
        if wanted not in SERVICES:
            raise SystemExit(f"desktop_services.py: no service {wanted}")
        name, kind = SERVICES[wanted]
        served[wanted] = kind(bus)
        names.append(dbus.service.BusName(name, bus, do_not_queue=True))
    print("ready", flush=True)

    commands = {"inhibited": lambda on: served["notifications"].set_inhibited(on),
                "active": lambda on: served["screensaver"].set_active(on)}
    loop = GLib.MainLoop()
    failed = []

    # The harness sends a command only after the last one's "ok".
    def command(_source, _condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        words = line.split()
        if len(words) != 2 or words[0] not in commands or words[1] not in ("on", "off"):
            failed.append(f"desktop_services.py: unknown command {line.strip()!r}")
            loop.quit()
            return False
        commands[words[0]](words[1] == "on")
        print("ok", flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
    loop.run()
    del names
    if failed:
        raise SystemExit(failed[0])


if __name__ == "__main__":
    main()
