#!/usr/bin/env bash
# Builds the Debian package (only what it holds), has lintian check it, installs an older
# release first and the package over it with apt (the newer one must replace the older), starts
# the installed program the way the desktop's menu does (the Exec line of its menu entry) in a
# private X server with a window manager, sees its main window, closes it and expects exit
# status 0, then removes the package and checks that none of its files is left. Run as root
# (CI) or with sudo; a second run does the same again.
#
# The package is built in build-package/ by `scripts/setup.sh package`.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package=massenspektrograph
id=io.github.massenspektrograph.Massenspektrograph

started=$(date +%s)
step_start=$started
step() {
    local now
    now=$(date +%s)
    echo "== [$((now - step_start)) s] $*"
    step_start=$now
}
fail() {
    echo "FEHLER / FAIL: $*" >&2
    exit 1
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
        fail "Installieren braucht root oder sudo. / Installing needs root or sudo."
    sudo=(sudo)
fi
for tool in cmake cpack dpkg-shlibdeps desktop-file-validate lintian Xvfb openbox xdotool wmctrl xprop; do
    command -v "$tool" >/dev/null ||
        fail "$tool fehlt, bitte zuerst scripts/setup.sh test. / $tool is missing, run scripts/setup.sh test first."
done

work=$(mktemp -d)
pids=()
installed_by_us=0
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    if [ "$installed_by_us" -eq 1 ]; then
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=SCRIPTDIR/lib/xdesktop.sh
source "$root/scripts/lib/xdesktop.sh"

is_installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; }

# 1. The package, built as a teacher builds it (scripts/setup.sh package).
"$root/scripts/setup.sh" package >"$work/package.log" 2>&1 || {
    cat "$work/package.log" >&2
    fail "scripts/setup.sh package"
}
deb=$(ls "$root"/build-package/"$package"_*.deb)
version=$(dpkg-deb -f "$deb" Version)
step "built $(basename "$deb")"

# The package build knows no target but the program's, its icons and documents: no tests,
# benchmarks, picture generator or screenshot tools.
targets=$(cmake --build "$root/build-package" --target help)
for unwanted in picgen make_screenshot make_window_screenshot make_spectrumshots bench_ test_ \
    replay_; do
    ! grep -q "$unwanted" <<<"$targets" || fail "the package build makes $unwanted"
done

# lintian: no error and no warning. The information tags left are named, with their reasons,
# in README.md.
lintian --info --fail-on error,warning "$deb" || fail "lintian finds errors or warnings in $deb"
step "lintian: no error, no warning"

# 2. Its control data: computed library dependencies plus the font, section science.
dpkg-deb -f "$deb" Package Version Architecture Section Depends Recommends Maintainer
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo fonts-liberation libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "section is not science"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
    fail "Recommends is not qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$'

# 3. An older release, installed first: this package with a lower version, a stand-in for
# the program and a file this release no longer has.
old_version=0.9.0-1
dpkg --compare-versions "$old_version" lt "$version" || fail "$version is not newer than $old_version"
old_tree=$work/old
dpkg-deb -R "$deb" "$old_tree"
sed -i "s/^Version: .*/Version: $old_version/" "$old_tree/DEBIAN/control"
printf '#!/bin/sh\nexit 3\n' >"$old_tree/usr/bin/massenspektrograph"
obsolete=/usr/share/doc/$package/veraltet.txt
echo "Nur in der älteren Ausgabe. / Only in the older release." >"$old_tree$obsolete"
(cd "$old_tree" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
old_deb=$work/${package}_${old_version}_$(dpkg-deb -f "$deb" Architecture).deb
dpkg-deb --root-owner-group -b "$old_tree" "$old_deb" >/dev/null

apt_install() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "$1" >"$work/apt-install.log" 2>&1 || {
        cat "$work/apt-install.log" >&2
        fail "apt-get install $1"
    }
}
installed_version() { dpkg-query -W -f='${Version}' "$package"; }

# Installed as a teacher would, after removing what an earlier run may have left.
if is_installed; then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null
fi
installed_by_us=1
apt_install "$old_deb"
[ "$(installed_version)" = "$old_version" ] || fail "the older release $old_version is not installed"
[ -f "$obsolete" ] || fail "the older release did not install $obsolete"
step "older release $old_version installed"

# 4. This package over it, as the README says: it replaces the program and leaves nothing of
# the older release.
apt_install "$deb"
is_installed || fail "the package is not installed after apt-get install"
[ "$(installed_version)" = "$version" ] ||
    fail "apt-get install left $(installed_version) installed, not $version"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/massenspektrograph >"$work/program" ||
    fail "no program in $deb"
cmp -s "$work/program" /usr/bin/massenspektrograph ||
    fail "/usr/bin/massenspektrograph is not the program of $version"
[ ! -e "$obsolete" ] || fail "$obsolete of the older release is left after the upgrade"
dpkg-query -L "$package" >"$work/files"
step "upgraded to $version with apt-get install"

desktop=/usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no menu entry $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
key() { sed -n '/^\[Desktop Entry\]/,/^\[/ s/^'"$1"'=//p' "$desktop"; }
exec_line=$(key Exec)
[ "$(command -v "${exec_line%% *}")" = /usr/bin/massenspektrograph ] ||
    fail "the menu entry's Exec '$exec_line' does not start /usr/bin/massenspektrograph"
icon=$(key Icon)
[ -f "/usr/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "no installed icon $icon"

# 5. Start it from the menu entry in a private X server with a window manager.
start_x_desktop

(cd / && exec sh -c "exec $exec_line") >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Massenspektrograph ' | head -n1) || {
    cat "$work/program.log" >&2
    fail "the main window did not appear"
}
# The desktop matches the window to its menu entry (and icon) by the window class.
wm_class=$(xprop -id "$main" WM_CLASS)
[[ "$wm_class" == *"\"$(key StartupWMClass)\""* ]] ||
    fail "window class $wm_class does not match StartupWMClass=$(key StartupWMClass)"
xprop -id "$main" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the window has no 32 x 32 icon"
step "main window shown ($wm_class)"

wmctrl -c 'Massenspektrograph' || fail "could not close the main window"
expect_clean_exit "$program"
step "closed, exit status 0"

# 6. Remove it: nothing of the package may remain.
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq "$package" >"$work/apt-purge.log" 2>&1 || {
    cat "$work/apt-purge.log" >&2
    fail "apt-get purge $package"
}
installed_by_us=0
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed" &&
    fail "the package is still known to dpkg"
left=0
while IFS= read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then
        echo "left behind: $path" >&2
        left=1
    fi
done <"$work/files"
[ "$left" -eq 0 ] || fail "files of the package are left after apt-get purge"
step "removed with apt-get purge, no file left"

echo "PASS: package built, checked by lintian, installed over an older release, started, closed and removed in $(($(date +%s) - started)) s"
