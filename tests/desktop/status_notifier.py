#!/usr/bin/python3
"""A status-notifier host of our own for the desktop tests, on the test's
private session bus, and the calls a host makes on an item.

    status_notifier.py watch
        Owns org.kde.StatusNotifierWatcher, registers itself as the host and
        prints "registered SERVICE PATH" for every item that registers, then
        "tooltip TITLE" with its tooltip's title, at first and after each
        change the item announces.
    status_notifier.py properties SERVICE PATH
        Prints the item's Id, Title and Menu, one "NAME=VALUE" a line.
    status_notifier.py activate SERVICE PATH
        What a host sends for a click on the icon.
    status_notifier.py menu SERVICE PATH LABEL
        Clicks the item of the icon's menu with that label.

It uses Debian's python3-dbus and python3-gi, which the harness itself does
without.
"""

import re
import sys
import time

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"


INTROSPECTION = """<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="v" direction="out"/></method>
    <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg type="s" direction="out"/></method>
  </interface>
</node>"""


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.bus = bus
        self.items = []

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # An item names either its bus name or, as Qt does not, its path.
        path = "/StatusNotifierItem"
        if service.startswith("/"):
            service, path = sender, service
        self.items.append(f"{service}{path}")
        print(f"registered {service} {path}", flush=True)
        self.StatusNotifierItemRegistered(f"{service}{path}")
        self.follow_tooltip(service, path)

    def follow_tooltip(self, service, path):
        """Reads the item's tooltip now and whenever it says it changed, as
        a host does to show it."""
        def show(tooltip):
            _icon, _image, title, _text = tooltip
            print("tooltip " + str(title).replace("\n", " "), flush=True)

        def failed(error):
            print(f"tooltip-error {error.get_dbus_name()}", flush=True)

        def read(*_args):
            self.bus.call_async(service, path, PROPERTIES, "Get", "ss", (ITEM, "ToolTip"), show,
                                failed)

        self.bus.add_signal_receiver(read, "NewToolTip", ITEM, service, path)
        read()

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, _service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, _item):
        pass

    # Clients read the properties only once introspection declares them.
    @dbus.service.method("org.freedesktop.DBus.Introspectable", in_signature="",
                         out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, _interface):
        return {"RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
                "IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "ProtocolVersion": dbus.Int32(0)}


def watch():
    import dbus.mainloop.glib
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
    print("watching", flush=True)
    GLib.MainLoop().run()
    del watcher, name


def item(service, path):
    return dbus.SessionBus().get_object(service, path)


def properties(service, path):
    props = dbus.Interface(item(service, path), PROPERTIES)
    for name in ("Id", "Title", "Menu"):
        print(f"{name}={props.Get(ITEM, name)}")


def activate(service, path):
    dbus.Interface(item(service, path), ITEM).Activate(0, 0)


def shown_label(label):
    """The words a menu shows: the menu protocol marks a mnemonic with "_"
    and writes a shown underscore as "__"."""
    return re.sub("_(.)", r"\1", label).replace("&", "")


def menu(service, path, label):
    menu_path = dbus.Interface(item(service, path), PROPERTIES).Get(ITEM, "Menu")
    menu = dbus.Interface(dbus.SessionBus().get_object(service, menu_path), MENU)
    _revision, layout = menu.GetLayout(0, -1, ["label"])
    found = [int(entry[0]) for entry in layout[2]
             if shown_label(str(entry[1].get("label", ""))) == label]
    if len(found) != 1:
        raise SystemExit(f"the menu has {len(found)} items labelled {label!r}")
    menu.Event(found[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())))


def main():
    command, args = sys.argv[1], sys.argv[2:]
    {"watch": watch, "properties": properties, "activate": activate, "menu": menu}[command](*args)


if __name__ == "__main__":
    main()
