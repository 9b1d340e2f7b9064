"""Walks the editor's accessibility tree and does a whole job through it.

Fails on any focusable object on show without a name or with a role that
says nothing; then, by AT-SPI actions and key events only: opens TABLE,
finds a team by typing, changes a value, saves, opens the file again and
reads the value back; in the table window finds the record's cell by its
column's title, reads the saved value there, edits the cell by keys and
reads the new value back from the table and the main window. Usage:
editor_job.py TABLE
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402

# Roles that tell a listener nothing about what an object is for.
GENERIC_ROLES = {"filler", "panel", "unknown", "invalid", "redundant object", "window"}
TEAM = "ENGLAND"
NEW_VALUE = "1234"
TABLE_VALUE = "1235"
# X key symbols.
KEY_TAB = 0xFF09
KEY_RETURN = 0xFF0D
KEY_HOME = 0xFF50
KEY_UP = 0xFF52
KEY_RIGHT = 0xFF53
KEY_DOWN = 0xFF54
KEY_F2 = 0xFFBF
FIRST_SOUND = "Relink Value For The first Sound Of Team:"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def editor(bus):
    found = atspi.await_(lambda: [a for a in atspi.applications(bus) if a.name() == "Quillmoor"],
                         "the editor on the accessibility bus", 20)
    return found[0]


def showing(node):
    return atspi.STATE_SHOWING in node.states()


def check_names(app, where):
    """Every focusable object on show is named and has a role of meaning."""
    walked = 0
    faults = []
    for node in app.walk():
        walked += 1
        states = node.states()
        if atspi.STATE_FOCUSABLE not in states or atspi.STATE_SHOWING not in states:
            continue
        role, name = node.role(), node.name()
        if not name.strip():
            faults.append("%s without a name (under %s)" % (role, node.parent().describe()))
        if role in GENERIC_ROLES:
            faults.append("%r with the generic role %s" % (name, role))
    if walked < 20:
        fail("%s: only %d objects in the tree: no tree was walked" % (where, walked))
    if faults:
        fail("%s:\n  " % where + "\n  ".join(faults))
    print("%s: %d objects walked, every focusable one named" % (where, walked))


def find(app, role, name, need_showing=True):
    def look():
        for node in app.walk():
            if node.role() == role and node.name() == name and (not need_showing or showing(node)):
                return node
        return None
    return atspi.await_(look, "%s %r" % (role, name))


def frame_titled(app, part):
    def look():
        for node in app.children():
            if part in node.name() and showing(node):
                return node
        return None
    return atspi.await_(look, "a window whose title holds %r" % part)


def open_table(bus, app, path):
    find(app, "menu item", "Open", need_showing=False).do("Press")
    dialog = atspi.await_(lambda: [n for n in app.children() if n.role() == "dialog" and showing(n)],
                          "the Open dialog")[0]
    # Qt's own dialog: the file name box is the one editable text named so.
    box = atspi.await_(lambda: [n for n in dialog.walk() if n.role() == "text"
                                and "name" in n.name().lower() and showing(n)], "the file name box")[0]
    box.grabFocus()
    box.setText(path)
    find(dialog, "push button", "Open").do("Press")
    frame_titled(app, os.path.basename(path))
    told = find(app, "alert message", os.path.basename(path) + " opened.", need_showing=False)
    print("told:", told.name())


def pick_team(bus, app):
    search = find(app, "text", "Search teams")
    search.setText("")
    atspi.pointAt(bus, search)
    search.grabFocus()
    atspi.pressKeys(bus, TEAM[:3])
    teams = find(app, "list", "Teams")
    atspi.await_(lambda: [c for c in teams.children() if c.name() == TEAM
                          and atspi.STATE_SELECTED in c.states()], "%s selected by typing" % TEAM)


def value_box(app):
    box = find(app, "text", FIRST_SOUND)
    atspi.await_(lambda: atspi.STATE_ENABLED in box.states(), "the value box enabled")
    return box


def main_job(bus, app, path):
    open_table(bus, app, path)
    check_names(frame_titled(app, os.path.basename(path)), "main window with a table open")
    pick_team(bus, app)
    box = value_box(app)
    before = box.text()
    box.setText("")
    atspi.pointAt(bus, box)
    box.grabFocus()
    atspi.pressKeys(bus, NEW_VALUE)
    atspi.await_(lambda: box.text() == NEW_VALUE, "the typed value in its box")
    find(app, "push button", "Save").do("Press")
    # Save says it is done in a message box: read, then closed by its button.
    box_window = atspi.await_(lambda: [n for n in app.children() if showing(n)
                                       and n.role() in ("alert", "alert message", "dialog")], "Save's message")[0]
    print("Save said:", " ".join(n.name() for n in box_window.walk() if n.role() == "label"))
    find(box_window, "push button", "OK").do("Press")
    # Open again: the value read back is the one in the file.
    open_table(bus, app, path)
    pick_team(bus, app)
    read = value_box(app).text()
    if read != NEW_VALUE:
        fail("the value read back after Save is %r, not %r (it was %r)" % (read, NEW_VALUE, before))
    print("value of %s: %s -> %s, read back after Save and Open" % (TEAM, before, read))


def table_cell(table, titles, title, team_column):
    """The row of TEAM in the table as shown, and the column titled `title`."""
    rows = int(table.prop(atspi.TABLE, "NRows"))
    row = next((r for r in range(rows) if table.cell(r, team_column).name() == TEAM), None)
    if row is None:
        fail("no row of %s in the table window" % TEAM)
    return row, titles.index(title)


def press(bus, keysym, times=1):
    for _ in range(times):
        atspi.pressKeySym(bus, keysym)


def table_job(bus, app):
    find(app, "menu item", "Table", need_showing=False).do("Press")
    window = frame_titled(app, "Table - Quillmoor")
    check_names(window, "table window")
    table = find(window, "table", "Records")
    columns = int(table.prop(atspi.TABLE, "NColumns"))
    titles = [table.columnHeader(c).name() for c in range(columns)]
    if "First sound" not in titles:
        fail("no column titled 'First sound' among %s" % titles)
    team = titles.index("Team")
    row, column = table_cell(table, titles, "First sound", team)
    shown = table.cell(row, column).name()
    if shown != NEW_VALUE:
        fail("the cell of %s under %r reads %r, not the saved %r" % (TEAM, titles[column], shown, NEW_VALUE))
    print("table cell (%s, %r) found by its column's title: %s" % (TEAM, titles[column], shown))

    # Edited as a keyboard user does: the filter narrows the table to the
    # team, Tab goes into the table, the arrow keys to the cell, F2 opens
    # its editor, Return commits what was typed.
    search = find(window, "text", "Filter by team name or number")
    atspi.pointAt(bus, search)
    search.grabFocus()
    search.setText("")
    atspi.pressKeys(bus, TEAM)
    atspi.await_(lambda: table.cell(0, team).name() == TEAM, "%s first in the filtered table" % TEAM)
    row, column = table_cell(table, titles, "First sound", team)
    press(bus, KEY_TAB)
    atspi.await_(lambda: atspi.STATE_FOCUSED in table.states(), "the table focused by Tab")
    press(bus, KEY_HOME)
    press(bus, KEY_UP, int(table.prop(atspi.TABLE, "NRows")))
    press(bus, KEY_DOWN, row)
    press(bus, KEY_RIGHT, column)
    atspi.await_(lambda: atspi.STATE_FOCUSED in table.cell(row, column).states(),
                 "the cell of %s under %r current" % (TEAM, titles[column]))
    press(bus, KEY_F2)
    atspi.pressKeys(bus, TABLE_VALUE)
    press(bus, KEY_RETURN)
    # A cell whose data changed is another object: found again by place.
    atspi.await_(lambda: table.cell(row, column).name() == TABLE_VALUE,
                 "the cell of %s to read %s after the edit" % (TEAM, TABLE_VALUE))
    print("table cell (%s, %r) edited by keys: %s -> %s" % (TEAM, titles[column], shown, TABLE_VALUE))
    # The main window shows the same record, and the edit with it.
    atspi.await_(lambda: value_box(app).text() == TABLE_VALUE, "the main window's box to show the edit")
    print("main window's box after the table's edit:", value_box(app).text())


def run(path):
    bus = atspi.connect()
    app = editor(bus)
    check_names(frame_titled(app, "Quillmoor"), "main window")
    main_job(bus, app, path)
    table_job(bus, app)
    print("PASS")


if __name__ == "__main__":
    run(sys.argv[1])
