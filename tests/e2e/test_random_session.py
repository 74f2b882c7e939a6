"""A seeded random session with the real program on a real X server.

Performs random actions over all five windows as a restless user would: clicks, middle and
right clicks anywhere, drags, scroll bars through their whole range by mouse and keys, Tab,
space, Return, Escape and arrows, garbage typed and pasted into text controls, runs (mercury at
1 mT too), "Neu", "Abbruch", substance changes, plate clicks (also with garbage in the distance
field, which brings up the error box), windows opened and closed.
Every few actions the program must answer a request a person would see answered: the
collection window, closed, must appear again when its button is clicked. At the end the main
window is closed and the program must exit with status 0.

Environment: MS_SOAK_ACTIONS (default 300) sets the number of actions, MS_SOAK_SECONDS (default
100, 0 for none) a budget of time after which the session ends early, so that the bounded session
in the test suite stays short on a slow machine, and MS_SOAK_SEED the seed (default: drawn and
printed). Every action is logged; on a failure the seed, the log's tail
and the full log's path are printed.
"""

import itertools
import os
import random
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (COLLECTION, ERROR_BOX, FILTER, MAIN, ROWS, SOURCE, SPECTROGRAPH,
                      WINDOW_BUTTONS, Failure, Session, main_guarded, wait_until)

SECONDARY = [FILTER, SOURCE, SPECTROGRAPH, COLLECTION]

# Main window places (client coordinates: left, top, width, height).
START = ROWS.place("Form1", "BitBtn4")
NEU = ROWS.place("Form1", "BitBtn8")
ABBRUCH = ROWS.place("Form1", "BitBtn7")
PLATE = ROWS.place("Form1", "Image2")
DISTANCE_FIELD = ROWS.place("Form1", "Edit15")
SUBSTANCE_ITEM_TOP = 21  # the first item's row in the substance box; rows are 52 px apart
SUBSTANCE_ROW = 52
MERCURY = 4

# Scroll bars per window: (left, top, width, height).
SCROLL_BARS = {
    MAIN: ROWS.places("Form1", "ScrollBar1"),
    FILTER: ROWS.places("Form2", "ScrollBar4", "ScrollBar3", "ScrollBar1", "ScrollBar2"),
}

# Text controls per window: (left, top, width, height).
TEXT_CONTROLS = {
    MAIN: ROWS.places("Form1", "Edit15", "Memo6", "Memo4", "Edit23", "Edit26", "Edit10", "Edit1"),
    FILTER: ROWS.places("Form2", "Memo1", "Edit4", "Edit2"),
    SOURCE: ROWS.places("Form3", "Memo1"),
    SPECTROGRAPH: ROWS.places("Form4", "Memo1", "Memo2", "Memo3"),
    COLLECTION: ROWS.places("Form5", "Memo1", "Edit1"),
}

KEYS = ["Tab", "shift+Tab", "space", "Return", "KP_Enter", "Escape", "Left", "Right", "Up",
        "Down", "Home", "End", "Prior", "Next", "BackSpace", "Delete", "ctrl+a", "ctrl+c",
        "ctrl+x", "ctrl+v", "ctrl+z", "ctrl+y", "shift+Insert", "Menu", "shift+F10"]
GARBAGE = "0123456789,,..--eE+ abcxyzäöüß€'\"%;:/\\*#"


