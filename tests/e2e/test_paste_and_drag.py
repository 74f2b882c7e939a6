"""Pastes of nothing and drags of text in the real program on a real X server.

With nothing selected anywhere on the desktop (an empty PRIMARY selection) a middle click into
every memo and every kind of single-line field of the five windows leaves the program running
and the text as it was; so does Ctrl+V with an empty clipboard. A drag that starts inside
selected memo text moves no text and leaves the program responsive: a window still appears
when its button is clicked.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (COLLECTION, FILTER, MAIN, ROWS, SOURCE, SPECTROGRAPH, Failure, Session,
                      main_guarded, wait_until)

# Text controls per window, as (name, left, top, width, height) in client coordinates.
TEXT_CONTROLS = {
    caption: [(name,) + ROWS.place(window, name) for name in names]
    for caption, window, names in [
        (MAIN, "Form1", ["Memo6", "Memo3", "Edit15", "Edit19"]),
        (FILTER, "Form2", ["Memo1", "Edit4"]),
        (SOURCE, "Form3", ["Memo1"]),
        (SPECTROGRAPH, "Form4", ["Memo1", "Memo2", "Memo3"]),
        (COLLECTION, "Form5", ["Memo1", "Edit1"]),
    ]
}


def unfocused_shot(s, caption, rect):
    """A control's pixels with its window inactive, so that no caret blinks in it. The window
    manager and the program take their time to move the focus and to repaint, the more so on
    a loaded machine: the pixels count once two shots a moment apart agree."""
    s.activate(s.window(COLLECTION if caption == MAIN else MAIN))
    s.raise_window(s.window(caption))
    _, left, top, width, height = rect

    def settled():
        first = s.shot(s.window(caption), left, top, width, height)
        time.sleep(0.2)
        return first if s.shot(s.window(caption), left, top, width, height) == first else None

    return wait_until(settled, timeout=10, what=f"a steady picture of {rect[0]} of {caption}")


def unchanged(s, caption, rect, before):
    """Whether the control shows what it showed before, given a few seconds to settle."""
    try:
        wait_until(lambda: unfocused_shot(s, caption, rect) == before, timeout=10)
        return True
    except Failure:
        return False


def probe(s):
    """The program still answers: the collection window reappears when its button is clicked."""
    if s.close(COLLECTION):
        s.gone(COLLECTION)
    s.show_by_button(COLLECTION)


def middle_clicks(s):
    # Window ids are looked up by caption each time: a window closed and shown again may
    # come back as a new X window.
    probe(s)
    for caption, controls in TEXT_CONTROLS.items():
        if not s.visible(caption):
            s.show_by_button(caption)
        for rect in controls:
            name, left, top, width, height = rect
            before = unfocused_shot(s, caption, rect)
            s.activate(s.window(caption))
            s.click_in(s.window(caption), left + width // 2, top + height // 2, button=2)
            s.keys("ctrl+v")
            s.check_alive()
            if not unchanged(s, caption, rect, before):
                raise Failure(f"a paste of nothing changed {name} of {caption}")
        probe(s)


def drag_in_memo(s):
    rect = TEXT_CONTROLS[SOURCE][0]
    s.show_by_button(SOURCE)
    before = unfocused_shot(s, SOURCE, rect)
    window = s.window(SOURCE)
    x, y = s.origin(window)
    s.activate(window)
    # Select a part of the first lines, then press inside the selection and drag it down.
    s.drag([(x + 20, y + 8), (x + 120, y + 20), (x + 240, y + 30)])
    s.drag([(x + 100, y + 14)] + [(x + 100 + 10 * i, y + 14 + 25 * i) for i in range(1, 12)])
    s.check_alive()
    probe(s)
    s.activate(s.window(SOURCE))
    s.click_in(s.window(SOURCE), 300, 370)
    if not unchanged(s, SOURCE, rect, before):
        raise Failure("a drag inside the selection moved text of the ion source memo")


def body(binary):
    with Session(binary) as s:
        s.start_program()
        middle_clicks(s)
        drag_in_memo(s)
        s.close(MAIN)
        status = s.wait_exit()
        if status != 0:
            raise Failure(f"exit status {status}{s.program_output()}")


if __name__ == "__main__":
    main_guarded(body)
