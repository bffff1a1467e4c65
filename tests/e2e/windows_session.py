#!/usr/bin/python3
"""A player's first session with the Windows program under Wine, on $DISPLAY, by keyboard and
mouse as a person works: the name prompt answered, the main window's lists read, a course
opened by a double-click and its window's entries read, both windows closed.

A list is read as a person would copy it: its rows one by one, each made current with the
arrow keys and copied with Ctrl+C, the text taken from the X clipboard, which Wine fills from
the Windows one. Every wait is for what the program shows, with a deadline.

With WINDOW-PROBE (fwx-window-probe.exe), the course window is checked as Windows has it: its
owner window is the main window (it has no taskbar button of its own), a click on the held main
window hands the foreground to it; the date changer opened from it is owned by it, and once a
date is changed ("Date changed" answered) the course window is in the foreground again; once
the course window closes, the main window is.

Usage: windows_session.py EXPECTED.json SCREENSHOT-FOLDER PROGRAM-PID [--first-message REGEX NAME]
                          [--no-game | --named] [--probe WINDOW-PROBE]
EXPECTED.json holds the player's name and what each list must hold (see windows_program.sh).
With --first-message, a message box must come first, before any other window: its text (copied
with Ctrl+C, as Windows' message boxes give it) must match REGEX; a screenshot of it is saved as
NAME.png and Enter closes it. With --no-game the game is not installed: the main window's lists
are empty and are not read. With --named the player has a name already: the main window comes
without a prompt and is closed at once.
Exit status 0 when everything matched; what differed is written to stderr."""
import argparse
import json
import os
import re
import subprocess
import sys
import time

from Xlib import X, display, protocol
from Xlib.ext import xfixes, xtest

from Xlib import error as xerror

from close_window import find
from type_keys import keysym_of, press

DEADLINE = 60  # seconds for any one thing the program must show


