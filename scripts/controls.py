#!/usr/bin/python3
"""Finds the running program's controls by the names a screen reader hears,
through the accessibility tree (AT-SPI), and acts on them as a learner does:
a real mouse click at the control's place on the screen, or reading its text.
The program must run with its accessibility bridge on a session bus
(scripts/xsession.sh --accessible sets both up).

As a command (WINDOW is a window's title, CONTROL an accessible name, ITEM
the text of a list's item; a control's role may prefix its name, as in
"list:動詞", where a label and a list share a name):
  controls.py click WINDOW CONTROL [ITEM]  click the control, or its item
  controls.py text WINDOW CONTROL...       print the text each control shows,
                                           one a line
  controls.py rect WINDOW CONTROL [ITEM]   print "W H X Y" of the control, or
                                           of its item, in pixels of the
                                           window's client area
  controls.py focus WINDOW                 print "role:name" of the control
                                           with the keyboard focus
  controls.py dismiss TITLE                wait for the message box of this
                                           title, print its message, press
                                           Enter and wait until it has gone
A message box has the title of the menu: windows and message boxes are told
apart by their roles. Each command fails, saying why, when what it looks for
does not show within E2E_WAIT seconds (default 60: a busy machine may be
slow, and only a failure waits that long).
"""
import os
import subprocess
import sys
import time

import pyatspi

PROGRAM = "laparta"
WAIT = int(os.environ.get("E2E_WAIT", "60"))
WINDOW_ROLES = ("frame",)
MESSAGE_ROLES = ("alert", "dialog")


def _find_window(title, roles=WINDOW_ROLES):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            for w in app:
                if w.name == title and w.getRoleName() in roles and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
    return None


def _showing():
    """The program's showing windows, as (role, title)."""
    return [(w.getRoleName(), w.name) for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == PROGRAM
            for w in app if w.getState().contains(pyatspi.STATE_SHOWING)]


def _until(condition, seconds=WAIT):
    end = time.time() + seconds
    while not condition():
        if time.time() > end:
            return False
        time.sleep(0.05)
    return True


def window(title, seconds=WAIT):
    """The showing window with this title, once it has come to rest: a click
    computed while the window manager still moves it could land beside its
    control."""
    found = []
    if not _until(lambda: found.append(_find_window(title)) or found[-1] is not None, seconds):
        sys.exit(f"no window {title}; showing: {_showing()}")
    w = found[-1]
    if not _until(lambda: _placed(w), seconds):
        sys.exit(f"the window {title} did not settle in its place")
    return w


def dismiss(title, seconds=WAIT):
    """Waits for the message box with this title to show with the keyboard's
    focus, presses Enter as a learner does, and waits until it has gone.
    Returns its message."""
    found = []
    if not _until(lambda: found.append(_find_window(title, MESSAGE_ROLES)) or (
            found[-1] is not None and found[-1].getState().contains(pyatspi.STATE_ACTIVE)), seconds):
        sys.exit(f"no message box {title}; showing: {_showing()}")
    box = found[-1]
    message = "\n".join(c.name for c in box if c.getRoleName() == "label" and c.name)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    if not _until(lambda: _find_window(title, MESSAGE_ROLES) is None, seconds):
        sys.exit(f"Enter left the message box {title} showing")
    return message


def control(w, name):
    """The window's control with this accessible name ("role:name" picks a role)."""
    role, _, plain = name.rpartition(":")
    for c in w:
        if c.name == plain and (not role or c.getRoleName() == role):
            return c
    sys.exit(f"no control {name} in {w.name}: {[(c.getRoleName(), c.name) for c in w]}")


def item(list_control, text):
    """The list's item that reads as this text (trailing spaces aside)."""
    for i in range(list_control.childCount):
        child = list_control.getChildAtIndex(i)
        if child is not None and child.name.rstrip() == text:
            return child
    sys.exit(f"no item {text} in the list {list_control.name}")


def _x_window(title, seconds=WAIT):
    """The X window with this title, once it is mapped: a window the program
    has just shown may not be mapped yet."""
    out = []
    if not _until(lambda: out.extend(subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
            capture_output=True, text=True).stdout.split()) or out, seconds):
        sys.exit(f"no X window {title}")
    return out[0]


def _x_geometry(x_id):
    """Position and size of an X window's client area on the screen."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", x_id],
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def _placed(w):
    """Whether the window stays where it is, both where the program and
    where X see it, over a tenth of a second."""
    def where():
        frame = w.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (frame.x, frame.y, frame.width, frame.height), _x_geometry(_x_window(w.name))
    before = where()
    time.sleep(0.1)
    return where() == before


def rect(w, accessible):
    """The control's (or item's) rectangle in pixels of the window's client
    area, as X draws it. AT-SPI gives places in the program's own pixels,
    which a screen scale makes smaller than the screen's."""
    frame = w.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    _, _, width, _ = _x_geometry(_x_window(w.name))
    scale = width / frame.width if frame.width else 1
    return (round(box.width * scale), round(box.height * scale),
            round((box.x - frame.x) * scale), round((box.y - frame.y) * scale))


def click(w, accessible):
    """A real left click in the middle of the control, as a learner's mouse gives."""
    width, height, x, y = rect(w, accessible)
    subprocess.run(["xdotool", "mousemove", "--window", _x_window(w.name),
                    str(x + width // 2), str(y + height // 2), "click", "1"], check=True)


def focused(w):
    """The window's control with the keyboard focus, as "role:name"."""
    for c in w:
        if c.getState().contains(pyatspi.STATE_FOCUSED):
            return f"{c.getRoleName()}:{c.name}"
    sys.exit(f"no control of {w.name} has the focus")


def text(accessible):
    t = accessible.queryText()
    return t.getText(0, t.characterCount)


def main(argv):
    if argv[:1] == ["dismiss"] and len(argv) == 2:
        print(dismiss(argv[1]))
        return
    if argv[:1] == ["focus"] and len(argv) == 2:
        print(focused(window(argv[1])))
        return
    if len(argv) < 3 or argv[0] not in ("click", "text", "rect"):
        sys.exit(__doc__)
    command, title, name, *rest = argv
    w = window(title)
    if command == "text":
        # Every control is found before any is printed: a missing one prints nothing.
        print("\n".join([text(control(w, n)) for n in [name, *rest]]))
        return
    target = control(w, name)
    if rest:
        in_list = target
        target = item(in_list, rest[0])
        # A click at an item scrolled out of the list's view lands on another
        # control: say so instead of clicking there.
        _, list_height, _, list_y = rect(w, in_list)
        _, item_height, _, item_y = rect(w, target)
        if command == "click" and not list_y <= item_y + item_height // 2 < list_y + list_height:
            sys.exit(f"the item {rest[0]} is out of view in the list {in_list.name}")
    if command == "click":
        click(w, target)
    else:
        print(*rect(w, target))


if __name__ == "__main__":
    main(sys.argv[1:])
