#!/usr/bin/python3
"""A screen reader's view of the program, through the accessibility bus (AT-SPI over D-Bus).

Usage: AtSpiClient.py APPLICATION tree|getall
  tree    every object of the application, read property by property (Get) and with the
          Text and Component interfaces: one JSON object per line
          {"path", "parent" (null for the application), "role", "name", "description", "text",
           "interfaces", "extents": [x, y, w, h] or null}
  getall  every object's properties read in one call per interface
          (org.freedesktop.DBus.Properties.GetAll): one JSON object per line
          {"path", "interface", "properties"} or {"path", "interface", "error"}
Exits 2 when the application is not on the bus, 3 when it stops answering.
"""
import json
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
TIMEOUT = 10  # seconds for one call


def accessibility_bus():
    session = dbus.SessionBus()
    bus = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    return dbus.bus.BusConnection(bus.GetAddress(dbus_interface="org.a11y.Bus"))


def find_application(bus, name):
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        for service, path in registry.GetChildren(dbus_interface=ACCESSIBLE, timeout=TIMEOUT):
            app = bus.get_object(service, path)
            if str(app.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES, timeout=TIMEOUT)) == name:
                return service, path
        time.sleep(0.2)
    return None


def plain(value):
    if isinstance(value, (dbus.Struct, dbus.Array, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.Boolean, bool)):
        return bool(value)
    if isinstance(value, (dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32,
                          dbus.UInt64, dbus.Byte, int)):
        return int(value)
    if isinstance(value, (dbus.Double, float)):
        return float(value)
    return str(value)


def objects(bus, service, path):
    """Every object below and including path, depth first, with its parent's path."""
    stack = [(path, None)]
    while stack:
        current, parent = stack.pop()
        node = bus.get_object(service, current)
        yield current, node, parent
        children = node.GetChildren(dbus_interface=ACCESSIBLE, timeout=TIMEOUT)
        stack.extend((str(child_path), current) for _, child_path in reversed(children))


def tree(bus, service, path):
    for current, node, parent in objects(bus, service, path):
        interfaces = [str(i) for i in node.GetInterfaces(dbus_interface=ACCESSIBLE, timeout=TIMEOUT)]
        entry = {
            "path": current,
            "parent": parent,
            "role": str(node.GetRoleName(dbus_interface=ACCESSIBLE, timeout=TIMEOUT)),
            "name": str(node.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES, timeout=TIMEOUT)),
            "description": str(node.Get(ACCESSIBLE, "Description", dbus_interface=PROPERTIES,
                                        timeout=TIMEOUT)),
            "interfaces": interfaces,
            "text": None,
            "extents": None,
        }
        if "org.a11y.atspi.Text" in interfaces:
            entry["text"] = str(node.GetText(0, -1, dbus_interface="org.a11y.atspi.Text",
                                             timeout=TIMEOUT))
        if "org.a11y.atspi.Component" in interfaces:
            extents = node.GetExtents(dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component",
                                      timeout=TIMEOUT)
            entry["extents"] = plain(extents)
        print(json.dumps(entry), flush=True)


def getall(bus, service, path):
    for current, node, _ in objects(bus, service, path):
        for interface in node.GetInterfaces(dbus_interface=ACCESSIBLE, timeout=TIMEOUT):
            entry = {"path": current, "interface": str(interface)}
            try:
                entry["properties"] = plain(node.GetAll(interface, dbus_interface=PROPERTIES,
                                                        timeout=TIMEOUT))
            except dbus.exceptions.DBusException as error:
                entry["error"] = error.get_dbus_name()
                if entry["error"] in ("org.freedesktop.DBus.Error.NoReply",
                                      "org.freedesktop.DBus.Error.ServiceUnknown"):
                    print(json.dumps(entry), flush=True)
                    sys.exit(3)
            print(json.dumps(entry), flush=True)


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("tree", "getall"):
        print(__doc__, file=sys.stderr)
        return 1
    bus = accessibility_bus()
    found = find_application(bus, sys.argv[1])
    if found is None:
        print("application %r is not on the accessibility bus" % sys.argv[1], file=sys.stderr)
        return 2
    try:
        (tree if sys.argv[2] == "tree" else getall)(bus, *found)
    except dbus.exceptions.DBusException as error:
        print("the application stopped answering: %s" % error, file=sys.stderr)
        return 3
    return 0


if __name__ == "__main__":
    sys.exit(main())
