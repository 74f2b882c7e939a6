#!/usr/bin/env bash
# Serves a private desktop (scripts/lib/xdesktop.sh) to a program in another language: starts
# Xvfb of the size $2 (WIDTHxHEIGHT, 1024x768 unless given) with openbox, writing its logs to the
# folder $1, prints the display (":N") on a line of its own, and keeps the desktop until its
# standard input closes; then stops it. On a failure it writes the reason to the error output
# and exits with status 1 before printing a display.
set -euo pipefail

work=$1
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# shellcheck source=SCRIPTDIR/xdesktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdesktop.sh"
start_x_desktop "${2:-1024x768}"
echo "$DISPLAY"
# Until the user of the desktop closes our standard input.
cat >/dev/null
