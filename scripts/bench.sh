#!/usr/bin/env bash
# Builds and runs every benchmark (bench/bench_*.cpp) headless. Benchmarks are built only on
# request (MS_BUILD_BENCH) and are never part of the test run; each prints its own figures
# as ratios measured in one run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" build
cmake -S "$root" -B "$root/build" -DMS_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build" -j"$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM=offscreen
for bench in "$root"/build/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench"
done
