#!/bin/bash
# What a blind student hears: Debian's screen reader Orca reads the real program through
# AT-SPI on a private X server, and speech-dispatcher writes every line Orca speaks into a
# file instead of a loudspeaker. The keyboard (xdotool) tabs to the plate, measures the neon
# line at the cursor and runs neon; the accessible tree is checked over AT-SPI
# (atspi_tree.py); the results menu opens the window "Massenspektrum", whose table the arrows
# walk. The check looks for the measured mass, the run's end and the table's cells with their
# column headers in what was spoken.
#
# Run by hand, as root or with the packages present (not part of the test run: Orca, its
# speech server and the accessibility bus take a few seconds each to come up, about a minute
# in all):
#   apt-get install --no-install-recommends orca speech-dispatcher dbus-x11 at-spi2-core \
#       python3-pyatspi gir1.2-atspi-2.0
#   tests/e2e/orca_speaks.sh build/massenspektrograph [FOLDER]
# FOLDER keeps Orca's debug log (orca.log) and the spoken lines (spoken.txt); without it a
# temporary folder is removed at the end. Ends with PASS, or FAIL and the spoken lines.

set -u
program=$(realpath "${1:?usage: $0 PROGRAM [FOLDER]}")
here=$(cd "$(dirname "$0")" && pwd)
keep=${2:-}
if [ -n "$keep" ]; then
    mkdir -p "$keep"
    work=$(realpath "$keep")
else
    work=$(mktemp -d)
fi
pids=()

fail() {
    [ -n "${MS_ORCA_PAUSE:-}" ] && sleep "$MS_ORCA_PAUSE"
    echo "FAIL: $*" >&2
    echo "--- spoken:" >&2
    cat "$work/spoken.txt" >&2 2>/dev/null
    exit 1
}

cleanup() {
    local p
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        p=${pids[i]}
        kill "$p" 2>/dev/null
    done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    [ -z "$keep" ] && rm -rf "$work"
}
trap cleanup EXIT

for tool in orca speech-dispatcher dbus-launch Xvfb openbox xdotool wmctrl; do
    command -v "$tool" >/dev/null || fail "$tool is missing (see the packages above)"
done

# shellcheck source=../../scripts/lib/xdesktop.sh
source "$here/../../scripts/lib/xdesktop.sh"

# Everything the screen reader and its speech server keep lives in the work folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
: >"$work/spoken.txt"

# speech-dispatcher with one output module, which appends each spoken text as a line, and
# the ALSA null device as its sound card.
spd="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$spd/modules" "$work/speechd-log"
cat >"$spd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speechd-log"
DefaultModule logger
AddModule "logger" "sd_generic" "logger.conf"
DefaultLanguage "de"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$spd/modules/logger.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $work/spoken.txt"
GenericLanguage "de" "de" "utf-8"
AddVoice "de" "MALE1" "de"
DefaultVoice "de"
CONF

start_x_desktop
eval "$(dbus-launch --sh-syntax)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

speech-dispatcher --run-single --config-dir "$spd" --timeout 0 >"$work/speechd.out" 2>&1 &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start: $(cat "$work/speechd.out")"

orca --replace --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
# Orca greets the user once it is ready ("Bildschirmleser an.").
wait_for grep -q . "$work/spoken.txt" || fail "Orca said nothing at start: $(tail -5 "$work/orca.out")"

"$program" >"$work/program.out" 2>&1 &
pids+=($!)
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Massenspektrograph ' | head -n1)
[ -n "$main" ] || fail "the main window did not appear"

# Waits until a line spoken after the first $2 lines (default: any) matches the extended
# regular expression $1: up to 30 s, or $3 seconds (a run on a busy machine takes longer).
heard() {
    local after=${2:-0}
    for _ in $(seq "$((${3:-30} * 10))"); do
        tail -n +"$((after + 1))" "$work/spoken.txt" | grep -qE "$1" && return 0
        sleep 0.1
    done
    return 1
}
spoken_lines() { wc -l <"$work/spoken.txt"; }

