#!/usr/bin/env bash
# Builds and runs every benchmark (bench/bench_*.cpp) headless. Benchmarks are never part of
# the test run; each prints its own figures as ratios measured in one run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" build
export QT_QPA_PLATFORM=offscreen
for bench in "$root"/build/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench"
done
