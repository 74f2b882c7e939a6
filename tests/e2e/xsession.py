"""A private X session for driving the real program as a person would.

Starts the private desktop of scripts/lib/xdesktop.sh (Xvfb on a free display with openbox as
window manager), starts the program in it and
offers the pointer and keyboard through xdotool, windows by caption, window-manager closing
through wmctrl and screenshots of screen rectangles through ImageMagick's import. Every wait
is a hang timeout on a condition (30 s unless told), never a timing assumption.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HANG_TIMEOUT = 30.0

# The repository's top folder.
REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The captions of the five windows, as the program shows them.
MAIN = r"^Massenspektrograph +KALMIROX +H\.Dormik$"
FILTER = r"^Info Filter$"
SOURCE = r"^Info Ionenquelle$"
SPECTROGRAPH = r"^Info Massenspektrograph$"
COLLECTION = r"^KALMIROX$"
# The standard error box carries the program's name as its caption.
ERROR_BOX = r"^massenspektrograph$"


class WindowRows:
    """The controls of the program's windows as the build wrote them from the windows' own
    description (windowrows.json beside the program, or the file MS_WINDOW_ROWS names), so
    that the tests find each control where the program puts it."""

    def __init__(self, path):
        try:
            with open(path, encoding="utf-8") as f:
                windows = json.load(f)["windows"]
        except OSError as e:
            raise SystemExit(f"FAIL: the windows' rows are missing ({e}); build the target "
                             "ms_windowrows_json") from e
        self.windows = {w["name"]: w for w in windows}

    def place(self, window, control):
        """(left, top, width, height) of a control in its window's client area, as the
        description places it, through the group boxes that hold it."""
        rows = {c["name"]: c for c in self.windows[window]["controls"]}
        row = rows[control]
        left, top, width, height = row["place"]
        parent = row["parent"]
        while parent != window:
            box = rows[parent]
            left += box["place"][0]
            top += box["place"][1]
            parent = box["parent"]
        return (left, top, width, height)

    def places(self, window, *controls):
        return [self.place(window, c) for c in controls]


def _rows_path():
    if os.environ.get("MS_WINDOW_ROWS"):
        return os.environ["MS_WINDOW_ROWS"]
    binary = sys.argv[1] if len(sys.argv) > 1 else ""
    return os.path.join(os.path.dirname(os.path.abspath(binary)), "windowrows.json")


ROWS = WindowRows(_rows_path())

# The main window's buttons that show the four other windows (client coordinates: left, top,
# width, height), with the window each shows.
WINDOW_BUTTONS = {
    FILTER: ROWS.place("Form1", "BitBtn6"),
    SOURCE: ROWS.place("Form1", "BitBtn9"),
    SPECTROGRAPH: ROWS.place("Form1", "BitBtn10"),
    COLLECTION: ROWS.place("Form1", "BitBtn11"),
}


class Failure(Exception):
    """The program did something a person would call a fault."""


def wait_until(condition, timeout=HANG_TIMEOUT, what="condition"):
    """Polls a condition until it holds; raises Failure after the hang timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what} after {timeout:.0f} s")
        time.sleep(0.05)