# Presses Tab (or the key $2) until Orca names the control matching $1, at most 40 times.
tab_to() {
    local mark
    for _ in $(seq 40); do
        mark=$(spoken_lines)
        xdotool key "${2:-Tab}"
        heard "$1" "$mark" 5 && return 0
    done
    return 1
}

# Back from the first control, "start (Ne)", to the plate, the window's last tab stop.
heard "^start \(Ne\)" || fail "Orca did not name the start button"
tab_to "^Photoplatte.*Schieber" shift+Tab || fail "tabbing never reached the plate"
mark=$(spoken_lines)
xdotool key Right
heard "^Benachrichtigung 12,75 cm" "$mark" || fail "the cursor's distance was not spoken with comma and unit"
mark=$(spoken_lines)
xdotool key Down
heard "^Benachrichtigung 13 cm" "$mark" || fail "Down did not move the cursor"
mark=$(spoken_lines)
xdotool key ctrl+Right
heard "^Benachrichtigung Keine Linie auf der Photoplatte" "$mark" || fail "the empty plate's lines were not spoken"

# Column 282 (83 cm) on the neon-20 line at 40 mT: End, 21 × Page Up, 7 × Left.
xdotool key End
for _ in $(seq 21); do xdotool key Prior; done
for _ in $(seq 7); do xdotool key Left; done
heard "^Benachrichtigung 83 cm" || fail "the cursor did not reach 83 cm"
mark=$(spoken_lines)
xdotool key Return
heard "^Benachrichtigung gemessene Masse 20,0 u" "$mark" 120 || fail "the measured mass was not spoken"

# On to the start button (Tab wraps to the window's first control) and a neon run by Space.
tab_to '^start \(Ne\)' Tab || fail "tabbing never reached the start button"
mark=$(spoken_lines)
xdotool key space
heard "^Benachrichtigung Lauf beendet: 200 Ionen geflogen" "$mark" 120 ||
    fail "the end of the run was not spoken"

# The accessible tree without noise: no nameless scroll bar, no memo with parts of its own.
# Debian's own Python, which has the AT-SPI bindings (python3-pyatspi).
/usr/bin/python3 "$here/atspi_tree.py" --dump >"$work/tree.txt" 2>&1 || fail "the accessible tree: $(grep -v '|' "$work/tree.txt")"

# The spectrum window's table, cell by cell: the results menu (Shift+F10 on the start
# button, its first entry highlighted) opens the window, Tab reaches the table and its first
# cell, the arrows walk on.
mark=$(spoken_lines)
xdotool key shift+F10
heard "Massenspektrum anzeigen" "$mark" || fail "the results menu was not spoken"
mark=$(spoken_lines)
xdotool key Return
heard "^Massenspektrum" "$mark" || fail "the window Massenspektrum was not spoken"
tab_to "1\.Linie" Tab || fail "tabbing never reached the table's first cell"
mark=$(spoken_lines)
xdotool key Right
heard "(^| )20([ .]|$)" "$mark" || fail "Right did not say the mass number 20"
mark=$(spoken_lines)
xdotool key Down
heard "(^| )21([ .]|$)" "$mark" || fail "Down did not say the mass number 21"
mark=$(spoken_lines)
xdotool key End
heard "^gemessen.*(nicht gemessen|20,0 u)" "$mark" || fail "End did not say the column and the measured mass"

# The memos of the four information windows, opened by their buttons, over AT-SPI.
/usr/bin/python3 "$here/atspi_tree.py" --dump --press "Info Filter" --press "Info Ionenquelle" \
    --press "Info Spektrograph" --press "KALMIROX" >"$work/tree-all.txt" 2>&1 ||
    fail "the accessible tree with every window: $(grep -v '|' "$work/tree-all.txt")"

echo "--- spoken:"
cat "$work/spoken.txt"
echo PASS
