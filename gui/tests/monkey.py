#!/usr/bin/env python3
"""Random but plausible input for the real window, seeded so that every run replays.

Runs the program on an X display of its own (DISPLAY must name a virtual server with no
window manager), first with a project opened from the command line, then with an empty one,
and plays random events at it through the XTest extension: clicks anywhere, double clicks,
drags with each button, right clicks and picks in the menu that opens, picks in the menu bar,
the tool keys, undo, redo, copy and paste, typing into whatever has the focus, the wheel,
resizes of the window down to 1 x 1 px, and menus opened in a window of 308 x 136 px. At the
start of each phase it opens the first menu of the bar in that small window and checks that
Escape closes it and that a click on its title does (the window below the bar must show again
as before). Between events it checks that the program still runs:
its event loop must answer a _NET_WM_PING within the time allowed (a program that hangs, or
stops drawing frames, answers none), and its output must hold no sanitizer report. An exit
with status 0 is a Quit the events chose: the program is started again. Any other exit, a
sanitizer report or an unanswered ping fails the run, which then prints the events since the
program's start, one a line, ready for --replay.

Usage: monkey.py PROGRAM --work DIR [--project FILE] [--seed N] [--seconds S]
                 [--ping-timeout S] [--pause S] [--replay FILE] [--events-out FILE]
--seconds is the time of the whole run, shared by the two phases; --pause the wait between the
steps of an event (s); --replay plays a file of events (one a line) once, with --project when
it was found with one; --events-out keeps the events of a failed run in a file.
"""
import argparse
import ctypes
import ctypes.util
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import time

# --- Xlib and XTest through ctypes ------------------------------------------------------

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")

