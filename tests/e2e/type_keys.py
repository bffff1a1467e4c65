#!/usr/bin/python3
"""Waits for a top-level window with the given caption on $DISPLAY, optionally saves a
screenshot of the screen, then types into it as a person would (XTest key presses).
Usage: type_keys.py CAPTION TIMEOUT SCREENSHOT|- KEY...
A KEY is an X keysym name (Down, Return), a chord joined with + (Alt_L+f), or text to type
letter by letter after an = sign (=/tmp/Alice.Course.List.csv)."""
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from close_window import wait_for

# Characters of typed text that are not their own keysym name.
KEYSYM_OF_CHARACTER = {
    " ": "space", "/": "slash", ".": "period", "-": "minus", "_": "underscore", '"': "quotedbl",
    "'": "apostrophe", ",": "comma", ":": "colon", "~": "asciitilde",
}


def press(screen, keysyms):
    codes = []
    for keysym in keysyms:
        code = screen.keysym_to_keycode(keysym)
        if code == 0:
            raise ValueError(f"no key types keysym {keysym:#x}")
        # A keysym found only at the shifted level of its key needs Shift held with it.
        if screen.keycode_to_keysym(code, 0) != keysym and screen.keycode_to_keysym(code, 1) == keysym:
            codes.append(screen.keysym_to_keycode(XK.string_to_keysym("Shift_L")))
        codes.append(code)
    for code in codes:
        xtest.fake_input(screen, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(screen, X.KeyRelease, code)
    screen.sync()


def keysym_of(name):
    keysym = XK.string_to_keysym(name)
    if keysym == 0:
        raise ValueError(f"no keysym is named {name!r}")
    return keysym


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
    for key in keys:
        if key.startswith("="):
            for character in key[1:]:
                press(screen, [keysym_of(KEYSYM_OF_CHARACTER.get(character, character))])
                time.sleep(0.02)
        else:
            press(screen, [keysym_of(name) for name in key.split("+")])
        time.sleep(0.3)
    return 0


if __name__ == "__main__":
    sys.exit(main())
