# shellcheck shell=bash disable=SC2154  # work, pids and fail come from the sourcing script
# A private desktop for the checks that drive the real program: an X server (Xvfb) on a free
# display with a window manager (openbox), and the waits around them. Sourced by bash scripts
# that define `fail MESSAGE`, a work folder `$work` and an array `pids` of processes they kill
# on exit.

# Waits up to 30 s for a command to succeed (a hang timeout, not a timing assertion).
wait_for() {
    for _ in $(seq 300); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Starts Xvfb (24 bit, of size $1 as WIDTHxHEIGHT, 1024x768 unless given) and openbox in it,
# and exports DISPLAY for what follows.
start_x_desktop() {
    local size=${1:-1024x768}
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for test -s "$work/display" || fail "Xvfb did not start"
    exec 3>&-
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM
    # On a busy machine openbox now and then fails to open a display that has just come up
    # and exits at once; it is then started again.
    local attempt wm
    for attempt in 1 2 3; do
        openbox >>"$work/openbox.log" 2>&1 &
        wm=$!
        pids+=("$wm")
        wait_for window_manager_settled "$wm" || fail "no window manager"
        wmctrl -m >/dev/null 2>&1 && return 0
    done
    fail "the window manager exited $attempt times: $(cat "$work/openbox.log")"
}

# Succeeds once the window manager with process id $1 manages the display or has exited.
window_manager_settled() {
    wmctrl -m || ! kill -0 "$1"
}

# Waits up to 30 s for the program with process id $1 to end after its main window was closed,
# and fails unless it ended with exit status 0.
expect_clean_exit() {
    local program=$1 status=0
    for _ in $(seq 300); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program" 2>/dev/null && fail "the program did not exit after its main window closed"
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
}
