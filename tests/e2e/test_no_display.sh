#!/usr/bin/env bash
# Started without a display (DISPLAY unset, or naming no X server), the program says so in
# German and English on standard error and ends with status 1: no abort, no advice to
# reinstall.
set -uo pipefail
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0

check() {
    local what=$1 shown=$2
    shift 2
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 30 "$program" >"$out/stdout" 2>"$out/stderr"
    local status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL ($what): exit status $status, expected 1"
        fail=1
    fi
    for expected in "Es lässt sich keine Bildschirmanzeige öffnen ($shown)" \
        "No display can be opened"; do
        if ! grep -qF "$expected" "$out/stderr"; then
            echo "FAIL ($what): standard error lacks: $expected"
            fail=1
        fi
    done
    if grep -q "Reinstalling\|Aborted\|core dumped" "$out/stderr"; then
        echo "FAIL ($what): Qt's abort text on standard error"
        fail=1
    fi
    echo "--- $what: status $status, standard error:"
    cat "$out/stderr"
}

check "DISPLAY unset" "DISPLAY ist nicht gesetzt" -u DISPLAY
check "no X server at DISPLAY" "DISPLAY=:7919" DISPLAY=:7919
check "xcb asked for" "DISPLAY=:7919" DISPLAY=:7919 QT_QPA_PLATFORM=xcb

[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
