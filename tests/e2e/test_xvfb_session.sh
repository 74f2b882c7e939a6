#!/usr/bin/env bash
# Drives the real program in a real X server, as a person would: finds the main window by its
# caption, clicks "Info Filter", sees the filter window appear, closes the main window with its
# close button (through the window manager) and expects the program to exit with status 0.
set -euo pipefail

binary=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 30 s for a command to succeed (a hang timeout, not a timing assertion).
wait_for() {
    for _ in $(seq 300); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# A private X server on a free display.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for wmctrl -m || fail "no window manager"

"$binary" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")

main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Massenspektrograph +KALMIROX +H\.Dormik$' | head -n1) ||
    fail "main window not found"

# The client area's absolute position; "Info Filter" lies at (8, 424), 129 x 25 px.
geometry=$(xwininfo -id "$main")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
xdotool mousemove --sync $((x + 8 + 64)) $((y + 424 + 12)) click 1

timeout 30 xdotool search --sync --onlyvisible --name '^Info Filter$' >/dev/null ||
    fail "the filter window did not appear"

wmctrl -c 'Massenspektrograph' || fail "could not close the main window"

status=0
for _ in $(seq 300); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not exit after its main window closed"
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS"
