#!/usr/bin/env bash
# Builds the whole tree with clang, AddressSanitizer and UndefinedBehaviorSanitizer (warnings
# as errors) in build-san/, and runs every test there, the real-X tests included. Any
# sanitizer report fails, also one from a program a test starts and whose exit it ignores.
#
#   scripts/check-sanitized.sh          build and test
#
# This tree is also the project's clang build. Idempotent: a second call rebuilds only what
# changed. Installs clang and its sanitizer run-time when they are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-san"
supp="$root/tests/sanitizers"
start=$(date +%s)

packages=(clang-14 libclang-rt-14-dev llvm-14)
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

jobs=$(nproc 2>/dev/null || echo 2)
CXX=clang++-14 cmake -S "$root" -B "$build" -DMS_SANITIZE=ON -DMS_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs"
built=$(date +%s)

# Every report goes to a file of its own under logs/ (and ends the program that made it with
# a non-zero status), so that a report is seen even where a test ignores a program's exit.
logs="$build/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_init_order=1:log_path=$logs/asan"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp:log_path=$logs/ubsan"
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14

status=0
ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=$?
finished=$(date +%s)

shopt -s nullglob
reports=("$logs"/*)
shopt -u nullglob
for r in "${reports[@]}"; do
    echo "=== sanitizer report $(basename "$r")"
    cat "$r"
done
((${#reports[@]} == 0)) || status=1

echo
echo "Sanitized clang build: build $((built - start)) s, tests $((finished - built)) s"
if ((status == 0)); then
    echo "Sanitized clang build: all tests passed, no sanitizer report."
else
    echo "Sanitized clang build: FAILED (ctest status $status, ${#reports[@]} sanitizer report(s) in $logs)." >&2
fi
exit "$status"
