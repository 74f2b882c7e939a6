#!/usr/bin/env bash
# Sets up a Debian 12 / Ubuntu 24.04 machine for Massenspektrograph and builds it.
#
#   scripts/setup.sh run    install what is missing, build, start the program
#   scripts/setup.sh test   install what is missing, build (warnings as errors), run all tests
#   scripts/setup.sh build  install what is missing and build only
#
# Idempotent: packages already present are not installed again, and a second call rebuilds
# only what changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
mode=${1:-build}

packages=(qt6-base-dev cmake make g++ libjpeg-dev libgtest-dev fonts-liberation locales
          xvfb xauth xdotool openbox wmctrl imagemagick x11-utils)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# The tests run the program under a German and an American locale.
for locale in de_DE en_US; do
    if ! locale -a 2>/dev/null | grep -qi "^${locale}\.utf-\?8$"; then
        sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8" || true
    fi
done

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build" -DMS_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

case "$mode" in
run)
    exec "$build/massenspektrograph"
    ;;
test)
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
    ;;
build) ;;
*)
    echo "usage: $0 [run|test|build]" >&2
    exit 2
    ;;
esac
