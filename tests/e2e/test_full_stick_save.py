"""Saving the picture over an earlier one on a full USB stick, as a student meets it.

The program runs as an unprivileged user (the user nobody with a home folder of its own when
the test runs as root) on a real X server. Its "stick" is a 64 KB file system filled to the
last byte around an earlier picture (mounted when the test may mount one), or else a folder
under a file-size limit of 1,000 bytes. Through the context menu, "Bild speichern …", the
save dialog and its question "Ja" to replacing the earlier picture, the program must show
its message box and keep running; the earlier picture stays byte for byte as it was and no
temporary file is left. The box is kept as a screenshot (full-stick-message.png in the
folder the test runs in) for a person to look at.
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import MAIN, Failure, Session, main_guarded, wait_until

SAVE = r"^Bild speichern$"
NOBODY = 65534


def earlier_picture(work):
    """A small valid PNG of 3,011 bytes or so, drawn by ImageMagick."""
    path = os.path.join(work, "earlier.png")
    subprocess.run(["convert", "-size", "40x30", "plasma:red-blue", path], check=True,
                   capture_output=True)
    with open(path, "rb") as f:
        return f.read()


def make_stick(s):
    """The stick folder with the earlier picture; returns (folder, how it is full, cleanup)."""
    stick = os.path.join(s.work, "stick")
    os.mkdir(stick)
    os.chmod(s.work, 0o755)
    mounted = False
    if os.geteuid() == 0:
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0777", "tmpfs",
                                  stick], capture_output=True).returncode == 0
    os.chmod(stick, 0o777)

    def cleanup():
        if mounted:
            subprocess.run(["umount", stick], capture_output=True)

    return stick, ("a full 64 KB file system" if mounted else "a file-size limit"), cleanup


def fill(stick):
    """Fills the stick's file system to its last byte."""
    with open(os.path.join(stick, "voll.bin"), "wb", buffering=0) as f:
        for size in (4096, 1):
            try:
                while True:
                    f.write(b"\0" * size)
            except OSError:
                pass


def start_as_student(s, full_by_limit):
    """Starts the program as an unprivileged user; returns the main window."""
    home = os.path.join(s.work, "home")
    os.mkdir(home)
    env = dict(s.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=home)
    command = [s.binary]
    if full_by_limit:
        command = ["prlimit", "--fsize=1000", "--"] + command
    if os.geteuid() == 0:
        os.chown(home, NOBODY, NOBODY)
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] + command
    s.log = open(os.path.join(s.work, "program.log"), "w+")
    s.program = subprocess.Popen(command, env=env, stdout=s.log, stderr=subprocess.STDOUT)
    return s.window(MAIN)


def save_windows(s):
    """The visible windows captioned "Bild speichern", by id."""
    done = s.run(["xdotool", "search", "--onlyvisible", "--name", SAVE], check=False)
    return done.stdout.split()


def body(binary):
    with Session(binary) as s:
        stick, fullness, cleanup = make_stick(s)
        try:
            run(s, stick, fullness)
        finally:
            cleanup()


def run(s, stick, fullness):
    target = os.path.join(stick, "vorhanden.png")
    earlier = earlier_picture(s.work)
    with open(target, "wb") as f:
        f.write(earlier)
    if os.geteuid() == 0:
        os.chown(target, NOBODY, NOBODY)
    by_limit = fullness == "a file-size limit"
    if not by_limit:
        fill(stick)

    main = start_as_student(s, by_limit)
    s.activate(main)
    # The context menu of the apparatus picture, "Bild speichern …" its second entry.
    s.click_in(main, 300, 120, button=3)
    s.keys("Down", "Down", "Return")
    dialog = wait_until(lambda: save_windows(s), what="the save dialog")[0]
    s.activate(dialog)
    s.keys("ctrl+a")
    s.type(target)
    s.keys("Return")
    # The question whether to replace the earlier picture: a second "Bild speichern" window.
    question = wait_until(lambda: [w for w in save_windows(s) if w != dialog],
                          what="the question about replacing")[0]
    s.activate(question)
    s.keys("alt+j")
    # The dialog and the question close; the program's message box remains.
    message = wait_until(lambda: (lambda ws: ws[0] if len(ws) == 1 and ws[0] not in (dialog,
                                                                                     question)
                                  else None)(save_windows(s)),
                         what="the message box")
    s.check_alive()
    x, y, width, height = s.geometry(message)
    shot = os.path.abspath("full-stick-message.png")
    s.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", shot])
    print(f"the message box ({fullness}) is in {shot}")

    with open(target, "rb") as f:
        if f.read() != earlier:
            raise Failure("the earlier picture was changed")
    left = sorted(set(os.listdir(stick)) - {"vorhanden.png", "voll.bin"})
    if left:
        raise Failure(f"left behind on the stick: {left}")

    # The box closes with Enter, and the program goes on and ends normally.
    s.activate(message, sync=False)
    s.keys("Return")
    wait_until(lambda: not save_windows(s), what="the message box to close")
    s.check_alive()
    s.close(MAIN)
    status = s.wait_exit()
    if status != 0:
        raise Failure(f"the program ended with status {status}{s.program_output()}")


if __name__ == "__main__":
    if not shutil.which("prlimit") or not shutil.which("setpriv"):
        print("FAIL: prlimit and setpriv (util-linux) are needed", file=sys.stderr)
        sys.exit(1)
    main_guarded(body)
