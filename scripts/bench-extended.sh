#!/usr/bin/env bash
# The integrators' extended arithmetic, timed side by side in one run: the pure mercury-204 half
# circle at 1 mT with the x87 type and the software type on x86-64 (build/bench/bench_extended),
# and with the software type in WebAssembly under node (build-wasm/bench/bench_extended.js)
# against the native x87 figure. Each program measures processor time per step (the median of
# its 11 rounds); the native and node programs run alternately, three times each, and the
# ratio is formed from the medians of those runs.
#
#   scripts/bench-extended.sh     builds both if needed (build/ and build-wasm/ with
#                                 MS_BUILD_BENCH), prints the figures
#
# A benchmark, run by hand: never part of the tests or of CI.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export NODE_PATH=/usr/share/nodejs

cmake -S "$root" -B "$root/build" -DMS_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build" -j"$jobs" --target bench_extended
emcmake cmake -S "$root" -B "$root/build-wasm" -DMS_CORE_ONLY=ON -DMS_WERROR=ON \
    -DCMAKE_BUILD_TYPE=Release -DMS_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build-wasm" -j"$jobs" --target bench_extended

# figure LABEL OUTPUT: the "ns per step" figure of the line starting with LABEL.
figure() {
    sed -n "s/^$1 *\([0-9.]*\) ns per step.*/\1/p" <<<"$2"
}

# Other programs on a shared machine slow every figure; the load before and after says how
# much (the ratios, formed from processor time within one run, suffer least).
echo "load before: $(uptime)"
hard=() soft=() node=()
for round in 1 2 3; do
    # No random comparison here (0 million operations): only the half circle is timed.
    out=$("$root/build/bench/bench_extended" 0)
    [ "$round" -gt 1 ] || echo "$out" | head -n1
    hard+=("$(figure "x87 type:" "$out")")
    soft+=("$(figure "software type:" "$out")")
    out=$(node "$root/build-wasm/bench/bench_extended.js" 0)
    node+=("$(figure "software type:" "$out")")
done

median() {
    printf '%s\n' "$@" | sort -g | sed -n 2p
}
h=$(median "${hard[@]}") s=$(median "${soft[@]}") n=$(median "${node[@]}")
echo "x87 type, native:            $h ns per step"
echo "software type, native:       $s ns per step ($(awk "BEGIN { printf \"%.2f\", $s / $h }")× the x87, goal at most 3)"
echo "software type, under node:   $n ns per step ($(awk "BEGIN { printf \"%.2f\", $n / $h }")× the native x87, goal at most 5)"
echo "load after:  $(uptime)"
