#!/usr/bin/env python3
"""The program's accessible tree as a screen reader gets it over AT-SPI, checked for noise.

Walks every window of the running program "massenspektrograph" and reports, one line each,
every scroll bar without a name and every multi-line text with parts of its own (a memo lists
none). With --dump it prints the tree. With --press NAME (repeatable) it first presses the
push button of that name, as a screen reader's user can, and waits up to 30 s for a new window
to appear. Ends with status 0 when nothing was found, 1 otherwise, 2 when the program is not on
the accessibility bus or a button is missing. Used by orca_speaks.sh.
"""

import sys
import time

import pyatspi


def find(obj, role, name):
    if obj.getRoleName() == role and obj.name == name:
        return obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def press(app, name):
    button = find(app, "push button", name)
    if button is None:
        return False
    windows = app.childCount
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            break
    else:
        action.doAction(0)
    for _ in range(300):
        if app.childCount > windows:
            break
        time.sleep(0.1)
    return True


def walk(obj, depth, out, problems, path):
    role = obj.getRoleName()
    name = obj.name or ""
    out.append("%s%s | %s | %d" % ("  " * depth, role, name, obj.childCount))
    if role == "scroll bar" and not name:
        problems.append("nameless scroll bar at %s" % path)
    if obj.getState().contains(pyatspi.STATE_MULTI_LINE) and obj.childCount > 0:
        problems.append("multi-line text %r has %d parts at %s" % (name, obj.childCount, path))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, problems, "%s/%d" % (path, i))


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and a.name == "massenspektrograph"]
    if not apps:
        print("massenspektrograph is not on the accessibility bus")
        return 2
    args = sys.argv[1:]
    for i, arg in enumerate(args[:-1]):
        if arg == "--press" and not press(apps[0], args[i + 1]):
            print("no button %r" % args[i + 1])
            return 2
    out, problems = [], []
    walk(apps[0], 0, out, problems, "")
    if "--dump" in sys.argv:
        print("\n".join(out))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
