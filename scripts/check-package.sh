#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt, starts the installed program
# the way the desktop's menu does (the Exec line of its menu entry) in a private X server with a
# window manager, sees its main window, closes it and expects exit status 0, then removes the
# package and checks that none of its files is left. Run as root (CI) or with sudo; a second
# run does the same again.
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
for tool in cmake cpack dpkg-shlibdeps desktop-file-validate Xvfb openbox xdotool wmctrl xprop; do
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
step "built $(basename "$deb")"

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

# 3. Install it as a teacher would, after removing what an earlier run may have left.
if is_installed; then
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq "$package" >/dev/null
fi
installed_by_us=1
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "$deb" >"$work/apt-install.log" 2>&1 || {
    cat "$work/apt-install.log" >&2
    fail "apt-get install $deb"
}
is_installed || fail "the package is not installed after apt-get install"
dpkg-query -L "$package" >"$work/files"
step "installed with apt-get install"

desktop=/usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no menu entry $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
key() { sed -n '/^\[Desktop Entry\]/,/^\[/ s/^'"$1"'=//p' "$desktop"; }
exec_line=$(key Exec)
[ "$(command -v "${exec_line%% *}")" = /usr/bin/massenspektrograph ] ||
    fail "the menu entry's Exec '$exec_line' does not start /usr/bin/massenspektrograph"
icon=$(key Icon)
[ -f "/usr/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "no installed icon $icon"

# 4. Start it from the menu entry in a private X server with a window manager.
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

# 5. Remove it: nothing of the package may remain.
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

echo "PASS: package built, installed, started, closed and removed in $(($(date +%s) - started)) s"