class Screen:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        # An unmapped window of our own: it receives the clipboard's text.
        self.window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.clipboard = self.display.intern_atom("CLIPBOARD")
        self.utf8 = self.display.intern_atom("UTF8_STRING")
        self.property = self.display.intern_atom("FWX_COPIED")
        # Each new owner of the clipboard is announced to us.
        self.display.xfixes_query_version()
        self.display.xfixes_select_selection_input(self.window, self.clipboard, xfixes.XFixesSetSelectionOwnerNotifyMask)
        self.owner_changed = self.display.extension_event.SetSelectionOwnerNotify

    def shown_window(self, caption):
        """The top-level window on screen captioned `caption`, or None. Windows come and go
        while they are searched: a search that meets a window just gone is made again."""
        atoms = [self.display.intern_atom("_NET_WM_NAME"), self.display.intern_atom("WM_NAME")]
        while True:
            try:
                return find(self.root, caption, atoms)
            except (xerror.BadWindow, xerror.BadMatch):
                continue

    def window_captioned(self, caption):
        deadline = time.time() + DEADLINE
        while (window := self.shown_window(caption)) is None:
            if time.time() > deadline:
                raise Failure(f"no window captioned {caption!r} within {DEADLINE} s")
            time.sleep(0.1)
        print(f"found the window {caption!r}", file=sys.stderr)
        return window

    def window_closed(self, caption):
        deadline = time.time() + DEADLINE
        while self.shown_window(caption) is not None:
            if time.time() > deadline:
                raise Failure(f"the window {caption!r} is still on screen after {DEADLINE} s")
            time.sleep(0.1)

    def focus(self, window):
        # No window manager runs under Xvfb: give the window the keyboard as one would.
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()

    def keys(self, *names):
        for name in names:
            press(self.display, [keysym_of(part) for part in name.split("+")])

    def type_text(self, text):
        for character in text:
            press(self.display, [keysym_of(character)])

    def copied_text(self, move_keys, copy_keys):
        """Presses `move_keys`, then `copy_keys`, and returns the text the copy put on the
        clipboard: the text of the clipboard's next owner, which Wine announces each time the
        program copies (an announcement older than the key presses is a copy before them).
        When the clipboard gives no text, the copy keys are pressed again, as a person whose
        paste came out empty would copy again: on a loaded machine Wine now and then announces
        a copy whose text it then cannot hand over."""
        self.keys(*move_keys)
        deadline = time.time() + DEADLINE
        attempts = 3
        for attempt in range(1, attempts + 1):
            pressed = self.server_time()
            self.keys(*copy_keys)
            attempt_deadline = min(deadline, time.time() + DEADLINE / attempts)
            text = self.text_copied_since(pressed, attempt_deadline)
            if text is not None:
                return text
            print(f"{' '.join(copy_keys)} gave no text on the clipboard (attempt {attempt} of {attempts})",
                  file=sys.stderr)
        raise Failure(f"{' '.join(move_keys + copy_keys)} put no text on the clipboard within {DEADLINE} s")

    def text_copied_since(self, pressed, deadline):
        """The clipboard's text once a new owner took it at or after the server time `pressed`;
        None when none did, or it gave no text, by `deadline`."""
        while True:
            event = self.next_event(deadline)
            if event is None:
                return None
            if ((event.type, getattr(event, "sub_code", None)) == self.owner_changed and event.owner.id != X.NONE
                    and event.timestamp >= pressed):
                return self.clipboard_text(deadline)

    def server_time(self):
        """The X server's time now: the time of a change to a property of our window."""
        self.window.change_property(self.property, self.utf8, 8, b"")
        self.display.flush()
        deadline = time.time() + DEADLINE
        while True:
            event = self.next_event(deadline)
            if event is None:
                raise Failure("the X server did not report a property change")
            if event.type == X.PropertyNotify and event.atom == self.property:
                return event.time

    def next_event(self, deadline):
        while time.time() < deadline:
            if self.display.pending_events():
                return self.display.next_event()
            time.sleep(0.02)
        return None

    def clipboard_text(self, deadline):
        """The clipboard's text as UTF-8, asked for until `deadline`; None when it gave none."""
        while time.time() < deadline:
            self.window.convert_selection(self.clipboard, self.utf8, self.property, X.CurrentTime)
            self.display.flush()
            event = self.next_event(deadline)
            while event is not None and event.type != X.SelectionNotify:
                event = self.next_event(deadline)
            if event is None:
                return None
            if event.property == X.NONE:
                time.sleep(0.1)  # the owner has no text yet: ask again shortly
                continue
            copied = self.window.get_full_property(self.property, X.AnyPropertyType)
            if copied is None:
                continue  # the owner said it answered but left nothing: ask again
            value = copied.value
            return value.decode("utf-8") if isinstance(value, bytes) else str(value)
        return None

    def picture(self, window):
        geometry = window.get_geometry()
        return window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data, geometry

    def changed_picture(self, window, before):
        deadline = time.time() + DEADLINE
        while True:
            after, geometry = self.picture(window)
            if after != before:
                return after, geometry
            if time.time() > deadline:
                raise Failure("the window did not repaint")
            time.sleep(0.05)

    def settled_picture(self, window):
        """The window's picture once it stays the same between two looks: painting is over."""
        deadline = time.time() + DEADLINE
        previous, _ = self.picture(window)
        while True:
            time.sleep(0.1)
            current, geometry = self.picture(window)
            if current == previous:
                return current, geometry
            if time.time() > deadline:
                raise Failure("the window kept repainting")
            previous = current

    def click(self, window, x, y):
        origin = window.translate_coords(self.root, 0, 0)
        xtest.fake_input(self.display, X.MotionNotify, x=-origin.x + x, y=-origin.y + y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def double_click(self, window, x, y):
        origin = window.translate_coords(self.root, 0, 0)
        xtest.fake_input(self.display, X.MotionNotify, x=-origin.x + x, y=-origin.y + y)
        for _ in range(2):
            xtest.fake_input(self.display, X.ButtonPress, 1)
            xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def close(self, window):
        """Closes the window as its close control does: the window manager's WM_DELETE_WINDOW."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()

    def screenshot(self, window, path, deadline_seconds=30):
        # A window that has not painted yet is one colour: the picture must show the window's
        # texts. A window just mapped may paint a moment later, so it is taken again until then.
        deadline = time.time() + deadline_seconds
        while True:
            subprocess.run(["import", "-window", str(window.id), path], check=True)
            colours = int(subprocess.run(["identify", "-format", "%k", path], check=True, capture_output=True,
                                         text=True).stdout)
            if colours >= 16:
                break
            if time.time() > deadline:
                raise Failure(f"the screenshot {path} shows only {colours} colours: the window is not painted")
            time.sleep(0.2)
        print(f"saved a screenshot in {path} ({colours} colours)", file=sys.stderr)


class Failure(Exception):
    pass


class WindowProbe:
    """Asks Windows (the Wine prefix's) about the program's windows, from another program."""

    def __init__(self, exe):
        self.exe = exe

    def ask(self, argument):
        done = subprocess.run(["wine", self.exe, argument], capture_output=True, text=True, timeout=DEADLINE)
        answers = {}
        for line in done.stdout.splitlines():
            key, _, value = line.rstrip("\r").partition(": ")
            answers[key] = value
        return answers

    def expect(self, caption, owner):
        answers = self.ask(caption)
        if answers.get("owner") != owner or answers.get("taskbar button") != "no":
            raise Failure(f"Windows has the window {caption!r} owned by {answers.get('owner')!r} "
                          f"(taskbar button: {answers.get('taskbar button')}), not by {owner!r} without one")
        print(f"Windows has the window {caption!r} owned by {owner!r}, without a taskbar button", file=sys.stderr)

    def click_and_follow(self, clicked, holder):
        """A click on the held window `clicked`: Windows brings it forward, and the program hands
        the foreground on to the window `holder` holding it."""
        # A click that Windows let pass without bringing the window forward (seen now and then
        # under Wine on a loaded machine) is clicked again, as a person would.
        attempts = 3
        for attempt in range(1, attempts + 1):
            done = subprocess.run(["wine", self.exe, "--click", clicked], capture_output=True, text=True,
                                  timeout=DEADLINE)
            seen = [line.rstrip("\r").partition(": ")[2] for line in done.stdout.splitlines()
                    if line.startswith("foreground: ")]
            print(f"after the click on {clicked!r}, the foreground windows were {seen}", file=sys.stderr)
            if clicked in seen:
                break
            if attempt == attempts:
                raise Failure(f"{attempts} clicks on {clicked!r} did not bring it forward: {done.stdout.strip()!r}")
        if seen[-1] != holder:
            raise Failure(f"after the click on {clicked!r}, the foreground window is {seen[-1]!r}, not {holder!r}")

    def wait_foreground(self, caption):
        deadline = time.time() + DEADLINE
        while (foreground := self.ask("--foreground").get("foreground")) != caption:
            if time.time() > deadline:
                raise Failure(f"the foreground window is {foreground!r}, not {caption!r}")
            time.sleep(0.2)  # polled until the deadline
        print(f"the foreground window is {caption!r}", file=sys.stderr)


def read_list(screen, first_keys):
    """The rows of the list that `first_keys` give the keyboard to, from the first on: each
    row made current and copied, until Down no longer moves to another row."""
    rows = [screen.copied_text(list(first_keys) + ["Home"], ["Control_L+c"])]
    while True:
        row = screen.copied_text(["Down"], ["Control_L+c"])
        # Down on the last row stays there: the same text twice in a row ends the list (the
        # lists the program shows hold no row twice in a row).
        if row == rows[-1]:
            return rows
        rows.append(row)
        if len(rows) > 1000:
            raise Failure("a list longer than 1000 rows")


def matches(got, expected):
    """An expected text is the text itself, or {"pattern": a regular expression} for a text
    that holds the time it was written."""
    if isinstance(expected, dict):
        return isinstance(got, str) and re.fullmatch(expected["pattern"], got) is not None
    if isinstance(expected, list):
        return isinstance(got, list) and len(got) == len(expected) and all(map(matches, got, expected))
    return got == expected


def check(what, got, expected, failures):
    if matches(got, expected):
        print(f"{what}: as expected ({len(got) if isinstance(got, list) else got!r})", file=sys.stderr)
        return
    failures.append(f"{what}: expected {expected!r}, got {got!r}")
    print(f"FAILED: {failures[-1]}", file=sys.stderr)


def first_row_position(screen, window):
    """Where the current list's first row is on screen: the part of the window that repaints
    when the selection moves from the first row to the second is those two rows."""
    screen.keys("Home")
    before, geometry = screen.settled_picture(window)
    screen.keys("Down")
    screen.changed_picture(window, before)
    after, geometry = screen.settled_picture(window)
    stride = len(after) // geometry.height
    pixel = stride // geometry.width
    rows = [y for y in range(geometry.height) if after[y * stride:(y + 1) * stride] != before[y * stride:(y + 1) * stride]]
    top, bottom = rows[0], rows[-1]
    columns = set()
    for y in rows:
        line_before, line_after = before[y * stride:(y + 1) * stride], after[y * stride:(y + 1) * stride]
        changed = [x for x in range(geometry.width)
                   if line_after[x * pixel:(x + 1) * pixel] != line_before[x * pixel:(x + 1) * pixel]]
        columns.update((changed[0], changed[-1]))
    screen.keys("Home")
    screen.changed_picture(window, after)
    print(f"the first two rows are at x {min(columns)}..{max(columns)}, y {top}..{bottom} in the window", file=sys.stderr)
    return (min(columns) + max(columns)) // 2, top + (bottom - top) // 4


def first_message(screen, expected, pattern, picture, failures):
    """The message box that must come before any other window: read, checked, closed."""
    box = screen.window_captioned(expected["messageCaption"])
    for caption in (expected["promptCaption"], expected["mainCaption"]):
        if screen.shown_window(caption) is not None:
            failures.append(f"the window {caption!r} came before the message")
    screen.focus(box)
    text = screen.copied_text([], ["Control_L+c"])
    print(f"the message says: {text!r}", file=sys.stderr)
    if re.search(pattern, text, re.DOTALL) is None:
        failures.append(f"the first message does not match {pattern!r}: {text!r}")
        print(f"FAILED: {failures[-1]}", file=sys.stderr)
    screen.screenshot(box, picture)
    screen.keys("Return")
    screen.window_closed(expected["messageCaption"])


def wait_for_end(program_pid):
    deadline = time.time() + DEADLINE
    while os.path.exists(f"/proc/{program_pid}"):
        if time.time() > deadline:
            raise Failure("the program did not end when its main window closed")
        time.sleep(0.1)


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("expected")
    arguments.add_argument("screenshots")
    arguments.add_argument("pid", type=int)
    arguments.add_argument("--first-message", nargs=2, metavar=("REGEX", "NAME"))
    arguments.add_argument("--no-game", action="store_true")
    arguments.add_argument("--named", action="store_true")
    arguments.add_argument("--probe")
    options = arguments.parse_args()
    expected = json.load(open(options.expected, encoding="utf-8"))
    screenshots = options.screenshots
    program_pid = options.pid
    probe = WindowProbe(options.probe) if options.probe else None
    screen = Screen()
    failures = []

    started = time.time()
    if options.first_message:
        pattern, name = options.first_message
        first_message(screen, expected, pattern, os.path.join(screenshots, name + ".png"), failures)
    if options.named:
        main_window = screen.window_captioned(expected["mainCaption"])
        if screen.shown_window(expected["promptCaption"]) is not None:
            failures.append("the name prompt showed for a player with a name")
        screen.close(main_window)
        wait_for_end(program_pid)
        return 1 if failures else 0

    prompt = screen.window_captioned(expected["promptCaption"])
    print(f"the name prompt is on screen {time.time() - started:.1f} s after the start", file=sys.stderr)
    screen.focus(prompt)
    screen.type_text(expected["player"])
    screen.keys("Return")

    main_window = screen.window_captioned(expected["mainCaption"])
    screen.focus(main_window)
    if options.no_game:
        screen.screenshot(main_window, os.path.join(screenshots, "windows-main-window-no-game.png"))
        screen.close(main_window)
        wait_for_end(program_pid)
        return 1 if failures else 0
    # The name box has the keyboard: the lists follow it in the window's tab order.
    check("Installed Courses", read_list(screen, ["Tab"]), expected["installedCourses"], failures)
    print(f"the main window showed its installed courses {time.time() - started:.1f} s after the start",
          file=sys.stderr)
    check("My Installed Libs", read_list(screen, ["Tab"]), expected["installedLibraries"], failures)
    check("Lists Stored", read_list(screen, ["Tab", "Tab", "Tab"]), expected["storedLists"], failures)
    screen.screenshot(main_window, os.path.join(screenshots, "windows-main-window.png"))

    # The first installed course opened by a double-click, as its list's tool tip says.
    screen.keys("Shift_L+Tab", "Shift_L+Tab", "Shift_L+Tab", "Shift_L+Tab")
    x, y = first_row_position(screen, main_window)
    screen.double_click(main_window, x, y)
    course_window = screen.window_captioned("Course Libraries")
    screen.focus(course_window)
    check(f"Course Libraries of {expected['courseWindow']['course']}", read_list(screen, []),
          expected["courseWindow"]["entries"], failures)
    screen.screenshot(course_window, os.path.join(screenshots, "windows-course-window.png"))
    if probe is not None:
        probe.expect("Course Libraries", expected["mainCaption"])
        # A click on the held main window: the course window, which holds it, takes the foreground.
        probe.click_and_follow(expected["mainCaption"], "Course Libraries")
        # Enter on the first library (a dated one) opens the date changer over the course window;
        # a date typed and "Date changed" answered, the course window is in the foreground again.
        screen.focus(course_window)
        screen.keys("Home", "Return")
        changer = screen.window_captioned("Tarvesk's Date Changer.")
        probe.expect("Tarvesk's Date Changer.", "Course Libraries")
        screen.focus(changer)
        # Box after box, each placeholder giving way to what is typed; Enter presses Change Date.
        for text in ("25", "12", "2023", "18", "30"):
            screen.type_text(text)
            screen.keys("Tab")
        screen.type_text("05")
        screen.keys("Return")
        changed = screen.window_captioned("Tarvesk's Fairwaydex")
        screen.focus(changed)
        screen.keys("Return")
        screen.window_closed("Tarvesk's Date Changer.")
        probe.wait_foreground("Course Libraries")
        screen.focus(course_window)
    # OK closes it (the list has the keyboard; Tab reaches OK).
    screen.keys("Tab", "space")
    screen.window_closed("Course Libraries")
    if probe is not None:
        probe.wait_foreground(expected["mainCaption"])

    # Closing the main window by its close control ends the program.
    screen.close(main_window)
    wait_for_end(program_pid)

    return 1 if failures else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
