#!/usr/bin/python3
"""Waits for a top-level window with the given caption on $DISPLAY, optionally saves a
screenshot of the screen, then types keys into it as a person would (XTest key presses).
Usage: choose_prefix.py CAPTION TIMEOUT SCREENSHOT|- KEY...
Keys by X keysym name (Down, Return); a chord joins them with + (Alt_L+f)."""
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from close_window import wait_for


def main():
    caption, timeout, screenshot, keys = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4:]
    screen = display.Display()
    window = wait_for(screen, caption, timeout)
    if window is None:
        return 1
    time.sleep(1.0)  # let it finish painting, as a person would look before typing
    if screenshot != "-":
        subprocess.run(["import", "-window", "root", screenshot], check=True)
        print(f"saved a screenshot in {screenshot}", file=sys.stderr)
    # No window manager runs under Xvfb: give the window the keyboard as one would.
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    time.sleep(0.3)
    for chord in keys:
        codes = [screen.keysym_to_keycode(XK.string_to_keysym(name)) for name in chord.split("+")]
        for code in codes:
            xtest.fake_input(screen, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(screen, X.KeyRelease, code)
        screen.sync()
        time.sleep(0.3)
    return 0


if __name__ == "__main__":
    sys.exit(main())
