#!/usr/bin/python3
"""Waits for a top-level window with the given caption on $DISPLAY and closes it as a person
does with the window's close control: a WM_DELETE_WINDOW message, which is what the window
manager sends when the close button is clicked."""
import sys
import time

from Xlib import X, display, protocol


def find(root, caption, atoms):
    for child in root.query_tree().children:
        for atom in atoms:
            prop = child.get_full_property(atom, X.AnyPropertyType)
            if prop is not None:
                value = prop.value
                name = value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
                # Only a window on screen: one still being mapped cannot take the keyboard.
                if name == caption and child.get_attributes().map_state == X.IsViewable:
                    return child
        found = find(child, caption, atoms)
        if found is not None:
            return found
    return None


def wait_for(screen, caption, timeout):
    """The top-level window captioned `caption` once it appears, or None after `timeout` s."""
    atoms = [screen.intern_atom("_NET_WM_NAME"), screen.intern_atom("WM_NAME")]
    deadline = time.time() + timeout
    while True:
        window = find(screen.screen().root, caption, atoms)
        if window is not None:
            print(f"found the window {caption!r}", file=sys.stderr)
            return window
        if time.time() >= deadline:
            print(f"no window captioned {caption!r} appeared", file=sys.stderr)
            return None
        time.sleep(0.2)


def main():
    caption, timeout = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 30
    screen = display.Display()
    window = wait_for(screen, caption, timeout)
    if window is None:
        return 1
    time.sleep(0.5)  # let it finish painting, as a person would look before clicking
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    screen.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
