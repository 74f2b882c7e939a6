"""The lesson's task on a real X server, twice: once by the pointer and the keys, once by the
keyboard alone.

A task file with a hidden sample (neon, B2 free, a fixed seed) is opened through the results
menu's "Aufgabe öffnen …" and the file dialog. The main window then shows "Probe X": its ion
source box and start button look different from neon's. The student runs the sample, enters
the mass numbers 20, 21 and 22 and the element in the window "Aufgabe", presses "Prüfen" (what
it says changes) and "Auflösen": the main window's ion source box and start button look again
exactly as at the start, when neon was chosen.

By pointer and keys: a right click on the apparatus opens the menu, the arrow keys choose the
entry, clicks press the buttons and put the caret into the fields. By the keyboard alone:
Shift+F10 opens the menu, Alt+F4 closes the task window while the sample runs, the menu's
"Vorhersage vor dem Lauf …" shows it again with the caret in the first field, Tab and Space
press its buttons. The pointer is never moved.

Environment: MS_LESSON_SHOTS names a folder that receives a screenshot after each step.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import MAIN, ROWS, Failure, Session, main_guarded, wait_until

TASK = r"^Aufgabe$"
OPEN = r"^Aufgabe öffnen$"

SOURCE_BOX = ROWS.place("Form1", "Edit10")
START = ROWS.place("Form1", "BitBtn4")
ION_NUMBER = ROWS.place("Form1", "Edit1")
B2_BAR = ROWS.place("Form1", "ScrollBar1")
ANSWERS = ROWS.place("Task", "Edit1")
ELEMENT = ROWS.place("Task", "Edit2")
CHECK = ROWS.place("Task", "Button2")
SOLVE = ROWS.place("Task", "Button3")
FEEDBACK = ROWS.place("Task", "Memo2")

TASK_FILE = """Massenspektrograph-Aufgabe 1
Probe: verborgen
Substanz: Neon
B2: frei
Startwert: 20261217
Fragen: Massenzahlen, Element
Text: Welches Element ist in der Ionenquelle?
"""


class Lesson:
    def __init__(self, session, name):
        self.s = session
        self.name = name
        self.step = 0

    def say(self, text):
        folder = os.environ.get("MS_LESSON_SHOTS")
        if folder and self.step:
            self.s.run(["import", "-window", "root",
                        os.path.join(folder, f"{self.name}{self.step:02d}.png")])
        self.step += 1
        print(f"{self.name} step {self.step}: {text}", flush=True)

    def look(self, caption, rect):
        return self.s.shot(self.s.window(caption), *rect)

    def active_is(self, caption):
        window = self.s.window(caption)
        return lambda: self.s.run(["xdotool", "getactivewindow"],
                                  check=False).stdout.strip() == str(int(window))


def open_task(lesson, path, by_pointer):
    s = lesson.s
    main = s.window(MAIN)
    if by_pointer:
        lesson.say("right click on the apparatus, Down x7 to 'Aufgabe öffnen …', Return")
        s.click_in(main, 300, 120, button=3)
        s.keys(*["Down"] * 7, "Return")
    else:
        # Opened by a key, the menu highlights its first entry.
        lesson.say("Shift+F10, Down x6 to 'Aufgabe öffnen …', Return")
        s.keys("shift+F10", *["Down"] * 6, "Return")
    dialog = s.window(OPEN)
    wait_until(lesson.active_is(OPEN), what="the file dialog to have the keyboard")
    lesson.say("type the task file's name, Return")
    s.keys("ctrl+a")
    s.type(path)
    s.keys("Return")
    s.gone(OPEN)
    s.window(TASK)
    del dialog


def run_sample(lesson, by_pointer):
    s = lesson.s
    ion_zero = lesson.look(MAIN, ION_NUMBER)
    bar = lesson.look(MAIN, B2_BAR)
    if by_pointer:
        lesson.say("click 'start (Probe X)'")
        s.click_in(s.window(MAIN), START[0] + START[2] // 2, START[1] + START[3] // 2)
    else:
        lesson.say("Return on 'start (Probe X)'")
        s.keys("Return")
    wait_until(lambda: lesson.look(MAIN, ION_NUMBER) != ion_zero
               and lesson.look(MAIN, B2_BAR) == bar, what="the run to end")
    s.check_alive()


def lesson_run(s, path, by_pointer):
    lesson = Lesson(s, "pointer" if by_pointer else "keyboard")
    main = s.start_program()
    wait_until(lesson.active_is(MAIN), what="the main window to have the keyboard")
    neon_source = lesson.look(MAIN, SOURCE_BOX)
    neon_start = lesson.look(MAIN, START)

    open_task(lesson, path, by_pointer)
    if lesson.look(MAIN, SOURCE_BOX) == neon_source or lesson.look(MAIN, START) == neon_start:
        raise Failure("the hidden sample still shows as neon")

    if by_pointer:
        s.activate(main)
        run_sample(lesson, True)
        task = s.window(TASK)
        s.activate(task)
        lesson.say("click into the fields, type 20 21 22 and Ne, click 'Prüfen'")
        s.click_in(task, ANSWERS[0] + 20, ANSWERS[1] + ANSWERS[3] // 2)
        s.type("20 21 22")
        s.click_in(task, ELEMENT[0] + 20, ELEMENT[1] + ELEMENT[3] // 2)
        s.type("Ne")
        before = lesson.look(TASK, FEEDBACK)
        s.click_in(task, CHECK[0] + CHECK[2] // 2, CHECK[1] + CHECK[3] // 2)
        wait_until(lambda: lesson.look(TASK, FEEDBACK) != before, what="'Prüfen' to answer")
        lesson.say("click 'Auflösen'")
        before = lesson.look(TASK, FEEDBACK)
        s.click_in(task, SOLVE[0] + SOLVE[2] // 2, SOLVE[1] + SOLVE[3] // 2)
    else:
        wait_until(lesson.active_is(TASK), what="the task window to have the keyboard")
        lesson.say("Alt+F4 closes the task window; the main window has the keyboard")
        s.keys("alt+F4")
        s.gone(TASK)
        wait_until(lesson.active_is(MAIN), what="the main window to have the keyboard")
        run_sample(lesson, False)
        lesson.say("Shift+F10, Down x5 to 'Vorhersage vor dem Lauf …', Return")
        s.keys("shift+F10", *["Down"] * 5, "Return")
        wait_until(lesson.active_is(TASK), what="the task window to have the keyboard")
        lesson.say("type 20 21 22, Tab, Ne, Return: 'Prüfen'")
        before = lesson.look(TASK, FEEDBACK)
        s.type("20 21 22")
        s.keys("Tab")
        s.type("Ne")
        s.keys("Return")
        wait_until(lambda: lesson.look(TASK, FEEDBACK) != before, what="'Prüfen' to answer")
        lesson.say("Tab x5 to 'Auflösen', Space")
        before = lesson.look(TASK, FEEDBACK)
        s.keys(*["Tab"] * 5, "space")
    wait_until(lambda: lesson.look(TASK, FEEDBACK) != before, what="'Auflösen' to answer")
    # Back in the main window, whose start button has the keyboard again.
    if by_pointer:
        lesson.say("activate the main window")
        s.activate(main)
    else:
        lesson.say("Alt+F4 closes the task window")
        s.keys("alt+F4")
        s.gone(TASK)
    wait_until(lesson.active_is(MAIN), what="the main window to have the keyboard")
    wait_until(lambda: lesson.look(MAIN, SOURCE_BOX) == neon_source
               and lesson.look(MAIN, START) == neon_start,
               what="the main window to show neon again as at the start")
    lesson.say("close the main window: the program ends")
    s.check_alive()
    s.close(MAIN)
    status = s.wait_exit()
    if status != 0:
        raise Failure(f"exit status {status}{s.program_output()}")


def body(binary):
    for by_pointer in (True, False):
        with Session(binary) as s:
            path = os.path.join(s.work, "Probe.msaufgabe")
            with open(path, "w", encoding="utf-8") as f:
                f.write(TASK_FILE)
            lesson_run(s, path, by_pointer)


if __name__ == "__main__":
    main_guarded(body)
