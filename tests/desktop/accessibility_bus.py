#!/usr/bin/python3
"""What a desktop's accessibility launcher offers on the session bus, for
the desktop tests: org.a11y.Bus, which tells a program the address of the
accessibility bus and that a screen reader is on, so that the program
connects to it and registers its windows.

    accessibility_bus.py ADDRESS

The accessibility bus itself and its registry are the session's own
(Session.start_accessibility_bus); nothing here starts anything.
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.a11y.Bus"
PATH = "/org/a11y/bus"
STATUS = "org.a11y.Status"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Launcher(dbus.service.Object):
    def __init__(self, bus, address):
        super().__init__(bus, PATH)
        self.address = address
        self.status = {"IsEnabled": dbus.Boolean(True),
                       "ScreenReaderEnabled": dbus.Boolean(True)}

    @dbus.service.method(NAME, out_signature="s")
    def GetAddress(self):
        return self.address

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != STATUS or name not in self.status:
            raise dbus.exceptions.DBusException(f"no property {interface}.{name}",
                                                name="org.freedesktop.DBus.Error.UnknownProperty")
        return self.status[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dict(self.status) if interface == STATUS else {}


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    launcher = Launcher(bus, sys.argv[1])
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    GLib.MainLoop().run()
    del launcher, name


if __name__ == "__main__":
    main()
