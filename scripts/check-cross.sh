#!/usr/bin/env bash
# The core and its tests on processors without the x87 format, and once on x86-64 with the
# software extended type: every core test must pass in each, with the same end states, pictures
# and replays as the native build.
#
#   scripts/check-cross.sh [wasm] [arm64] [soft] [soft-core] [ci]   (the first three without one)
#
#   wasm   Debian's emscripten, in build-wasm/, the tests run by node
#   arm64  g++-aarch64-linux-gnu, statically linked, in build-arm64/, run by qemu-aarch64
#   soft   the whole x86-64 suite (windows included) built with MS_SOFT_EXTENDED in build-soft/
#   soft-core  the core, the pictures and their tests only (no Qt) with MS_SOFT_EXTENDED in
#          build-soft-core/
#   ci     what CI runs (.ci/run, last), in build-ci-*/ at -O1: every core test with the
#          software type on x86-64, and the core tests of the arithmetic, the paths, their
#          pictures, the ion's flight and the number texts under qemu-aarch64 and under node
#          (see ci_tests)
#
# Installs what is missing. Idempotent: a second call rebuilds only what changed. Prints the
# time each part took and ends with PASS.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
parts=("$@")
((${#parts[@]})) || parts=(wasm arm64 soft)
jobs=$(nproc 2>/dev/null || echo 2)

# shellcheck source=lib/install-missing.sh
source "$root/scripts/lib/install-missing.sh"

# The core test programs CI builds for arm64 and WebAssembly: a cross build's time goes into
# compiling and linking, one program at a time under emulation, so CI takes the programs that
# show the arithmetic, the paths' end states, pictures and replays, and the number texts.
ci_tests=(softextended charconv numberformat pathintegrator filterpath pictures_filter
    pictures_paths ionflight)
ci_targets=()
for t in "${ci_tests[@]}"; do ci_targets+=(--target "core_test_$t"); done
ci_regex="^core\\.test_($(IFS='|'; echo "${ci_tests[*]}"))(\\.|$)"
# -O1 and no debugging information: the tests' own running time is a few seconds.
ci_flags=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-O1
    -DMS_CORE_ONLY=ON -DMS_WERROR=ON)

status=0
for part in "${parts[@]}"; do
    start=$(date +%s)
    case "$part" in
    wasm)
        # em++ runs its JavaScript optimizer under node and needs acorn from node-acorn.
        install_missing emscripten node-acorn nodejs libgtest-dev cmake make
        export NODE_PATH=/usr/share/nodejs
        emcmake cmake -S "$root" -B "$root/build-wasm" -DMS_CORE_ONLY=ON -DMS_WERROR=ON \
            -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$root/build-wasm" -j"$jobs"
        ctest --test-dir "$root/build-wasm" --output-on-failure -j"$jobs" || status=1
        ;;
    arm64)
        install_missing g++-aarch64-linux-gnu qemu-user libgtest-dev cmake make
        cmake -S "$root" -B "$root/build-arm64" -DMS_CORE_ONLY=ON -DMS_WERROR=ON \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" >/dev/null
        cmake --build "$root/build-arm64" -j"$jobs"
        ctest --test-dir "$root/build-arm64" --output-on-failure -j"$jobs" || status=1
        ;;
    soft)
        # What the README's test command needs is installed by scripts/setup.sh test.
        cmake -S "$root" -B "$root/build-soft" -DMS_WERROR=ON -DMS_SOFT_EXTENDED=ON -DMS_CORE_ONLY=OFF \
            -DMS_BUILD_TESTS=ON >/dev/null
        cmake --build "$root/build-soft" -j"$jobs"
        ctest --test-dir "$root/build-soft" --output-on-failure -j"$jobs" || status=1
        ;;
    soft-core)
        cmake -S "$root" -B "$root/build-soft-core" -DMS_WERROR=ON -DMS_SOFT_EXTENDED=ON \
            -DMS_CORE_ONLY=ON -DMS_BUILD_TESTS=ON >/dev/null
        cmake --build "$root/build-soft-core" -j"$jobs"
        ctest --test-dir "$root/build-soft-core" --output-on-failure -j"$jobs" || status=1
        ;;
    ci)
        install_missing emscripten node-acorn nodejs g++-aarch64-linux-gnu qemu-user \
            libgtest-dev cmake make
        export NODE_PATH=/usr/share/nodejs
        step=$(date +%s)
        cmake -S "$root" -B "$root/build-ci-soft" "${ci_flags[@]}" -DMS_SOFT_EXTENDED=ON \
            -DMS_BUILD_TESTS=ON >/dev/null
        cmake --build "$root/build-ci-soft" -j"$jobs"
        ctest --test-dir "$root/build-ci-soft" --output-on-failure -j"$jobs" -L core || status=1
        echo "check-cross ci, x86-64 with the software type: $(($(date +%s) - step)) s"
        step=$(date +%s)
        cmake -S "$root" -B "$root/build-ci-arm64" "${ci_flags[@]}" \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" >/dev/null
        cmake --build "$root/build-ci-arm64" -j"$jobs" "${ci_targets[@]}"
        ctest --test-dir "$root/build-ci-arm64" --output-on-failure -j"$jobs" -R "$ci_regex" ||
            status=1
        echo "check-cross ci, arm64 under qemu-aarch64: $(($(date +%s) - step)) s"
        step=$(date +%s)
        emcmake cmake -S "$root" -B "$root/build-ci-wasm" "${ci_flags[@]}" >/dev/null
        cmake --build "$root/build-ci-wasm" -j"$jobs" "${ci_targets[@]}"
        ctest --test-dir "$root/build-ci-wasm" --output-on-failure -j"$jobs" -R "$ci_regex" ||
            status=1
        echo "check-cross ci, WebAssembly under node: $(($(date +%s) - step)) s"
        ;;
    *)
        echo "usage: $0 [wasm] [arm64] [soft] [soft-core] [ci]" >&2
        exit 2
        ;;
    esac
    echo "check-cross $part: $(($(date +%s) - start)) s"
done

if ((status == 0)); then
    echo "check-cross ${parts[*]}: PASS"
else
    echo "check-cross ${parts[*]}: FAILED" >&2
fi
exit "$status"
