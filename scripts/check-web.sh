#!/usr/bin/env bash
# The browser front end: builds the folder of static files (build-web/site, and
# build-web/massenspektrograph-web.zip) with Debian's emscripten, and runs its tests: the
# WebAssembly module under node and the page in headless Debian chromium (web/tests), whose
# seeded runs are compared with the desktop program's (make_web_reference from build/).
#
#   scripts/check-web.sh          install what is missing, build, test; ends with PASS
#   scripts/check-web.sh build    install what is missing and build the folder only
#
# Idempotent: a second call rebuilds only what changed. Prints the time each step took.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-test}
jobs=$(nproc 2>/dev/null || echo 2)
web_build="$root/build-web"

# shellcheck source=lib/install-missing.sh
source "$root/scripts/lib/install-missing.sh"

step() {
    echo "check-web $1: $(($(date +%s) - $2)) s"
}

start=$(date +%s)
# em++ runs its JavaScript optimizer under node and needs acorn from node-acorn; the folder
# carries Liberation Sans from fonts-liberation; the tests drive Debian's chromium and read the
# printed protocol's PDF with poppler-utils (pdfinfo, pdftotext).
packages=(emscripten node-acorn nodejs fonts-liberation cmake make zip)
[ "$mode" = build ] || packages+=(chromium poppler-utils)
command -v npm >/dev/null || packages+=(npm)
install_missing "${packages[@]}"
step install "$start"

start=$(date +%s)
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root/web" -B "$web_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$web_build" -j"$jobs"
# One .zip of the folder for a teacher to copy.
rm -f "$web_build/massenspektrograph-web.zip"
(cd "$web_build" && mv site massenspektrograph && zip -qr massenspektrograph-web.zip massenspektrograph &&
    mv massenspektrograph site)
echo "Ordner / folder: $web_build/site ($(du -sb "$web_build/site" | cut -f1) bytes)"
echo "Zip: $web_build/massenspektrograph-web.zip ($(stat -c %s "$web_build/massenspektrograph-web.zip") bytes)"
step build "$start"
[ "$mode" = build ] && exit 0

start=$(date +%s)
# The desktop side of the comparisons; build/ is the README's test build.
if [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -DMS_WERROR=ON -DMS_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$root/build" -j"$jobs" --target make_web_reference
(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
step prepare "$start"

start=$(date +%s)
status=0
(cd "$root/web" && QT_QPA_PLATFORM=offscreen node --test tests/) || status=1
step tests "$start"

if ((status == 0)); then
    echo "check-web: PASS"
else
    echo "check-web: FAILED" >&2
fi
exit "$status"
