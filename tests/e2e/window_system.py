#!/usr/bin/python3
"""A session with the program under a window manager on $DISPLAY, by keyboard and mouse as a
person works, asserting what the window system was told and does, not what Qt believes:

- every window opened from another is transient for its opener's X window (WM_TRANSIENT_FOR)
  and can still be minimised and closed from its frame (_NET_WM_ALLOWED_ACTIONS);
- a click on the held opener's title bar leaves the window above it (_NET_CLIENT_LIST_STACKING)
  and hands activation to the window (_NET_ACTIVE_WINDOW);
- when a window closes, its opener is the active window again, with the keyboard focus where
  it was: the next key typed does there what it did before;
- a note raised while a window loads opens centred over where that window opens.

Usage: window_system.py PROGRAM-PID
       window_system.py --window-manager   waits until a window manager owns the screen
Every wait is for what the window system shows, with a deadline. Exit status 0 when all held;
what did not is written to stderr."""
import subprocess
import sys
import time

from Xlib import X, display
from Xlib import error as xerror
from Xlib.ext import xtest

from close_window import find
from type_keys import keysym_of, press

DEADLINE = 60  # seconds for any one thing the window system must show
MAIN = "Tarvesk's Fairwaydex V4.0"
BOX = "Tarvesk's Fairwaydex"  # the caption of every message box


class Failure(Exception):
    pass


