#!/usr/bin/python3
"""Waits for a top-level window with the given caption on $DISPLAY, optionally saves a
screenshot of the screen, then types into it as a person would (XTest key presses).
Usage: type_keys.py CAPTION TIMEOUT SCREENSHOT|- KEY... [--after TEXT]
A KEY is an X keysym name (Down, Return), a chord joined with + (Alt_L+f), or text to type
letter by letter after an = sign (=/tmp/Alice.Course.List.csv). --after TEXT: first wait until
the program's log ($FWX_PROGRAM_LOG) has a line holding TEXT (see close_window.py)."""
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from close_window import split_after, wait_for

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


def capture(window):
    """The window's pixels as raw RGB bytes."""
    return subprocess.run(["import", "-window", str(window.id), "rgb:-"], capture_output=True, check=True).stdout


def wait_until_painted(window, timeout):
    """Whether the window shows a settled picture within `timeout` s: not one colour (a window
    mapped but not painted yet is blank) and the same on two captures in a row."""
    deadline = time.time() + timeout
    previous = None
    while True:
        pixels = capture(window)
        painted = len(pixels) > 3 and pixels != pixels[:3] * (len(pixels) // 3)
        if painted and pixels == previous:
            return True
        previous = pixels if painted else None
        if time.time() >= deadline:
            return False
        time.sleep(0.1)  # polled until the deadline


def keysym_of(name):
    keysym = XK.string_to_keysym(name)
    if keysym == 0:
        raise ValueError(f"no keysym is named {name!r}")
    return keysym


def main():
    arguments, after = split_after(sys.argv[1:])
    caption, timeout, screenshot, keys = arguments[0], float(arguments[1]), arguments[2], arguments[3:]
    screen = display.Display()
    window = wait_for(screen, caption, timeout, after)
    if window is None:
        return 1
    if screenshot != "-":
        if not wait_until_painted(window, timeout):
            print(f"the window {caption!r} showed no settled picture", file=sys.stderr)
            return 1
        subprocess.run(["import", "-window", "root", screenshot], check=True)
        print(f"saved a screenshot in {screenshot}", file=sys.stderr)
    # No window manager runs under Xvfb: give the window the keyboard as one would, and wait
    # until it has it.
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    deadline = time.time() + timeout
    while getattr(screen.get_input_focus().focus, "id", None) != window.id:
        if time.time() >= deadline:
            print(f"the window {caption!r} did not take the keyboard", file=sys.stderr)
            return 1
        time.sleep(0.05)
    for key in keys:
        if key.startswith("="):
            for character in key[1:]:
                press(screen, [keysym_of(KEYSYM_OF_CHARACTER.get(character, character))])
                time.sleep(0.02)
        else:
            press(screen, [keysym_of(name) for name in key.split("+")])
        time.sleep(0.3)  # a person's pace between keys
    return 0


if __name__ == "__main__":
    sys.exit(main())
