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

# shellcheck source=SCRIPTDIR/../../scripts/lib/xdesktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xdesktop.sh"
start_x_desktop

"$binary" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")

main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Massenspektrograph +KALMIROX +H\.Dormik$' | head -n1) ||
    fail "main window not found"

# The client area's absolute position, and the place of "Info Filter" (BitBtn6) in it as the
# build wrote it beside the program.
geometry=$(xwininfo -id "$main")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
read -r left top width height < <(python3 -c '
import json, sys
rows = json.load(open(sys.argv[1]))["windows"][0]["controls"]
print(*next(r["place"] for r in rows if r["name"] == "BitBtn6"))' "${MS_WINDOW_ROWS:-$(dirname "$binary")/windowrows.json}") ||
    fail "the windows' rows are missing"
xdotool mousemove --sync $((x + left + width / 2)) $((y + top + height / 2)) click 1

timeout 30 xdotool search --sync --onlyvisible --name '^Info Filter$' >/dev/null ||
    fail "the filter window did not appear"

wmctrl -c 'Massenspektrograph' || fail "could not close the main window"

expect_clean_exit "$program"
echo "PASS"
