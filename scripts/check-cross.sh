#!/usr/bin/env bash
# The core and its tests on processors without the x87 format, and once on x86-64 with the
# software extended type: every core test must pass in each, with the same end states, pictures
# and replays as the native build.
#
#   scripts/check-cross.sh [wasm] [arm64] [soft] [soft-core]   (the first three without an argument)
#
#   wasm   Debian's emscripten, in build-wasm/, the tests run by node
#   arm64  g++-aarch64-linux-gnu, statically linked, in build-arm64/, run by qemu-aarch64
#   soft   the whole x86-64 suite (windows included) built with MS_SOFT_EXTENDED in build-soft/
#   soft-core  the core, the pictures and their tests only (no Qt) with MS_SOFT_EXTENDED in
#          build-soft-core/: what CI runs, a few minutes on two cores
#
# Installs what is missing. Idempotent: a second call rebuilds only what changed. Prints the
# time each part took and ends with PASS.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
parts=("$@")
((${#parts[@]})) || parts=(wasm arm64 soft)
jobs=$(nproc 2>/dev/null || echo 2)

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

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
    *)
        echo "usage: $0 [wasm] [arm64] [soft] [soft-core]" >&2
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
