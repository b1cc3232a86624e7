#!/usr/bin/python3
"""Calls with missing or wrong arguments, as a faulty accessibility client sends them.

Usage: AtSpiMalformedCalls.py APPLICATION
Sends each call of CALLS to the application's root object and to its first text field, then
reads the root object's name again. Prints one JSON object per call and line:
  {"call", "path", "error": D-Bus error name} or {"call", "path", "reply": [values]}
and last {"call": "alive", "reply": [name]}.
Exits 2 when the application is not on the bus, 3 when it stops answering.
"""
import json
import sys

import dbus
from dbus.lowlevel import MethodCallMessage

from AtSpiClient import (ACCESSIBLE, PROPERTIES, TIMEOUT, accessibility_bus, find_application,
                         objects, plain)

APPLICATION = "org.a11y.atspi.Application"
TEXT = "org.a11y.atspi.Text"

# (name, interface, member, signature, arguments); the name is what the test looks for.
CALLS = [
    ("Get()", PROPERTIES, "Get", "", []),
    ("Get(s)", PROPERTIES, "Get", "s", [ACCESSIBLE]),
    ("Get(si)", PROPERTIES, "Get", "si", [ACCESSIBLE, 1]),
    ("Get(ii)", PROPERTIES, "Get", "ii", [1, 2]),
    ("Get(sss)", PROPERTIES, "Get", "sss", [ACCESSIBLE, "Name", "more"]),
    ("Get(ss) unknown property", PROPERTIES, "Get", "ss", [ACCESSIBLE, "Nonsense"]),
    ("Get(ss) a method's name", PROPERTIES, "Get", "ss", ["org.a11y.atspi.Component", "Contains"]),
    ("Get(ss) unknown interface", PROPERTIES, "Get", "ss", ["org.example.None", "Name"]),
    ("GetAll()", PROPERTIES, "GetAll", "", []),
    ("GetAll(i)", PROPERTIES, "GetAll", "i", [7]),
    ("GetAll(ss)", PROPERTIES, "GetAll", "ss", [ACCESSIBLE, "Name"]),
    ("Set()", PROPERTIES, "Set", "", []),
    ("Set(s)", PROPERTIES, "Set", "s", [APPLICATION]),
    ("Set(ss)", PROPERTIES, "Set", "ss", [APPLICATION, "Id"]),
    ("Set(ssi)", PROPERTIES, "Set", "ssi", [APPLICATION, "Id", 5]),
    ("Set(ssv) read-only", PROPERTIES, "Set", "ssv", [ACCESSIBLE, "Name", dbus.String("x")]),
    ("Set(ssv) wrong type", PROPERTIES, "Set", "ssv", [APPLICATION, "Id", dbus.String("x")]),
    ("Properties.Other()", PROPERTIES, "Other", "", []),
    ("GetChildAtIndex()", ACCESSIBLE, "GetChildAtIndex", "", []),
    ("GetExtents()", "org.a11y.atspi.Component", "GetExtents", "", []),
    ("DoAction(s)", "org.a11y.atspi.Action", "DoAction", "s", ["0"]),
    ("GetText(i)", TEXT, "GetText", "i", [0]),
    ("SetTextContents()", "org.a11y.atspi.EditableText", "SetTextContents", "", []),
    ("Get(ss) Name", PROPERTIES, "Get", "ss", [ACCESSIBLE, "Name"]),
]


def send(bus, service, path, interface, member, signature, arguments):
    message = MethodCallMessage(destination=service, path=path, interface=interface,
                                method=member)
    if signature:
        message.append(*arguments, signature=signature)
    try:
        reply = bus.send_message_with_reply_and_block(message, TIMEOUT)
        return {"reply": plain(reply.get_args_list())}
    except dbus.exceptions.DBusException as error:
        return {"error": error.get_dbus_name()}


def first_text_field(bus, service, root):
    for current, node, _ in objects(bus, service, root):
        if TEXT in node.GetInterfaces(dbus_interface=ACCESSIBLE, timeout=TIMEOUT):
            return current
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 1
    bus = accessibility_bus()
    found = find_application(bus, sys.argv[1])
    if found is None:
        print("application %r is not on the accessibility bus" % sys.argv[1], file=sys.stderr)
        return 2
    service, root = found
    targets = [root, first_text_field(bus, service, root)]
    for path in targets:
        for name, interface, member, signature, arguments in CALLS:
            entry = {"call": name, "path": path}
            entry.update(send(bus, service, path, interface, member, signature, arguments))
            print(json.dumps(entry), flush=True)
            if entry.get("error") in ("org.freedesktop.DBus.Error.NoReply",
                                      "org.freedesktop.DBus.Error.ServiceUnknown"):
                return 3
    alive = send(bus, service, root, PROPERTIES, "Get", "ss", [ACCESSIBLE, "Name"])
    print(json.dumps(dict(call="alive", **alive)), flush=True)
    return 0 if "reply" in alive else 3


if __name__ == "__main__":
    sys.exit(main())
