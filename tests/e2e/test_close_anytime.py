"""Closing the main window at any moment ends the real program with status 0.

Each trial starts the program, brings it into one situation (a mercury run at 1 mT, a run
started inside a run, secondary windows shown during a run, the error box of the plate
measurement shown, the apparatus picture's context menu open or the window "Massenspektrum"
chosen from it during a run) and has the window manager close the main window, as its close
button does, at a random moment. The program must exit with status 0 within the hang timeout.

Environment: MS_CLOSE_TRIALS (default 6) sets the number of trials, MS_CLOSE_SEED the seed.
"""

import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (ERROR_BOX, MAIN, ROWS, WINDOW_BUTTONS, Failure, Session, main_guarded,
                      wait_until)

START = (ROWS.place("Form1", "BitBtn4")[0] + 64, ROWS.place("Form1", "BitBtn4")[1] + 16)
SUBSTANCES = [(48, 21 + 52 * i) for i in range(5)]
B2_BAR = (ROWS.place("Form1", "ScrollBar1")[0] + 60, ROWS.place("Form1", "ScrollBar1")[1] + 8)
DISTANCE_FIELD = (ROWS.place("Form1", "Edit15")[0] + 20, ROWS.place("Form1", "Edit15")[1] + 10)
PLATE = (400, 320)
APPARATUS = (400, 100)
SPECTRUM = r"^Massenspektrum$"


def mercury_at_1_mT(s, rng, x, y):
    s.click(x + SUBSTANCES[4][0], y + SUBSTANCES[4][1])
    s.click(x + B2_BAR[0], y + B2_BAR[1])
    s.keys("Home")
    s.click(x + START[0], y + START[1])


def nested_run(s, rng, x, y):
    s.click(x + SUBSTANCES[rng.randrange(5)][0], y + SUBSTANCES[0][1])
    s.click(x + START[0], y + START[1])
    time.sleep(rng.uniform(0, 1))
    s.click(x + START[0], y + START[1])


def windows_during_run(s, rng, x, y):
    s.click(x + START[0], y + START[1])
    for caption in rng.sample(sorted(WINDOW_BUTTONS), rng.randint(1, 4)):
        s.show_by_button(caption)


def error_box(s, rng, x, y):
    # The plate measurement reads the distance field on a click, and a move over the plate
    # rewrites it: with the pointer resting on the plate, garbage typed into the field (which
    # keeps the keyboard) is what the click reads.
    s.click(x + DISTANCE_FIELD[0], y + DISTANCE_FIELD[1])
    s.run(["xdotool", "mousemove", "--sync", str(x + PLATE[0]), str(y + PLATE[1])])
    s.keys("ctrl+a")
    s.type("abc")
    s.run(["xdotool", "click", "1"])
    s.window(ERROR_BOX)


def spectrum_during_run(s, rng, x, y):
    s.click(x + START[0], y + START[1])
    s.click(x + APPARATUS[0], y + APPARATUS[1], button=3)
    if rng.random() < 0.5:
        return  # the menu stays open
    s.keys("Down", "Return")  # "Massenspektrum anzeigen"
    s.window(SPECTRUM)


SITUATIONS = [mercury_at_1_mT, nested_run, windows_during_run, error_box, spectrum_during_run]


def body(binary):
    trials = int(os.environ.get("MS_CLOSE_TRIALS", "6"))
    seed = int(os.environ.get("MS_CLOSE_SEED", str(random.randrange(1 << 31))))
    rng = random.Random(seed)
    print(f"seed {seed}, {trials} trials", flush=True)
    slowest = 0.0
    with Session(binary) as s:
        for trial in range(trials):
            situation = SITUATIONS[trial % len(SITUATIONS)]
            main = s.start_program()
            x, y = s.origin(main)
            situation(s, rng, x, y)
            time.sleep(rng.uniform(0, 2))
            s.check_alive()
            closed = time.monotonic()
            if not s.close(MAIN):
                raise Failure(f"trial {trial} ({situation.__name__}): no main window to close")
            try:
                status = s.wait_exit()
            except Failure as e:
                raise Failure(f"trial {trial} ({situation.__name__}), seed {seed}: {e}") from e
            took = time.monotonic() - closed
            slowest = max(slowest, took)
            print(f"trial {trial} {situation.__name__}: exit status {status} after {took:.2f} s",
                  flush=True)
            if status != 0:
                raise Failure(f"trial {trial} ({situation.__name__}), seed {seed}: exit status "
                              f"{status}{s.program_output()}")
            wait_until(lambda: s.visible(MAIN) is None, what="the main window to vanish")
    print(f"{trials} trials, all exit status 0, slowest exit {slowest:.2f} s")


if __name__ == "__main__":
    main_guarded(body)
