#!/usr/bin/env bash
# Sets up a Debian 12 machine (the only system tested) for Massenspektrograph and builds it.
#
#   scripts/setup.sh run    install what the program needs, build it, start it
#   scripts/setup.sh test   install what the tests need too, build with warnings as errors,
#                           run all tests
#   scripts/setup.sh build  install what the tests need, build everything (no warnings as
#                           errors), run nothing
#   scripts/setup.sh package
#                           install what the Debian package needs, build it in build-package/
#                           (massenspektrograph_<version>_<arch>.deb) for `apt install`
#   scripts/setup.sh web    install what the browser version needs (emscripten, node, npm
#                           packages from web/package-lock.json), build its folder
#                           build-web/site (and build-web/massenspektrograph-web.zip), serve it
#                           on 127.0.0.1 and print the address; Ctrl+C ends the server
#
# Only `test` treats warnings as errors: a newer compiler's new warning must not stop a build
# that is meant to start the program. Benchmarks are built only when asked for (see
# scripts/bench.sh). Idempotent: packages already present are not installed again, and a second
# call rebuilds only what changed. Switching between `run` and `test` rebuilds once, since the
# compiler options differ.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
mode=${1:-build}

case "$mode" in
run | test | build | package) ;;
web)
    # The browser version needs no Qt: its own script installs and builds, then a small static
    # server of our own (web/serve.js) serves the folder on the loopback address only.
    "$root/scripts/check-web.sh" build
    (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
    echo
    echo "Die Browser-Ausgabe liegt in / The browser version is in: $root/build-web/site"
    echo "Adresse im Browser öffnen / open the address in a browser (Strg+C beendet / Ctrl+C ends):"
    exec node "$root/web/serve.js" "$root/build-web/site" "${MS_WEB_PORT:-8080}"
    ;;
*)
    echo "usage: $0 [run|test|build|package|web]" >&2
    exit 2
    ;;
esac

# What building and running the program needs (libxcb lets a window blocked by a message box
# still be closed by the window manager; fontconfig's headers let the font configuration load
# while Qt starts; Qt's translations give its file dialog German texts).
run_packages=(qt6-base-dev cmake make g++ libjpeg-dev fonts-liberation pkg-config libxcb1-dev
              libfontconfig-dev qt6-translations-l10n)
# What the tests and the CI checks need besides: GoogleTest, locales, a real X server with a
# window manager and its tools, clang with its sanitizer runtime (the sanitizer tree and the
# fuzzers), and the validators and Debian tools of scripts/check-package.sh.
test_packages=(libgtest-dev locales xvfb xauth xdotool openbox wmctrl imagemagick x11-utils
               python3 clang desktop-file-utils appstream dpkg-dev file lintian)

die() {
    echo >&2
    echo "FEHLER: $1" >&2
    echo "ERROR:  $2" >&2
    exit 1
}

sudo=()
apt_updated=0
unreachable=0
# Installs those of the given Debian packages that are missing, saying which.
install_missing() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installiere / Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null ||
            die "Zum Installieren von ${missing[*]} braucht es root-Rechte, und sudo fehlt. Bitte als root ausführen oder die Pakete installieren lassen." \
                "Installing ${missing[*]} needs root, and sudo is missing. Run as root or have the packages installed."
        sudo=(sudo)
        "${sudo[@]}" -v ||
            die "sudo wurde verweigert; ${missing[*]} konnten nicht installiert werden." \
                "sudo was refused; could not install ${missing[*]}."
    fi
    if [ "$apt_updated" -eq 0 ]; then
        # apt-get update succeeds even when no source answers; its warnings tell.
        local log
        log=$("${sudo[@]}" apt-get update -qq 2>&1) || unreachable=1
        [ -z "$log" ] || echo "$log" >&2
        if grep -q "Failed to fetch\|Temporary failure\|Could not resolve" <<<"$log"; then
            unreachable=1
        fi
        apt_updated=1
    fi
    if ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; then
        if [ "$unreachable" -eq 1 ]; then
            die "Die Paketquellen sind nicht erreichbar (keine Netzverbindung?). Fehlende Pakete: ${missing[*]}" \
                "The package sources cannot be reached (no network?). Missing packages: ${missing[*]}"
        fi
        die "apt-get konnte ${missing[*]} nicht installieren (siehe oben)." \
            "apt-get could not install ${missing[*]} (see above)."
    fi
}

install_missing "${run_packages[@]}"
if [ "$mode" = package ]; then
    # dpkg-shlibdeps computes the package's dependencies; cpack finds the binaries with file.
    install_missing dpkg-dev file
elif [ "$mode" != run ]; then
    install_missing "${test_packages[@]}"
    # The sanitizer runtime that belongs to the default clang (clang-14 on Debian 12).
    clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
    if [ -n "$clang_major" ]; then
        install_missing "libclang-rt-$clang_major-dev"
    fi

    # The tests run the program under a German and an American locale.
    for locale in de_DE en_US; do
        if ! locale -a 2>/dev/null | grep -qi "^${locale}\.utf-\?8$"; then
            [ "$(id -u)" -eq 0 ] || sudo=(sudo)
            "${sudo[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8" || true
        fi
    done
fi

jobs=$(nproc 2>/dev/null || echo 2)
case "$mode" in
run)
    cmake -S "$root" -B "$build" -DMS_WERROR=OFF -DMS_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j"$jobs" --target massenspektrograph
    exec "$build/massenspektrograph"
    ;;
test)
    cmake -S "$root" -B "$build" -DMS_WERROR=ON -DMS_BUILD_TESTS=ON >/dev/null
    cmake --build "$build" -j"$jobs"
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
    ;;
build)
    cmake -S "$root" -B "$build" -DMS_WERROR=OFF -DMS_BUILD_TESTS=ON >/dev/null
    cmake --build "$build" -j"$jobs"
    ;;
package)
    # Optimised (-O2; cpack strips the binary), only what the package holds: no tests,
    # benchmarks or developer tools. Hardened as Debian builds its packages (dpkg-buildflags:
    # fortified functions, stack protector, read-only relocations bound at start).
    package_build="$root/build-package"
    cxxflags=$(cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
    cxxflags+=" $(cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
    ldflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
    cmake -S "$root" -B "$package_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMS_WERROR=OFF \
        -DMS_BUILD_TESTS=OFF -DMS_BUILD_BENCH=OFF -DMS_BUILD_TOOLS=OFF \
        -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
    cmake --build "$package_build" -j"$jobs"
    rm -f "$package_build"/massenspektrograph_*.deb
    (cd "$package_build" && cpack -G DEB >cpack.log) || {
        cat "$package_build/cpack.log" >&2
        die "cpack konnte das Paket nicht bauen (siehe oben)." "cpack could not build the package (see above)."
    }
    deb=$(ls "$package_build"/massenspektrograph_*.deb)
    echo
    echo "Paket / Package: $deb"
    echo "Installieren / Install:  sudo apt install $deb"
    ;;
esac
