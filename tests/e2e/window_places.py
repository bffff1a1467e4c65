#!/usr/bin/python3
"""Waits until COUNT top-level windows with the given caption are on $DISPLAY and prints, a line
each, the process that shows it (_NET_WM_PID) and where the X server has it: left, top, width,
height of its own area on the screen, whoever framed it.
Usage: window_places.py CAPTION COUNT TIMEOUT"""
import sys
import time

from Xlib import X, display

from close_window import viewable_windows


def places(screen, caption):
    root = screen.screen().root
    atoms = [screen.intern_atom("_NET_WM_NAME"), screen.intern_atom("WM_NAME")]
    pid_atom = screen.intern_atom("_NET_WM_PID")
    found = []
    for window, names in viewable_windows(root, atoms):
        if caption not in names:
            continue
        pid = window.get_full_property(pid_atom, X.AnyPropertyType)
        geometry = window.get_geometry()
        origin = window.translate_coords(root, 0, 0)
        found.append((pid.value[0] if pid is not None else 0, -origin.x, -origin.y, geometry.width, geometry.height))
    return found


def main():
    caption, count, timeout = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    screen = display.Display()
    deadline = time.time() + timeout
    while True:
        found = places(screen, caption)
        if len(found) >= count:
            for place in found:
                print(*place)
            return 0
        if time.time() >= deadline:
            print(f"{len(found)} windows captioned {caption!r} on screen, not {count}", file=sys.stderr)
            return 1
        time.sleep(0.1)  # polled until the deadline


if __name__ == "__main__":
    sys.exit(main())
