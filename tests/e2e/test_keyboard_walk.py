"""A whole experiment by the keyboard alone, on a real X server.

A student who cannot use a mouse chooses magnesium in the substance group with the arrow keys,
sets B2 to 45 mT with the scroll bar's keys, starts the run with Return on the start button,
waits for its end and finds the three counters written, tabs round to the plate (the last tab
stop), moves the measuring cursor onto the strongest line with Home, Page Down and Right and
measures it with Space, then opens the filter window with Space on "Info Filter" and moves its
four scroll bars with Right, End and Home. The pointer is never moved. What a person would see
is read from the screen: each field's pixels before and after its step.

Environment: MS_WALK_SHOTS names a folder that receives a screenshot after each step.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import FILTER, MAIN, ROWS, Failure, Session, main_guarded, wait_until

# Main window places, client coordinates (left, top, width, height).
SUBSTANCE_NAME = ROWS.place("Form1", "Edit10")     # in the ion source box
B2_FIELD = ROWS.place("Form1", "Edit5")
B2_BAR = ROWS.place("Form1", "ScrollBar1")
ION_NUMBER = ROWS.place("Form1", "Edit1")
START_BUTTON = ROWS.place("Form1", "BitBtn1")
BOX_CAPTION = ROWS.place("Form1", "GroupBox4")[:3] + (14,)  # the visible box's caption strip
MAGNESIUM_COUNTERS = ROWS.places("Form1", "Edit23", "Edit24", "Edit25")
MAGNESIUM_MASS = ROWS.place("Form1", "Edit26")
DISTANCE = ROWS.place("Form1", "Edit15")
# The window's creation puts the plate's left edge 125 px right of the apparatus picture's
# (50 px right of the filter exit at picture column 75), one pixel right of its description.
PLATE = (ROWS.place("Form1", "Image1")[0] + 125,) + ROWS.place("Form1", "Image2")[1:]
# The "Photoplatte" field, in plate coordinates.
PLATE_CAPTION = ((ROWS.place("Form1", "Edit2")[0] - PLATE[0],
                  ROWS.place("Form1", "Edit2")[1] - PLATE[1]) + ROWS.place("Form1", "Edit2")[2:])
MARK = (0, 255, 0)                        # a lime plate mark

# Filter window places: the value fields of v, A, B and E, and the picture.
FILTER_FIELDS = {"v": ROWS.place("Form2", "Edit1"), "A": ROWS.place("Form2", "Edit2"),
                 "B": ROWS.place("Form2", "Edit3"), "E": ROWS.place("Form2", "Edit4")}
FILTER_PICTURE = ROWS.place("Form2", "Image1")


def pixels(ppm):
    """The (width, height, rows of (r, g, b)) of a binary PPM, in 8 bits per channel (import
    writes 16 bits per channel, high byte first)."""
    header = []
    at = 0
    while len(header) < 4:
        end = at
        while ppm[end:end + 1] not in (b" ", b"\n", b"\t", b"\r"):
            end += 1
        token = ppm[at:end]
        at = end + 1
        if token:
            header.append(token)
    width, height, maxval = int(header[1]), int(header[2]), int(header[3])
    size = 2 if maxval > 255 else 1
    data = ppm[at::size]  # the high byte of each sample
    rows = [[tuple(data[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


class Walk:
    def __init__(self, session):
        self.s = session
        self.step = 0

    def say(self, text):
        self.snapshot()
        self.step += 1
        print(f"step {self.step}: {text}", flush=True)

    def snapshot(self):
        """Saves the screen as it is at the end of a step, where MS_WALK_SHOTS asks for it."""
        folder = os.environ.get("MS_WALK_SHOTS")
        if folder and self.step:
            self.s.run(["import", "-window", "root",
                        os.path.join(folder, f"step{self.step:02d}.png")])

    def look(self, caption, rect):
        return self.s.shot(self.s.window(caption), *rect)

    def keys(self, *names):
        self.s.keys(*names)
        self.s.check_alive()

    def until_changed(self, caption, rect, before, what):
        wait_until(lambda: self.look(caption, rect) != before, what=what)

    def main_keys_changing(self, rect, keys, what):
        before = self.look(MAIN, rect)
        self.keys(*keys)
        self.until_changed(MAIN, rect, before, what)


def strongest_line(plate_ppm):
    """The plate column with the most marks, inside the plate's lime frame and outside its
    caption field."""
    width, height, rows = pixels(plate_ppm)
    left, top, w, h = PLATE_CAPTION
    counts = [0] * width
    for y in range(1, height - 1):
        for x in range(1, width - 1):
            if rows[y][x] == MARK and not (left <= x < left + w and top <= y < top + h):
                counts[x] += 1
    best = max(range(width), key=lambda x: counts[x])
    return best, counts[best]


def walk(s):
    w = Walk(s)
    main = s.start_program()
    wait_until(lambda: s.run(["xdotool", "getactivewindow"], check=False).stdout.strip()
               == str(int(main)), what="the main window to have the keyboard")

    # The window starts with the focus on the start button; five Tabs reach the substance
    # group at its selected item, neon.
    w.say("Tab x5 to the substance group, Down: magnesium")
    w.keys(*["Tab"] * 5)
    name = w.look(MAIN, SUBSTANCE_NAME)
    w.main_keys_changing(BOX_CAPTION, ["Down"], "the evaluation box of magnesium")
    if w.look(MAIN, SUBSTANCE_NAME) == name:
        raise Failure("the ion source box still names neon")

    w.say("Shift+Tab x4 to the B2 scroll bar, Right x6 and Left: B2 45 mT")
    w.keys(*["shift+Tab"] * 4)
    w.main_keys_changing(B2_FIELD, ["Right"] * 6 + ["Left"], "the B2 field to change")

    # The magnesium start button is the first tab stop, before the ion number field.
    w.say("Shift+Tab x2 to 'start (Mg)', Return; wait for the run's end")
    w.keys("shift+Tab", "shift+Tab")
    counters_before = [w.look(MAIN, r) for r in MAGNESIUM_COUNTERS]
    bar_enabled = w.look(MAIN, B2_BAR)
    ion_zero = w.look(MAIN, ION_NUMBER)
    w.keys("Return")
    # The run disables the scroll bar and numbers the ions until it ends: it has ended when
    # the ion number is no longer 0 and the scroll bar looks enabled again.
    wait_until(lambda: w.look(MAIN, ION_NUMBER) != ion_zero
               and w.look(MAIN, B2_BAR) == bar_enabled, what="the run to end")

    w.say("read the counters")
    unchanged = [i + 1 for i, r in enumerate(MAGNESIUM_COUNTERS)
                 if w.look(MAIN, r) == counters_before[i]]
    if unchanged:
        raise Failure(f"after the run the counters of lines {unchanged} still show 0")

    w.say("Tab x22 round the window to the plate, the last stop: the distance field fills")
    distance_empty = w.look(MAIN, DISTANCE)
    mass_empty = w.look(MAIN, MAGNESIUM_MASS)
    w.keys(*["Tab"] * 22)
    w.until_changed(MAIN, DISTANCE, distance_empty, "the distance field to fill")

    column, marks = strongest_line(w.look(MAIN, PLATE))
    if marks == 0:
        raise Failure("the run left no mark on the plate")
    w.say(f"Home, Page Down x{column // 10}, Right x{column % 10} to the line at column "
          f"{column}, Space: the mass is written")
    at_first_column = w.look(MAIN, DISTANCE)
    w.keys("Home", *["Next"] * (column // 10), *["Right"] * (column % 10))
    w.until_changed(MAIN, DISTANCE, at_first_column, "the distance to follow the cursor")
    w.keys("space")
    w.until_changed(MAIN, MAGNESIUM_MASS, mass_empty, "the mass field to be written")

    w.say("Tab x5 to 'Info Filter', Space: the filter window opens with the keyboard")
    w.keys(*["Tab"] * 5, "space")
    window = s.window(FILTER)
    wait_until(lambda: s.run(["xdotool", "getactivewindow"], check=False).stdout.strip()
               == str(int(window)), what="the filter window to have the keyboard")

    # Its first tab stop is the speed bar; each bar is followed by its value field.
    picture = w.look(FILTER, FILTER_PICTURE)
    for name, keys in (("v", ["Right"] * 3), ("A", ["Right"]), ("B", ["End"]), ("E", ["Home"])):
        w.say(f"filter window: {' '.join(keys)} on the bar of {name}")
        before = w.look(FILTER, FILTER_FIELDS[name])
        w.keys(*keys)
        w.until_changed(FILTER, FILTER_FIELDS[name], before, f"the value of {name} to change")
        w.keys("Tab", "Tab")
    if w.look(FILTER, FILTER_PICTURE) == picture:
        raise Failure("the filter picture did not change")

    w.say("close the main window: the program ends")
    w.snapshot()
    s.close(MAIN)
    status = s.wait_exit()
    if status != 0:
        raise Failure(f"exit status {status}{s.program_output()}")


def body(binary):
    with Session(binary) as s:
        walk(s)


if __name__ == "__main__":
    main_guarded(body)
