#!/usr/bin/python3
"""Waits for a top-level window with the given caption on $DISPLAY and closes it as a person
does with the window's close control: a WM_DELETE_WINDOW message, which is what the window
manager sends when the close button is clicked.
Usage: close_window.py CAPTION TIMEOUT [--after TEXT]
With --after, it first waits until the program's log ($FWX_PROGRAM_LOG) has a line holding
TEXT: the program says there when a window is up and takes input ("shown: ..."), so a window
about to be replaced by another of the same caption is never the one acted on."""
import os
import sys
import time

from Xlib import X, display, protocol


def viewable_windows(root, atoms):
    """The windows on screen under `root` that have a caption, each with its captions, bottom to
    top. A window still being mapped is left out: it cannot take the keyboard yet."""
    for child in root.query_tree().children:  # bottom to top
        names = []
        for atom in atoms:
            prop = child.get_full_property(atom, X.AnyPropertyType)
            if prop is not None:
                value = prop.value
                names.append(value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value))
        if names and child.get_attributes().map_state == X.IsViewable:
            yield child, names
        yield from viewable_windows(child, atoms)


def find(root, caption, atoms):
    """The top-most viewable window captioned `caption` under `root`, or None."""
    found = None
    for window, names in viewable_windows(root, atoms):
        if caption in names:
            found = window
    return found


def captions(root, atoms):
    """The captions of the windows on screen, for a report of what was there."""
    return [names[0] for _, names in viewable_windows(root, atoms)]


def log_has(text):
    """Whether the program's log has a line holding `text` (no log named: nothing to wait for)."""
    log = os.environ.get("FWX_PROGRAM_LOG")
    if not log:
        return True
    try:
        with open(log, encoding="utf-8", errors="replace") as lines:
            return any(text in line for line in lines)
    except FileNotFoundError:
        return False


def wait_for(screen, caption, timeout, after=None):
    """The top-level window captioned `caption` once it appears (and, with `after`, once the
    program's log says so), or None after `timeout` s."""
    atoms = [screen.intern_atom("_NET_WM_NAME"), screen.intern_atom("WM_NAME")]
    deadline = time.time() + timeout
    while True:
        if after is None or log_has(after):
            window = find(screen.screen().root, caption, atoms)
            if window is not None:
                print(f"found the window {caption!r}", file=sys.stderr)
                return window
        if time.time() >= deadline:
            if after is not None and not log_has(after):
                print(f"the program's log never said {after!r}", file=sys.stderr)
            print(f"no window captioned {caption!r} appeared; on screen: {captions(screen.screen().root, atoms)}",
                  file=sys.stderr)
            return None
        time.sleep(0.1)  # polled until the deadline


def split_after(arguments):
    """The arguments without `--after TEXT`, and TEXT (or None)."""
    if "--after" in arguments:
        at = arguments.index("--after")
        return arguments[:at] + arguments[at + 2:], arguments[at + 1]
    return arguments, None


def main():
    arguments, after = split_after(sys.argv[1:])
    caption, timeout = arguments[0], float(arguments[1]) if len(arguments) > 1 else 30
    screen = display.Display()
    window = wait_for(screen, caption, timeout, after)
    if window is None:
        return 1
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    screen.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