class Driver:
    def __init__(self, session, rng, log):
        self.s = session
        self.rng = rng
        self.log = log
        self.actions = 0
        self.runs = 0
        self.probes = 0
        self.error_boxes = 0
        self.relistings = 0
        self.windows_gone = 0
        self.probe_retries = 0
        self.win = {}
        self.geometries = {}

    def note(self, text):
        self.log.write(f"{self.actions:6d} {text}\n")
        self.log.flush()

    # Helpers -------------------------------------------------------------------------------

    def refresh(self):
        """Asks the window manager which windows are on screen. The main window is always
        there, but wmctrl gives up on the whole list when a window on it (the error box just
        answered) is destroyed while it reads the captions; then the listing lacks the main
        window, and it is asked again, with what it said logged, until the main window is back
        (a hang timeout)."""
        self.win = self.s.shown()
        if MAIN in self.win:
            return
        self.relistings += 1
        first = sorted(self.win)
        listing = self.s.run(["wmctrl", "-l"], check=False)
        search = self.s.run(["xdotool", "search", "--name", MAIN], check=False)
        wm = self.s.window_manager_state()
        self.note(f"main window not listed (listed: {first}); again: wmctrl -l status "
                  f"{listing.returncode} "
                  f"{listing.stdout.strip()!r} {listing.stderr.strip()!r}; windows by name "
                  f"{search.stdout.split()}; window manager {wm}")

        def listed():
            self.win = self.s.shown()
            return MAIN in self.win or self.s.check_alive()

        wait_until(listed, what="the main window in the window manager's list")

    def visible_windows(self):
        return [c for c in [MAIN] + SECONDARY if c in self.win]

    def geometry(self, window):
        """A window's client geometry; windows keep their place, so it is asked once."""
        if window not in self.geometries:
            self.geometries[window] = self.s.geometry(window)
        return self.geometries[window]

    def point_in(self, rect):
        left, top, width, height = rect
        return (left + self.rng.randrange(max(1, width)), top + self.rng.randrange(max(1, height)))

    def in_window(self, caption, activate=True):
        """The window's geometry, and the xdotool commands that raise it (unless told not to);
        None if the window is not on screen."""
        window = self.win.get(caption)
        if window is None:
            return None
        return self.geometry(window), (["windowactivate", window] if activate else [])

    def xdo(self, *commands):
        """Runs xdotool commands in one go."""
        self.s.run(["xdotool", *[str(c) for c in commands]])

    def click_at(self, caption, px, py, button=1, activate=True):
        """Clicks a point of a window's client area, raising the window first."""
        found = self.in_window(caption, activate)
        if not found:
            return
        (x, y, _, _), raise_it = found
        self.xdo(*raise_it, "mousemove", x + px, y + py, "click", button)

    def click_main(self, rect, button=1, what=""):
        px, py = self.point_in(rect) if what == "anywhere" else (rect[0] + rect[2] // 2,
                                                                 rect[1] + rect[3] // 2)
        self.click_at(MAIN, px, py, button)

    # Actions -------------------------------------------------------------------------------

    def click_anywhere(self):
        caption = self.rng.choice(self.visible_windows())
        button = self.rng.choice([1, 1, 1, 2, 2, 3])
        _, _, w, h = self.geometry(self.win[caption])
        px, py = self.rng.randrange(w), self.rng.randrange(h)
        self.note(f"click {button} in {caption} at {px},{py}")
        self.click_at(caption, px, py, button, activate=self.rng.random() < 0.7)

    def drag_anywhere(self):
        caption = self.rng.choice(self.visible_windows())
        (x, y, w, h), raise_it = self.in_window(caption)
        points = [(x + self.rng.randrange(w), y + self.rng.randrange(h))
                  for _ in range(self.rng.randint(2, 8))]
        # Now and then the drag leaves the window, as a drag beyond a memo's edge does.
        if self.rng.random() < 0.3:
            points.append((x + self.rng.randint(-100, w + 100), y + self.rng.randint(-100, h + 100)))
        points = [(max(0, px), max(0, py)) for px, py in points]
        self.note(f"drag in {caption} through {points}")
        self.xdo(*raise_it)
        self.s.drag(points)

    def scroll_bar(self):
        caption = self.rng.choice([c for c in SCROLL_BARS if c in self.win])
        left, top, width, height = self.rng.choice(SCROLL_BARS[caption])
        (x, y, _, _), raise_it = self.in_window(caption)
        mid = y + top + height // 2
        how = self.rng.choice(["arrows", "trough", "thumb", "keys"])
        self.note(f"scroll bar {how} at {left},{top} in {caption}")
        if how == "arrows":
            end = left + 4 if self.rng.random() < 0.5 else left + width - 4
            self.xdo(*raise_it, "mousemove", x + end, mid, "click", "--repeat",
                     self.rng.randint(1, 30), "--delay", 5, 1)
        elif how == "trough":
            self.xdo(*raise_it, "mousemove", x + left + self.rng.randrange(16, width - 16),
                     mid, "click", 1)
        elif how == "thumb":
            # From one end of the trough to the other and back: the thumb crosses the whole range.
            ends = [x + left + 17, x + left + width - 17]
            if self.rng.random() < 0.5:
                ends.reverse()
            self.xdo(*raise_it)
            self.s.drag([(ends[0], mid), (ends[1] + 40, mid), (ends[0] - 40, mid),
                         (ends[1] + 40, mid)])
        else:
            keys = [self.rng.choice(["Home", "End", "Left", "Right", "Prior", "Next"])
                    for _ in range(self.rng.randint(1, 12))]
            self.note(f"  keys {' '.join(keys)}")
            self.xdo(*raise_it, "mousemove", x + left + width // 2, mid, "click", 1,
                     "key", "--delay", 10, *keys)

    def press_keys(self):
        keys = [self.rng.choice(KEYS) for _ in range(self.rng.randint(1, 6))]
        self.note(f"keys {' '.join(keys)}")
        self.s.keys(*keys)

    def text_control(self):
        """A random text control on screen: its window, place and the commands that click it."""
        caption = self.rng.choice([c for c in TEXT_CONTROLS if c in self.win])
        rect = self.rng.choice(TEXT_CONTROLS[caption])
        (x, y, _, _), raise_it = self.in_window(caption)
        px, py = x + rect[0] + rect[2] // 2, y + rect[1] + rect[3] // 2
        return caption, rect, [*raise_it, "mousemove", px, py]

    def type_garbage(self):
        caption, rect, move = self.text_control()
        text = "".join(self.rng.choice(GARBAGE) for _ in range(self.rng.randint(1, 12)))
        self.note(f"type {text!r} into {rect} of {caption}")
        self.xdo(*move, "click", 1, "type", "--delay", 10, "--", text)

    def paste(self):
        caption, rect, move = self.text_control()
        how = self.rng.choice(["middle", "ctrl+v", "shift+Insert", "copy then paste"])
        self.note(f"paste by {how} into {rect} of {caption}")
        if how == "middle":
            self.xdo(*move, "click", 2)
        elif how == "copy then paste":
            self.xdo(*move, "click", 1, "key", "--delay", 10, "ctrl+a", "ctrl+c", "End", "ctrl+v")
        else:
            self.xdo(*move, "click", 1, "key", how)

    def start_run(self):
        self.runs += 1
        self.note("start")
        self.click_main(START)

    def mercury_at_1_mT(self):
        found = self.in_window(MAIN)
        if not found:
            return
        self.runs += 1
        self.note("mercury at 1 mT")
        (x, y, _, _), raise_it = found
        left, top, width, height = SCROLL_BARS[MAIN][0]
        self.xdo(*raise_it,
                 "mousemove", x + 40, y + SUBSTANCE_ITEM_TOP + MERCURY * SUBSTANCE_ROW,
                 "click", 1,
                 "mousemove", x + left + width // 2, y + top + height // 2, "click", 1,
                 "key", "Home",
                 "mousemove", x + START[0] + START[2] // 2, y + START[1] + START[3] // 2,
                 "click", 1)

    def neu(self):
        self.note("Neu")
        self.click_main(NEU)

    def abbruch(self):
        self.note("Abbruch")
        self.click_main(ABBRUCH)

    def substance(self):
        item = self.rng.randrange(5)
        self.note(f"substance {item}")
        self.click_main((8, SUBSTANCE_ITEM_TOP + item * SUBSTANCE_ROW - 8, 80, 16))

    def plate(self):
        self.note("plate click")
        self.click_main(PLATE, what="anywhere")

    def plate_reading_garbage(self):
        """Garbage typed into the distance field while the pointer rests on the plate, then a
        click there: the measurement reads the garbage and the error box says so."""
        found = self.in_window(MAIN)
        if not found:
            return
        (x, y, _, _), raise_it = found
        left, top, width, height = DISTANCE_FIELD
        px, py = self.point_in(PLATE)
        text = "".join(self.rng.choice(GARBAGE) for _ in range(self.rng.randint(1, 8)))
        self.note(f"plate click reading {text!r}")
        self.xdo(*raise_it, "mousemove", x + left + width // 2, y + top + height // 2, "click", 1,
                 "mousemove", x + px, y + py, "key", "ctrl+a", "type", "--delay", 10, "--", text)
        self.xdo("click", 1)  # apart: "type" takes every word after it as text

    def open_window(self):
        caption = self.rng.choice(SECONDARY)
        self.note(f"open {caption}")
        self.click_main(WINDOW_BUTTONS[caption])

    def close_window(self):
        caption = self.rng.choice(SECONDARY + [ERROR_BOX])
        self.note(f"close {caption}")
        self.s.close(caption)

    def dismiss_error_box(self):
        """Answers an open error box with Return, Escape or space."""
        box = self.win.get(ERROR_BOX)
        if box is None:
            return
        self.error_boxes += 1
        self.note("dismiss the error box")
        self.xdo("windowactivate", box, "key", self.rng.choice(["Return", "Escape", "space"]))

    ACTIONS = [
        (12, click_anywhere), (5, drag_anywhere), (8, scroll_bar), (8, press_keys),
        (8, type_garbage), (6, paste), (6, start_run), (2, mercury_at_1_mT), (3, neu),
        (3, abbruch), (4, substance), (6, plate), (2, plate_reading_garbage), (5, open_window),
        (4, close_window), (4, dismiss_error_box),
    ]

    def step(self):
        self.refresh()
        weights = [w for w, _ in self.ACTIONS]
        _, action = self.rng.choices(self.ACTIONS, weights)[0]
        try:
            action(self)
        except Failure as e:
            # Windows come and go between the listing and the action: the program destroys a
            # closed window's X window (a new one comes when it is shown again) while it works
            # through the input of earlier actions. Acting on such a window is no fault of the
            # program's; whether it is still alive and answering is checked below and by probes.
            if not any(gone in str(e) for gone in ("BadWindow", "No such window")):
                raise
            self.windows_gone += 1
            self.note(f"  the window went away: {str(e).splitlines()[0]}")
        self.actions += 1
        self.s.check_alive()

    def probe(self):
        """The program answers: the collection window, closed, appears again on its button.
        Input of earlier actions may still be waiting in the program (an error box or a popup
        menu coming up after the button was clicked takes that click), so the probe asks again
        while the hang timeout of 60 s lasts; the attempts beyond the first are counted."""
        self.note("probe")
        self.probes += 1
        deadline = time.monotonic() + 60
        for attempt in itertools.count():
            self.s.keys("Escape")  # ends an open context menu
            while self.s.visible(ERROR_BOX):
                box = self.s.visible(ERROR_BOX)
                self.s.activate(box, sync=False)
                self.s.keys("Return")
                self.s.gone(ERROR_BOX, timeout=60)
            if self.s.close(COLLECTION):
                self.s.gone(COLLECTION, timeout=60)
            main = self.s.window(MAIN)
            self.s.activate(main, sync=False)
            x, y = self.s.origin(main)
            left, top, width, height = WINDOW_BUTTONS[COLLECTION]
            self.s.click(x + left + width // 2, y + top + height // 2)
            try:
                self.s.window(COLLECTION, timeout=min(10.0, max(1.0, deadline - time.monotonic())))
                return
            except Failure:
                self.s.check_alive()
                if time.monotonic() > deadline:
                    raise Failure(f"no answer to the probe within 60 s ({attempt + 1} attempts)")
                self.probe_retries += 1
                self.note(f"  probe again (attempt {attempt + 2})")


def body(binary):
    actions = int(os.environ.get("MS_SOAK_ACTIONS", "300"))
    budget = float(os.environ.get("MS_SOAK_SECONDS", "100"))
    seed = int(os.environ.get("MS_SOAK_SEED", str(random.randrange(1 << 31))))
    print(f"seed {seed}, {actions} actions", flush=True)
    log = tempfile.NamedTemporaryFile("w", prefix="ms-random-session-", suffix=".log",
                                      delete=False)
    started = time.monotonic()
    with Session(binary) as s:
        s.start_program()
        d = Driver(s, random.Random(seed), log)
        try:
            while d.actions < actions and not (budget and time.monotonic() - started > budget):
                d.step()
                if d.actions % 20 == 0:
                    d.probe()
            d.probe()
            d.note("close the main window")
            closed = time.monotonic()
            s.close(MAIN)
            status = s.wait_exit(timeout=60)
            if status != 0:
                raise Failure(f"exit status {status}{s.program_output()}")
        except Failure as e:
            log.close()
            with open(log.name) as f:
                tail = "".join(f.readlines()[-40:])
            raise Failure(f"{e}\nseed {seed}; last actions:\n{tail}full log: {log.name}") from e
    log.close()
    if d.relistings:
        print(f"the window manager's list lacked the main window {d.relistings} times; "
              f"log kept: {log.name}")
    else:
        os.unlink(log.name)
    print(f"seed {seed}: {d.actions} actions, {d.runs} runs started, {d.probes} probes answered "
          f"({d.probe_retries} asked again), "
          f"{d.error_boxes} error boxes, {d.windows_gone} windows gone before their action, "
          f"exit after {time.monotonic() - closed:.2f} s, "
          f"{time.monotonic() - started:.0f} s in all; hangs 0, crashes 0")


if __name__ == "__main__":
    main_guarded(body)