Display = ctypes.c_void_p
Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage, up to the length of a row."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x11.XOpenDisplay.restype = Display
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [Display]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [Display, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [Display, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XSelectInput.argtypes = [Display, Window, ctypes.c_long]
x11.XPending.argtypes = [Display]
x11.XNextEvent.argtypes = [Display, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [Display]
x11.XSync.argtypes = [Display, ctypes.c_int]
x11.XConnectionNumber.argtypes = [Display]
x11.XResizeWindow.argtypes = [Display, Window, ctypes.c_uint, ctypes.c_uint]
x11.XMoveWindow.argtypes = [Display, Window, ctypes.c_int, ctypes.c_int]
x11.XSetInputFocus.argtypes = [Display, Window, ctypes.c_int, ctypes.c_ulong]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [Display, ctypes.c_ulong]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [Display, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
xtst.XTestFakeMotionEvent.argtypes = [Display, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
REVERT_TO_POINTER_ROOT = 1


@ERROR_HANDLER
def ignore_x_error(_display, _event):
    # The program's window goes away when it exits; requests naming it then fail, which must
    # not end this script (Xlib's own handler would).
    return 0


class Screen:
    def __init__(self):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("monkey: cannot open the display")
        x11.XSetErrorHandler(ignore_x_error)
        self.root = x11.XDefaultRootWindow(self.display)
        self.protocols = x11.XInternAtom(self.display, b"WM_PROTOCOLS", False)
        self.ping_atom = x11.XInternAtom(self.display, b"_NET_WM_PING", False)
        # The program answers a ping by sending it to the root window for the window manager.
        x11.XSelectInput(self.display, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.serial = 0

    def sync(self):
        x11.XSync(self.display, False)

    def move(self, x, y):
        xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.sync()

    def button(self, number, pressed):
        xtst.XTestFakeButtonEvent(self.display, number, pressed, 0)
        self.sync()

    def keycode(self, name):
        keysym = x11.XStringToKeysym(name.encode())
        return x11.XKeysymToKeycode(self.display, keysym) if keysym else 0

    def key(self, name, pressed):
        code = self.keycode(name)
        if code:
            xtst.XTestFakeKeyEvent(self.display, code, pressed, 0)
            self.sync()

    def resize(self, window, width, height):
        x11.XResizeWindow(self.display, window, width, height)
        self.sync()

    def focus(self, window):
        x11.XMoveWindow(self.display, window, 0, 0)
        x11.XSetInputFocus(self.display, window, REVERT_TO_POINTER_ROOT, 0)
        self.sync()

    def close(self, window):
        """WM_DELETE_WINDOW, as a window manager sends it for the close button."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(self.display, b"WM_DELETE_WINDOW", False)
        x11.XSendEvent(self.display, window, False, 0, ctypes.byref(event))
        x11.XFlush(self.display)

    def ping(self, window, timeout):
        """True when the window's event loop answers a ping within `timeout` seconds."""
        self.serial += 1
        stamp = self.serial
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.data[0] = self.ping_atom
        event.xclient.data[1] = stamp
        event.xclient.data[2] = window
        x11.XSendEvent(self.display, window, False, 0, ctypes.byref(event))
        x11.XFlush(self.display)
        deadline = time.monotonic() + timeout
        fd = x11.XConnectionNumber(self.display)
        while True:
            while x11.XPending(self.display):
                reply = XEvent()
                x11.XNextEvent(self.display, ctypes.byref(reply))
                if (reply.type == CLIENT_MESSAGE and reply.xclient.message_type == self.protocols
                        and reply.xclient.data[0] == self.ping_atom and reply.xclient.data[1] == stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([fd], [], [], min(left, 0.5))

    def region(self, window, x, y, width, height):
        """The pixels of a rectangle of the window as bytes; None when they cannot be read."""
        image = x11.XGetImage(self.display, window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        fields = ctypes.cast(image, ctypes.POINTER(XImage)).contents
        pixels = ctypes.string_at(fields.data, fields.bytes_per_line * fields.height)
        x11.XDestroyImage(image)
        return pixels

    def colours(self, window, width, height, samples=200, rng=None):
        """How many colours `samples` pixels of the window show; 0 when it cannot be read."""
        image = x11.XGetImage(self.display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return 0
        rng = rng or random.Random(0)
        seen = {x11.XGetPixel(image, rng.randrange(width), rng.randrange(height)) for _ in range(samples)}
        x11.XDestroyImage(image)
        return len(seen)


# --- Events -------------------------------------------------------------------------------
# One event a line: the name, then its numbers (or, for `type`, the text after one space).

TOOL_KEYS = ["n", "m", "b", "s", "l", "q", "v", "g", "Home", "Delete", "BackSpace", "Escape", "1", "2",
             "3", "4", "F5", "Return", "Tab", "Up", "Down", "Left", "Right", "space"]
CHORDS = ["ctrl+z", "ctrl+y", "ctrl+shift+z", "ctrl+c", "ctrl+v", "ctrl+a", "ctrl+s", "ctrl+n",
          "ctrl+o", "ctrl+shift+s", "shift+Tab", "ctrl+Return"]
TYPED = "0123456789.,-+eE abcxyzKNm/*()"
# The small window of the menu check, the height of the bar's titles and a point on the first
# title (File in English, and the first in any language), px.
TINY_MENU_WINDOW = (308, 136)
MENU_TITLE_Y = 12
FIRST_MENU_X = 20
MENU_BAR_HEIGHT = 24


class Generator:
    """Random events for a window of `size`; the generator's own state is only its seed."""

    def __init__(self, seed):
        self.rng = random.Random(seed)

    def point(self, size):
        w, h = size
        r = self.rng.random()
        if r < 0.12:  # the menu bar and the toolbar, where the commands are
            return self.rng.randrange(max(w, 1)), self.rng.randrange(min(max(h, 1), 80))
        if r < 0.2:  # near an edge, where the panels' handles are
            return self.edge_point(size)
        return self.rng.randrange(max(w, 1)), self.rng.randrange(max(h, 1))

    def edge_point(self, size):
        w, h = size
        side = self.rng.randrange(4)
        if side == 0:
            return self.rng.randrange(max(w, 1)), max(h - self.rng.randrange(1, 260), 0)
        if side == 1:
            return self.rng.randrange(1, 300) % max(w, 1), self.rng.randrange(max(h, 1))
        if side == 2:
            return max(w - self.rng.randrange(1, 420), 0), self.rng.randrange(max(h, 1))
        return self.rng.randrange(max(w, 1)), self.rng.randrange(max(h, 1))

    def size(self):
        r = self.rng.random()
        if r < 0.15:
            return self.rng.randint(1, 40), self.rng.randint(1, 40)
        if r < 0.3:
            return self.rng.choice([(1, 1), (1, 800), (1280, 1), (2, 2), (800, 19), (800, 20), (60, 600)])
        if r < 0.55:
            return self.rng.randint(100, 820), self.rng.randint(60, 520)
        return self.rng.randint(640, 1400), self.rng.randint(400, 900)

    def event(self, size):
        rng = self.rng
        r = rng.random()
        x, y = self.point(size)
        if r < 0.24:
            return f"click 1 {x} {y}"
        if r < 0.27:
            return f"double {x} {y}"
        if r < 0.34:
            mx, my = x + rng.randint(5, 220), y + rng.randint(5, 300)
            return f"click 3 {x} {y}" + (f"\nclick 1 {mx} {my}" if rng.random() < 0.7 else "")
        if r < 0.42:
            mx, my = rng.randint(0, 420), 10
            return f"click 1 {mx} {my}\nclick 1 {mx + rng.randint(0, 160)} {rng.randint(20, 420)}"
        if r < 0.52:
            button = rng.choice([1, 1, 1, 2, 3])
            tx, ty = self.point(size)
            return f"drag {button} {x} {y} {tx} {ty}"
        if r < 0.55:
            ex, ey = self.edge_point(size)
            return f"jumppress {x} {y} {ex} {ey} {ex + rng.randint(-30, 30)} {ey + rng.randint(-60, 60)}"
        if r < 0.68:
            return f"key {rng.choice(TOOL_KEYS)}"
        if r < 0.76:
            return f"key {rng.choice(CHORDS)}"
        if r < 0.82:
            text = "".join(rng.choice(TYPED) for _ in range(rng.randint(1, 8)))
            return f"click 1 {x} {y}\ntype {text}"
        if r < 0.9:
            return f"wheel {rng.choice([4, 5, 6, 7])} {rng.randint(1, 6)} {x} {y}"
        if r < 0.96:
            w, h = self.size()
            return f"resize {w} {h}"
        if r < 0.98:  # a menu of the bar in a small window, then whatever comes
            w, h = TINY_MENU_WINDOW
            return f"resize {w} {h}\nclick 1 {rng.randrange(4, w)} {MENU_TITLE_Y}"
        return f"move {x} {y}"


# A typed character as a key of a US layout: its keysym and whether Shift goes with it.
TYPED_KEYS = {" ": ("space", False), ".": ("period", False), ",": ("comma", False), "-": ("minus", False),
              "/": ("slash", False), "+": ("equal", True), "*": ("8", True), "(": ("9", True),
              ")": ("0", True)}
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}


class Player:
    """Plays events at the program's window; `play` returns why a check among them failed."""

    def __init__(self, screen, window, pause, timeout):
        self.screen, self.window, self.pause, self.timeout = screen, window, pause, timeout
        self.size = (1280, 800)

    def wait(self, factor=1.0):
        time.sleep(self.pause * factor)

    def click(self, button, x, y, count=1):
        s = self.screen
        s.move(x, y)
        self.wait()
        for _ in range(count):
            s.button(button, True)
            self.wait(0.5)
            s.button(button, False)
            self.wait(0.5)

    def press(self, keysym, held=()):
        for name in held:
            self.screen.key(name, True)
        if held:
            self.wait(0.3)
        self.screen.key(keysym, True)
        self.screen.key(keysym, False)
        for name in reversed(held):
            self.screen.key(name, False)
        self.wait(0.3)

    def chord(self, text):
        names = text.split("+")
        self.press(names[-1], [MODIFIERS[n] for n in names[:-1]])

    def type_char(self, c):
        if c in TYPED_KEYS:
            keysym, shift = TYPED_KEYS[c]
        else:
            keysym, shift = c.lower(), c.isupper()
        self.press(keysym, ["Shift_L"] if shift else [])

    def play(self, line):
        name, _, rest = line.partition(" ")
        s = self.screen
        if name == "type":
            for c in rest:
                self.type_char(c)
            return
        if name == "key":
            if "+" in rest:
                self.chord(rest)
            else:
                self.press(rest)
            return
        args = [int(a) for a in rest.split()]
        if name == "click":
            self.click(args[0], args[1], args[2])
        elif name == "double":
            self.click(1, args[0], args[1], count=2)
        elif name == "drag":
            button, x0, y0, x1, y1 = args
            s.move(x0, y0)
            self.wait()
            s.button(button, True)
            steps = 6
            for i in range(1, steps + 1):
                self.wait(0.4)
                s.move(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
            self.wait()
            s.button(button, False)
            self.wait()
        elif name == "jumppress":
            # The pointer seen at one place, then pressed at once at another: the press comes
            # with the jump in the same frame.
            x0, y0, x1, y1, x2, y2 = args
            s.move(x0, y0)
            self.wait(2)
            s.move(x1, y1)
            s.button(1, True)
            self.wait()
            s.move(x2, y2)
            self.wait()
            s.button(1, False)
            self.wait()
        elif name == "wheel":
            button, count, x, y = args
            s.move(x, y)
            for _ in range(count):
                s.button(button, True)
                s.button(button, False)
                self.wait(0.2)
        elif name == "resize":
            self.size = (max(args[0], 1), max(args[1], 1))
            s.resize(self.window, *self.size)
            self.wait(2)
        elif name == "move":
            s.move(args[0], args[1])
            self.wait()
        elif name == "menucheck":
            return self.menu_check(args[0], args[1])
        else:
            raise ValueError(f"unknown event: {line}")
        return None

    def below_bar(self):
        w, h = self.size
        return self.screen.region(self.window, 0, MENU_BAR_HEIGHT, w, max(h - MENU_BAR_HEIGHT, 1))

    def until(self, test):
        """Looks at the window below the bar until `test` holds for it, up to `timeout` s."""
        deadline = time.monotonic() + self.timeout
        while True:
            pixels = self.below_bar()
            if pixels is not None and test(pixels):
                return pixels
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.1)

    def menu_check(self, x, y):
        """Opens the menu whose title lies at (x, y) and closes it with Escape, then opens it and
        closes it with a click on its title: each time the window below the bar must change
        and then show again what it showed before. The reason it failed, else None."""
        s = self.screen
        s.move(x, y)
        # What the window shows once it has drawn and settled: more than one colour (a window
        # just resized is blank until its next frame), the same three times in a row.
        seen = []

        def settled(pixels):
            drawn = len({pixels[i:i + 4] for i in range(0, len(pixels) - 3, 4 * 61)}) > 1
            seen[:] = (seen + [pixels])[-3:] if drawn else []
            return len(seen) == 3 and seen[0] == seen[1] == seen[2]

        before = self.until(settled)
        if before is None:
            return "the window did not settle before the menu check"
        for closer in ("Escape", "a click on its title"):
            self.click(1, x, y)
            if self.until(lambda pixels: pixels != before) is None:
                return f"the menu at ({x}, {y}) did not open in a window of {self.size[0]} x {self.size[1]} px"
            if closer == "Escape":
                self.press("Escape")
            else:
                self.click(1, x, y)
            if self.until(lambda pixels: pixels == before) is None:
                return f"{closer} did not close the menu at ({x}, {y}) in a window of {self.size[0]} x {self.size[1]} px"
        return None


# --- The program ------------------------------------------------------------------------

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "Sanitizer:DEADLYSIGNAL",
                   "UndefinedBehaviorSanitizer", "Assertion", "terminate called")
NOBODY = 65534


class Program:
    """One run of the program after another, each with its output in the work folder."""

    def __init__(self, path, work, project, env, as_nobody):
        self.path, self.work, self.project, self.env = path, work, project, env
        setpriv = shutil.which("setpriv") or "/usr/bin/setpriv"  # before PATH is emptied for the program
        self.prefix = [setpriv, f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] if as_nobody else []
        self.process = None
        self.run = 0

    def start(self):
        self.run += 1
        self.out = os.path.join(self.work, f"out-{self.run}.log")
        self.err = os.path.join(self.work, f"err-{self.run}.log")
        args = self.prefix + [self.path] + ([self.project] if self.project else [])
        with open(self.out, "wb") as out, open(self.err, "wb") as err:
            self.process = subprocess.Popen(args, cwd=self.work, env=self.env, stdout=out, stderr=err,
                                            start_new_session=True)

    def window(self, timeout=120):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return None
            found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), "--name", "Quillbeam"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                return int(found[0])
            time.sleep(0.2)
        return None

    def report(self):
        """The sanitizer or assertion lines of the output, if any."""
        lines = []
        for name in (self.out, self.err):
            try:
                with open(name, errors="replace") as f:
                    lines += [line.rstrip() for line in f if any(mark in line for mark in SANITIZER_MARKS)]
            except OSError:
                pass
        return lines

    def tail(self, count=60):
        try:
            with open(self.err, errors="replace") as f:
                return f.read().splitlines()[-count:]
        except OSError:
            return []

    def close(self, screen, window):
        """Asks the window to close as a window manager would; a program that stays (it asks
        about unsaved changes) is ended after 10 s. The exit status, None when it was ended."""
        screen.close(window)
        try:
            return self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.stop()
            return None

    def stop(self):
        if self.process and self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGTERM)
                self.process.wait(20)
            except ProcessLookupError:
                pass
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()


class Run:
    """The events of one phase against one program, with the checks between them."""

    def __init__(self, options, screen, generator, program, label, totals):
        self.options, self.screen, self.generator, self.program = options, screen, generator, program
        self.label, self.totals = label, totals
        self.played = []

    def fail(self, reason):
        print(f"monkey: FAILED ({self.label}): {reason}", flush=True)
        for line in self.program.report():
            print(f"  {line}")
        print("monkey: the last lines of the program's error output:")
        for line in self.program.tail():
            print(f"  {line}")
        with_project = "with" if self.program.project else "without"
        print(f"monkey: seed {self.options.seed}; the {len(self.played)} events since the program started "
              f"({with_project} a project), for --replay:")
        for line in self.played:
            print(line)
        if self.options.events_out:
            with open(self.options.events_out, "w") as f:
                f.write("\n".join(self.played) + "\n")
        self.program.stop()
        sys.exit(1)

    def begin(self):
        self.program.start()
        self.totals["starts"] += 1
        self.window = self.program.window()
        if self.window is None:
            self.fail(f"no window (exit status {self.program.process.poll()})")
        self.screen.focus(self.window)
        self.screen.move(640, 400)
        self.player = Player(self.screen, self.window, self.options.pause, self.options.ping_timeout)
        self.played = []

    def check(self, draw=False):
        """Fails unless the program runs, answers a ping and has reported nothing; with `draw`
        at a size that shows the panels, its window must also show more than one colour."""
        program = self.program
        if program.report():
            self.fail("a sanitizer or assertion report")
        status = program.process.poll()
        if status is None:
            if not self.screen.ping(self.window, self.options.ping_timeout):
                if program.process.poll() is None:
                    self.fail(f"the window did not answer within {self.options.ping_timeout:.0f} s")
            else:
                self.totals["pings"] += 1
        status = program.process.poll()
        if status is None:
            w, h = self.player.size
            if draw and w >= 200 and h >= 200:
                # The frame after a resize may take a while on a loaded machine or in the
                # sanitizer build: look again until it shows, up to the ping's time.
                deadline = time.monotonic() + self.options.ping_timeout
                while self.screen.colours(self.window, w, h) < 2:
                    if time.monotonic() >= deadline or program.process.poll() is not None:
                        self.fail(f"the window of {w} x {h} px shows a single colour")
                    time.sleep(0.2)
            return True
        if program.report():
            self.fail("a sanitizer or assertion report")
        if status != 0:
            self.fail(f"the program exited with status {status}")
        # A Quit the events chose (File > Quit, or Discard changes after a close).
        self.totals["quits"] += 1
        self.begin()
        return False

    def play(self, lines):
        self.played += lines
        for line in lines:
            self.totals["events"] += 1
            if line.startswith("resize"):
                self.totals["resizes"] += 1
                w, h = (int(v) for v in line.split()[1:3])
                if w <= 40 or h <= 40:
                    self.totals["tiny"] += 1
            failure = self.player.play(line)
            if self.program.process.poll() is not None:
                return
            if failure:
                self.fail(failure)

    def random(self, seconds):
        self.begin()
        deadline = time.monotonic() + seconds
        w, h = TINY_MENU_WINDOW
        self.play([f"resize {w} {h}", f"menucheck {FIRST_MENU_X} {MENU_TITLE_Y}"])
        self.check()
        count = 0
        while time.monotonic() < deadline:
            self.play(self.generator.event(self.player.size).split("\n"))
            count += 1
            if count % 8 == 0 or self.program.process.poll() is not None:
                self.check(draw=count % 40 == 0)
        self.finish()

    def replay(self, script):
        self.begin()
        for line in script:
            self.play([line])
            self.check()
        self.finish()

    def finish(self):
        # A window of the usual size must draw once the events stop, and close as asked.
        self.play(["resize 1280 800", "move 640 400"])
        if self.check(draw=True):
            status = self.program.close(self.screen, self.window)
            if self.program.report():
                self.fail("a sanitizer or assertion report at exit")
            if status not in (0, None):
                self.fail(f"the program exited with status {status} when closed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--work", required=True)
    parser.add_argument("--project")
    parser.add_argument("--seed", type=int, default=50)
    parser.add_argument("--seconds", type=float, default=50.0)
    parser.add_argument("--ping-timeout", type=float, default=30.0)
    parser.add_argument("--pause", type=float, default=0.03)
    parser.add_argument("--replay")
    parser.add_argument("--events-out")
    options = parser.parse_args()

    work = os.path.abspath(options.work)
    for folder in ("config", "tmp", "bin"):
        os.makedirs(os.path.join(work, folder), exist_ok=True)
    with open(os.path.join(work, "config", "settings.json"), "w") as f:
        f.write('{"auto_solve": true, "theme": "light"}')
    project = None
    if options.project:
        project = os.path.join(work, "project.json")
        shutil.copyfile(options.project, project)
    # As root the program runs as nobody in a folder of its own, so that whatever the events
    # save or export lands there and nowhere else.
    as_nobody = os.geteuid() == 0
    if as_nobody:
        for folder, _, files in os.walk(work):
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                os.chown(name, NOBODY, NOBODY)
    env = dict(os.environ)
    # No zenity and no xdg-open on the path: the in-app chooser opens instead of a dialog that
    # would block the frame, and links go nowhere.
    env.update({"QUILLBEAM_CONFIG_DIR": os.path.join(work, "config"), "LIBGL_ALWAYS_SOFTWARE": "1",
                "HOME": work, "TMPDIR": os.path.join(work, "tmp"), "PATH": os.path.join(work, "bin"),
                "NO_AT_BRIDGE": "1"})
    program_path = os.path.abspath(options.program)
    if options.replay:
        print(f"monkey: replaying {options.replay} on {program_path}", flush=True)
    else:
        print(f"monkey: seed {options.seed}, {options.seconds:.0f} s, {program_path}", flush=True)

    screen = Screen()
    generator = Generator(options.seed)
    totals = {"events": 0, "pings": 0, "starts": 0, "quits": 0, "resizes": 0, "tiny": 0}
    if options.replay:
        with open(options.replay) as f:
            script = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
        Run(options, screen, generator, Program(program_path, work, project, env, as_nobody), "replay",
            totals).replay(script)
    else:
        phases = [("opened model", project), ("empty model", None)] if project else [("empty model", None)]
        for label, phase_project in phases:
            program = Program(program_path, work, phase_project, env, as_nobody)
            Run(options, screen, generator, program, label, totals).random(options.seconds / len(phases))
    print("monkey: passed: {events} events ({resizes} resizes, {tiny} to 40 px or less), {pings} pings "
          "answered, {starts} starts, {quits} quits chosen by the events".format(**totals), flush=True)


if __name__ == "__main__":
    main()
