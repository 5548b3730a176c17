"""Prints what assistive tools see of one program, through AT-SPI.

    accessible-tree.py PID

One line per object: the application, each of its windows, and each window's controls (not
the parts a control is built of), indented by depth:

    ROLE "NAME" [SHORTCUT] [focused]

ROLE is the role's symbol in words ("push button" for ROLE_PUSH_BUTTON), not AT-SPI's name for
it, which newer releases changed ("push button" became "button"). SHORTCUT is the key binding of
the object's first action (a button's accelerator). Objects that are not showing are left out,
as tools leave them out. Waits up to 20 s for the program to appear on the bus with a window
that has controls; exits 1 if it does not.
"""
import sys
import time

import pyatspi


def shortcut(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return ""
    return action.getKeyBinding(0) if action.nActions > 0 else ""


def role_words(obj):
    # pyatspi.Role names the role by its symbol; getRole() may return the bare GObject enum.
    return str(pyatspi.Role(int(obj.getRole()))).removeprefix("ROLE_").lower().replace("_", " ")


def describe(obj, depth):
    parts = [role_words(obj), '"%s"' % obj.name]
    key = shortcut(obj)
    if key:
        parts.append(key)
    if obj.getState().contains(pyatspi.STATE_FOCUSED):
        parts.append("focused")
    return "  " * depth + " ".join(parts)


def showing(obj):
    return obj is not None and obj.getState().contains(pyatspi.STATE_SHOWING)


def application_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def tree(app):
    lines = [describe(app, 0)]
    for window in app:
        if not showing(window):
            continue
        lines.append(describe(window, 1))
        lines.extend(describe(control, 2) for control in window if showing(control))
    return lines


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 20
    lines = []
    while time.monotonic() < deadline:
        app = application_of(pid)
        if app is not None:
            lines = tree(app)
            if len(lines) > 2:
                break
        time.sleep(0.1)
    if len(lines) <= 2:
        print("program %d shows no window with controls to assistive tools" % pid, file=sys.stderr)
        return 1
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