class Session:
    """Xvfb, openbox and the program under test; use as a context manager."""

    def __init__(self, binary, width=1024, height=768):
        self.binary = binary
        self.work = tempfile.mkdtemp(prefix="ms-e2e-")
        self.program = None
        # The desktop is the one scripts/lib/xdesktop.sh makes for every check that drives the
        # program: Xvfb with openbox, served until our end of its standard input closes.
        self.desktop = subprocess.Popen(
            ["bash", os.path.join(REPOSITORY, "scripts", "lib", "xdesktop-serve.sh"), self.work,
             f"{width}x{height}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        display = self.desktop.stdout.readline().strip()
        if not display:
            reason = self.desktop.stderr.read().strip()
            self.__exit__(None, None, None)
            raise Failure(f"no desktop: {reason}")
        self.env = dict(os.environ, DISPLAY=display)
        self.env.pop("QT_QPA_PLATFORM", None)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop_program()
        if self.desktop.poll() is None:
            self.desktop.stdin.close()
            try:
                self.desktop.wait(timeout=HANG_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.desktop.kill()
                self.desktop.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def window_manager_state(self):
        """Whether the window manager answers, in words, for a note on a failure."""
        answered = self.run(["wmctrl", "-m"], check=False).returncode == 0
        return "answering" if answered else "not answering"

    # Processes -----------------------------------------------------------------------------

    def run(self, args, check=True, timeout=HANG_TIMEOUT):
        """Runs an X client of the session and returns its completed process."""
        try:
            done = subprocess.run(args, env=self.env, capture_output=True, text=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired as e:
            raise Failure(f"{args[0]} hung: {' '.join(args)}") from e
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {done.stderr.strip()}")
        return done

    def start_program(self):
        """Starts the program and waits for its main window; returns the window id."""
        self.log = open(os.path.join(self.work, "program.log"), "w+")
        self.program = subprocess.Popen([self.binary], env=self.env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        return self.window(MAIN)

    def stop_program(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()

    def alive(self):
        return self.program is not None and self.program.poll() is None

    def check_alive(self):
        """Raises Failure if the program has ended."""
        if not self.alive():
            raise Failure(f"the program ended with status {self.program.returncode}"
                          f"{self.program_output()}")

    def program_output(self):
        self.log.flush()
        self.log.seek(0)
        text = self.log.read().strip()
        return f"\n--- program output ---\n{text[-4000:]}" if text else ""

    def wait_exit(self, timeout=HANG_TIMEOUT):
        """Waits for the program to end; returns its exit status, raises Failure on a hang."""
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired as e:
            raise Failure(f"the program did not exit within {timeout:.0f} s") from e

    # Windows -------------------------------------------------------------------------------

    def visible(self, caption):
        """The id of the visible window with this caption, or None."""
        done = self.run(["xdotool", "search", "--onlyvisible", "--name", caption], check=False)
        ids = done.stdout.split()
        return ids[0] if ids else None

    def shown(self):
        """The windows on screen, by caption pattern: {pattern: id} for the known captions,
        from one question to the window manager."""
        listing = self.run(["wmctrl", "-l"], check=False).stdout.splitlines()
        titles = [(line.split(None, 3) + [""])[:4] for line in listing]
        found = {}
        for pattern in (MAIN, FILTER, SOURCE, SPECTROGRAPH, COLLECTION, ERROR_BOX):
            for window, _, _, title in titles:
                if re.match(pattern, title):
                    found[pattern] = window
        return found

    def window(self, caption, timeout=HANG_TIMEOUT):
        """Waits for a window with this caption to be visible and returns its id."""
        self.check_alive()
        return wait_until(lambda: self.alive() and self.visible(caption) or self.check_alive(),
                          timeout, f"window {caption}")

    def gone(self, caption, timeout=HANG_TIMEOUT):
        """Waits until no window with this caption is visible."""
        wait_until(lambda: self.visible(caption) is None or self.check_alive(), timeout,
                   f"window {caption} to vanish")

    def geometry(self, window):
        """The absolute screen position and the size of a window's client area."""
        info = self.run(["xwininfo", "-id", window]).stdout
        return tuple(int(re.search(pattern + r":\s+(-?\d+)", info).group(1))
                     for pattern in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                     "Height"))

    def origin(self, window):
        """The absolute screen position of a window's client area."""
        return self.geometry(window)[:2]

    def close(self, caption):
        """Asks the window manager to close the visible window with this caption, as its
        close button does; returns whether there was one. (wmctrl's own caption match takes
        any window whose caption contains the text: "KALMIROX" would close the main window.)"""
        window = self.visible(caption)
        if window is None:
            return False
        return self.run(["wmctrl", "-i", "-c", window], check=False).returncode == 0

    def activate(self, window, sync=True):
        """Gives a window the keyboard focus and raises it; with sync, waits until it is
        active (a window blocked by a modal box may never become so)."""
        self.run(["xdotool", "windowactivate", *(["--sync"] if sync else []), window],
                 check=False)

    def raise_window(self, window):
        """Raises a window above the others without giving it the focus."""
        self.run(["xdotool", "windowraise", window], check=False)

    # Pointer and keyboard ------------------------------------------------------------------

    def click(self, x, y, button=1):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button)])

    def click_in(self, window, left, top, button=1):
        """Clicks at a point given in the window's client coordinates."""
        x, y = self.origin(window)
        self.click(x + left, y + top, button)

    def drag(self, points, button=1):
        """Presses at the first point, moves through the others and releases at the last."""
        (x, y), rest = points[0], points[1:]
        args = ["xdotool", "mousemove", str(x), str(y), "mousedown", str(button)]
        for px, py in rest:
            args += ["mousemove", str(px), str(py), "sleep", "0.02"]
        args += ["mouseup", str(button)]
        self.run(args)

    def keys(self, *names):
        self.run(["xdotool", "key", "--delay", "20", *names])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "10", "--", text])

    def show_by_button(self, caption):
        """Clicks the main window's button for a window and waits for the window to appear."""
        main = self.window(MAIN)
        left, top, width, height = WINDOW_BUTTONS[caption]
        self.click_in(main, left + width // 2, top + height // 2)
        return self.window(caption)

    def shot(self, window, left, top, width, height):
        """The pixels of a rectangle of a window's client area, as PPM bytes."""
        x, y = self.origin(window)
        path = os.path.join(self.work, "shot.ppm")
        self.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x + left}+{y + top}",
                  "+repage", path])
        with open(path, "rb") as f:
            return f.read()


def main_guarded(body):
    """Runs a test body with the program's binary from argv; prints PASS or the failure."""
    try:
        body(sys.argv[1])
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