class Desk:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.atom = self.display.intern_atom
        self.captions = [self.atom("_NET_WM_NAME"), self.atom("WM_NAME")]
        # The window manager's changes of the active window are reported to us.
        self.root.change_attributes(event_mask=X.PropertyChangeMask)
        self.display.sync()

    def wait(self, what, test):
        deadline = time.time() + DEADLINE
        while True:
            try:
                value = test()
            except (xerror.BadWindow, xerror.BadMatch, xerror.BadDrawable):
                value = None  # a window went while it was looked at: look again
            if value:
                return value
            if time.time() > deadline:
                raise Failure(f"{what}: not within {DEADLINE} s")
            time.sleep(0.1)  # polled until the deadline

    def root_windows(self, name):
        prop = self.root.get_full_property(self.atom(name), X.AnyPropertyType)
        return list(prop.value) if prop is not None else []

    def wait_for_window_manager(self):
        """Until a window manager owns the screen (its check window names itself)."""
        def owned():
            check = self.root_windows("_NET_SUPPORTING_WM_CHECK")
            if not check:
                return None
            window = self.display.create_resource_object("window", check[0])
            named = window.get_full_property(self.atom("_NET_WM_NAME"), X.AnyPropertyType)
            return named.value if named is not None else None
        name = self.wait("a window manager owning the screen", owned)
        print(f"the window manager {name!r} owns the screen", file=sys.stderr)

    def window(self, caption):
        """The program's window captioned `caption`, once the window manager manages it."""
        def managed():
            window = find(self.root, caption, self.captions)
            return window if window is not None and window.id in self.root_windows("_NET_CLIENT_LIST") else None
        window = self.wait(f"the window {caption!r}", managed)
        print(f"found the window {caption!r} ({window.id:#x})", file=sys.stderr)
        return window

    def gone(self, caption, window):
        self.wait(f"the window {caption!r} closed", lambda: window.id not in self.root_windows("_NET_CLIENT_LIST"))

    def active(self):
        ids = self.root_windows("_NET_ACTIVE_WINDOW")
        return ids[0] if ids else 0

    def name(self, window_id):
        if window_id == 0:
            return "no window"
        window = self.display.create_resource_object("window", window_id)
        try:
            for atom in self.captions:
                prop = window.get_full_property(atom, X.AnyPropertyType)
                if prop is not None:
                    value = prop.value
                    return repr(value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value))
        except xerror.BadWindow:
            pass
        return f"{window_id:#x}"

    def wait_active(self, caption, window):
        deadline = time.time() + DEADLINE
        while self.active() != window.id:
            if time.time() > deadline:
                raise Failure(f"the active window is {self.name(self.active())}, not {caption!r}")
            time.sleep(0.1)  # polled until the deadline
        print(f"  the active window is {caption!r}", file=sys.stderr)

    def frame(self, window):
        """The window manager's frame around `window` (the window itself when unframed), and its
        place: left, top, width, height."""
        frame = window
        while True:
            parent = frame.query_tree().parent
            if parent.id == self.root.id:
                break
            frame = parent
        geometry = frame.get_geometry()
        origin = frame.translate_coords(self.root, 0, 0)
        return frame, (-origin.x, -origin.y, geometry.width, geometry.height)

    def forget_events(self):
        while self.display.pending_events():
            self.display.next_event()

    def wait_activation_change(self, what):
        """Until the window manager changes the active window (or says again which it is)."""
        atom = self.atom("_NET_ACTIVE_WINDOW")
        deadline = time.time() + DEADLINE
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == X.PropertyNotify and event.atom == atom:
                    return
            if time.time() > deadline:
                raise Failure(f"{what}: the window manager activated no window within {DEADLINE} s")
            time.sleep(0.05)  # polled until the deadline

    def click(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()
        time.sleep(0.1)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        self.display.sync()
        time.sleep(0.05)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def keys(self, *names):
        for name in names:
            if name.startswith("="):
                for character in name[1:]:
                    press(self.display, [keysym_of(character)])
                    time.sleep(0.02)
            else:
                press(self.display, [keysym_of(part) for part in name.split("+")])
            time.sleep(0.3)  # a person's pace between keys

    def title_bar_spot(self, opener, window):
        """A point on the opener's title bar that the window (above it) does not cover and that
        is none of the title bar's buttons: its label, left of its right-hand buttons."""
        _, (fx, fy, fw, fh) = self.frame(opener)
        client_top = -opener.translate_coords(self.root, 0, 0).y
        if client_top - fy < 8:
            raise Failure(f"the window {self.name(opener.id)} has no title bar over it")
        y = fy + (client_top - fy) // 2
        _, (wx, wy, ww, wh) = self.frame(window)
        covered = range(wx, wx + ww) if wy <= y < wy + wh else range(0)
        for x in list(range(fx + 40, fx + fw - 110, 10)):
            if x not in covered:
                return x, y
        raise Failure(f"the opener's title bar is wholly under the window {self.name(window.id)}")

    def move(self, window, left, top):
        """Moves the window's frame to `left`, `top`, as a person drags it; its frame's new place."""
        frame, place = self.frame(window)
        client = window.translate_coords(frame, 0, 0)  # the frame's origin in the window's coordinates
        window.configure(x=left - client.x, y=top - client.y)
        self.display.sync()
        return self.wait(f"the window {self.name(window.id)} moved to {left},{top}",
                         lambda: (moved := self.frame(window)[1])[:2] == (left, top) and moved)

    def stacked_above(self, upper, lower):
        stacking = self.root_windows("_NET_CLIENT_LIST_STACKING")
        return upper.id in stacking and lower.id in stacking and stacking.index(upper.id) > stacking.index(lower.id)


def centre(place):
    left, top, width, height = place
    return left + width // 2, top + height // 2


def kept_on_screen(centre, length, room):
    """The centre of a span of `length` centred at `centre` as near it as it can be within [0, room)."""
    start = min(max(centre - length // 2, 0), room - length)
    return start + length // 2


def distance(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


def check_opened_from(desk, caption, window, opener_caption, opener):
    """The window is transient for its opener; a click on the opener's title bar leaves it
    above the opener and makes it the active window."""
    transient = window.get_wm_transient_for()
    if transient is None or transient.id != opener.id:
        told = "no WM_TRANSIENT_FOR" if transient is None else f"WM_TRANSIENT_FOR {desk.name(transient.id)}"
        raise Failure(f"the window {caption!r} has {told}, not its opener {opener_caption!r} ({opener.id:#x})")
    print(f"  {caption!r} is transient for {opener_caption!r}", file=sys.stderr)
    # Still a window of its own to the window manager: it can be minimised and closed from its frame.
    allowed = window.get_full_property(desk.atom("_NET_WM_ALLOWED_ACTIONS"), X.AnyPropertyType)
    allowed = set(allowed.value) if allowed is not None else set()
    for action in ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"):
        if desk.atom(action) not in allowed:
            raise Failure(f"the window manager offers no {action} for the window {caption!r}")
    desk.wait_active(caption, window)
    x, y = desk.title_bar_spot(opener, window)
    desk.forget_events()
    desk.click(x, y)
    print(f"  clicked {opener_caption!r}'s title bar at {x},{y}", file=sys.stderr)
    # The window manager has had the click once it has focused the opener; what counts is where
    # things stand once the program has answered that.
    desk.wait_activation_change(f"the click on {opener_caption!r}'s title bar")
    desk.wait(f"{caption!r} above {opener_caption!r} after the click", lambda: desk.stacked_above(window, opener))
    print(f"  {caption!r} stays above {opener_caption!r}", file=sys.stderr)
    desk.wait_active(caption, window)


def opened(desk, caption, opener_caption, opener):
    window = desk.window(caption)
    check_opened_from(desk, caption, window, opener_caption, opener)
    return window


def closed_by_escape(desk, caption, window, opener_caption, opener):
    desk.keys("Escape")
    desk.gone(caption, window)
    desk.wait_active(opener_caption, opener)


def session(desk):
    main = desk.window(MAIN)
    desk.wait_active(MAIN, main)

    # The name box has the keyboard; Shift+Tab goes round to CONFIGURE COLOURS.
    desk.keys("Shift_L+Tab", "space")
    chooser = opened(desk, "Select your Text Colour", MAIN, main)
    closed_by_escape(desk, "Select your Text Colour", chooser, MAIN, main)
    # The focus is back on CONFIGURE COLOURS: Space opens the chooser again.
    desk.keys("space")
    chooser = desk.window("Select your Text Colour")
    desk.wait_active("Select your Text Colour", chooser)
    closed_by_escape(desk, "Select your Text Colour", chooser, MAIN, main)

    # The main window dragged towards the lower right corner, partly off the screen: a window
    # opened from it is then pushed back onto the screen, away from the main window's centre.
    _, (mx, my, _, _) = desk.frame(main)
    place = desk.move(main, 900, 700)
    # Tab goes round to the name box, a second Tab to the installed courses: Enter opens the
    # second, Cape Wrath "North" Links. Its load finds that a library's file is gone and says so
    # in a box, before the course window is on the screen: the box opens centred over where the
    # course window then opens, not over the main window.
    desk.keys("Tab", "Tab", "Down", "Up", "Down", "Return")
    box = desk.window(BOX)
    _, note = desk.frame(box)
    desk.keys("Return")
    course = desk.window("Course Libraries")
    _, framed = desk.frame(course)
    note_centre, course_centre = centre(note), centre(framed)
    print(f"  the note's centre is at {note_centre}, the course window's at {course_centre}, the main window's at"
          f" {centre(place)}", file=sys.stderr)
    if distance(course_centre, centre(place)) < 60:
        raise Failure("the course window opened centred over the main window: the note's place would prove nothing")
    # As near that centre as the screen lets the whole box be.
    screen = desk.root.get_geometry()
    wanted = (kept_on_screen(course_centre[0], note[2], screen.width), kept_on_screen(course_centre[1], note[3], screen.height))
    if distance(note_centre, wanted) > 4:
        raise Failure(f"the note opened centred at {note_centre}, not over the course window (centred at {course_centre};"
                      f" {wanted} with the box wholly on the screen)")
    closed_by_escape(desk, "Course Libraries", course, MAIN, main)
    desk.move(main, mx, my)

    # The focus is back on the installed courses: Up and Enter open the first, Beacon Point.
    desk.keys("Up", "Return")
    course = opened(desk, "Course Libraries", MAIN, main)
    # Its list of libraries has the keyboard (given back by the click's hand-over): Enter on
    # the first opens the date changer.
    desk.keys("Down", "Up", "Return")
    changer = opened(desk, "Tarvesk's Date Changer.", "Course Libraries", course)
    desk.keys("=25", "Tab", "=12", "Tab", "=2023", "Tab", "=18", "Tab", "=30", "Tab", "=05", "Return")
    box = desk.window(BOX)
    desk.wait_active(BOX, box)
    desk.keys("Return")  # "Date changed", answered
    desk.gone("Tarvesk's Date Changer.", changer)
    desk.wait_active("Course Libraries", course)
    # The keyboard reaches the course window again: Escape closes it, as its OK does.
    closed_by_escape(desk, "Course Libraries", course, MAIN, main)

    # Tab to the installed libraries: Enter on the first opens its properties.
    desk.keys("Tab", "Down", "Up", "Return")
    properties = opened(desk, "File Properties", MAIN, main)
    closed_by_escape(desk, "File Properties", properties, MAIN, main)

    # Both stored lists into the game (Tab to Lists Stored, <<ADD twice), then Who Lacks What.
    desk.keys("Tab", "Tab", "Tab", "Down", "Up", "Tab", "Tab", "space",
              "Shift_L+Tab", "Shift_L+Tab", "Down", "Tab", "Tab", "space")
    desk.keys("Alt_L+g", "w")
    lacks = opened(desk, "Who Lacks What", MAIN, main)
    closed_by_escape(desk, "Who Lacks What", lacks, MAIN, main)

    desk.keys("Alt_L+g", "l")
    check = opened(desk, "Library Check", MAIN, main)
    closed_by_escape(desk, "Library Check", check, MAIN, main)

    desk.keys("Alt_L+h", "c")
    credits = opened(desk, "Credits", MAIN, main)
    closed_by_escape(desk, "Credits", credits, MAIN, main)

    desk.keys("Alt_L+h", "a")
    about = opened(desk, "About Tarvesk's Fairwaydex", MAIN, main)
    desk.keys("Alt_L+c")
    credits = opened(desk, "Credits", "About Tarvesk's Fairwaydex", about)
    closed_by_escape(desk, "Credits", credits, "About Tarvesk's Fairwaydex", about)
    closed_by_escape(desk, "About Tarvesk's Fairwaydex", about, MAIN, main)

    desk.keys("Control_L+q")  # File > Quit
    desk.gone(MAIN, main)


def main():
    desk = Desk()
    if sys.argv[1] == "--window-manager":
        try:
            desk.wait_for_window_manager()
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        return 0
    pid = int(sys.argv[1])
    try:
        session(desk)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING", "_NET_ACTIVE_WINDOW"], check=False)
        return 1
    print(f"the session with the program (process {pid}) went as a player expects", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
