"""A small AT-SPI client over D-Bus: what a screen reader asks of a program.

Talks to the accessibility bus directly (python3-dbus), so that it needs no
more than the bus and the program under test.
"""

import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
COMPONENT = "org.a11y.atspi.Component"
TEXT = "org.a11y.atspi.Text"
EDITABLE = "org.a11y.atspi.EditableText"
TABLE = "org.a11y.atspi.Table"
PROPERTIES = "org.freedesktop.DBus.Properties"
REGISTRY = "org.a11y.atspi.Registry"
ROOT = "/org/a11y/atspi/accessible/root"

# AT-SPI states, by their bit numbers.
STATE_ENABLED = 8
STATE_FOCUSABLE = 11
STATE_FOCUSED = 12
STATE_SELECTED = 23
STATE_SHOWING = 25
STATE_VISIBLE = 30

# Key synthesis types of GenerateKeyboardEvent.
KEY_PRESSRELEASE = 2
KEY_SYM = 3
KEY_STRING = 4


def connect():
    """The accessibility bus, found through the session bus."""
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = dbus.Interface(launcher, "org.a11y.Bus").GetAddress()
    return dbus.bus.BusConnection(str(address))


class Node:
    """One accessible object: a bus name and a path on the accessibility bus."""

    def __init__(self, bus, name, path):
        self.bus = bus
        self.busName = str(name)
        self.path = str(path)
        self._proxy = None

    def __eq__(self, other):
        return isinstance(other, Node) and (self.busName, self.path) == (other.busName, other.path)

    def __hash__(self):
        return hash((self.busName, self.path))

    def proxy(self):
        if self._proxy is None:
            self._proxy = self.bus.get_object(self.busName, self.path, introspect=False)
        return self._proxy

    def call(self, interface, method, *args):
        return getattr(self.proxy(), method)(*args, dbus_interface=interface)

    def prop(self, interface, name):
        return self.call(PROPERTIES, "Get", interface, name)

    def name(self):
        return str(self.prop(ACCESSIBLE, "Name"))

    def description(self):
        return str(self.prop(ACCESSIBLE, "Description"))

    def role(self):
        return str(self.call(ACCESSIBLE, "GetRoleName"))

    def states(self):
        words = self.call(ACCESSIBLE, "GetState")
        bits = int(words[0]) | (int(words[1]) << 32)
        return {bit for bit in range(64) if bits & (1 << bit)}

    def interfaces(self):
        return {str(i) for i in self.call(ACCESSIBLE, "GetInterfaces")}

    def children(self):
        return [Node(self.bus, name, path) for name, path in self.call(ACCESSIBLE, "GetChildren")]

    def parent(self):
        name, path = self.prop(ACCESSIBLE, "Parent")
        return Node(self.bus, name, path)

    def walk(self):
        """This node and every node under it, depth first."""
        yield self
        for child in self.children():
            yield from child.walk()

    def actions(self):
        return [str(a[0]) for a in self.call(ACTION, "GetActions")]

    def do(self, action):
        names = self.actions()
        if action not in names:
            raise AssertionError("%s has no action %r (it has %s)" % (self.describe(), action, names))
        # Without waiting for the reply: an action may open a modal dialog,
        # and the program answers only once it is closed.
        getattr(self.proxy(), "DoAction")(names.index(action), dbus_interface=ACTION, ignore_reply=True)

    def grabFocus(self):
        return bool(self.call(COMPONENT, "GrabFocus"))

    def text(self):
        return str(self.call(TEXT, "GetText", 0, -1))

    def setText(self, text):
        return bool(self.call(EDITABLE, "SetTextContents", text))

    def cell(self, row, column):
        name, path = self.call(TABLE, "GetAccessibleAt", row, column)
        return Node(self.bus, name, path)

    def columnHeader(self, column):
        name, path = self.call(TABLE, "GetColumnHeader", column)
        return Node(self.bus, name, path)

    def describe(self):
        try:
            return "%s %r" % (self.role(), self.name())
        except dbus.DBusException as error:
            return "gone (%s)" % error.get_dbus_name()


def applications(bus):
    return Node(bus, REGISTRY, ROOT).children()


def pressKeys(bus, text):
    """Types `text` as key events, as a keyboard would."""
    controller = bus.get_object(REGISTRY, "/org/a11y/atspi/registry/deviceeventcontroller", introspect=False)
    controller.GenerateKeyboardEvent(dbus.Int32(0), text, dbus.UInt32(KEY_STRING),
                                     dbus_interface="org.a11y.atspi.DeviceEventController")


def pointAt(bus, node):
    """Moves the pointer over `node`: without a window manager, the keys go
    to the window under the pointer."""
    x, y, width, height = node.call(COMPONENT, "GetExtents", dbus.UInt32(0))
    controller = bus.get_object(REGISTRY, "/org/a11y/atspi/registry/deviceeventcontroller", introspect=False)
    controller.GenerateMouseEvent(dbus.Int32(x + width // 2), dbus.Int32(y + height // 2), "abs",
                                  dbus_interface="org.a11y.atspi.DeviceEventController")


def pressKeySym(bus, keysym):
    controller = bus.get_object(REGISTRY, "/org/a11y/atspi/registry/deviceeventcontroller", introspect=False)
    controller.GenerateKeyboardEvent(dbus.Int32(keysym), "", dbus.UInt32(KEY_SYM),
                                     dbus_interface="org.a11y.atspi.DeviceEventController")


def await_(condition, what, seconds=10.0):
    """Polls `condition` until it gives something true; fails saying `what`."""
    end = time.monotonic() + seconds
    last = None
    while time.monotonic() < end:
        try:
            result = condition()
            if result:
                return result
        except dbus.DBusException as error:
            last = error
        time.sleep(0.1)
    raise AssertionError("timed out waiting for %s%s" % (what, " (%s)" % last if last else ""))
