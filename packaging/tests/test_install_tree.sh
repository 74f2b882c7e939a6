#!/usr/bin/env bash
# Installs the built program into a scratch prefix with `cmake --install` and checks what a
# desktop finds there: exactly the expected files, a valid menu entry that starts the installed
# binary with the installed icon, a valid software centre entry that names that menu entry, the
# icon in every size of the hicolor theme, and the software centre entry, the manual pages and
# the changelog all naming the project's version as their newest.
#
# Usage: test_install_tree.sh BUILD_DIR APP_ID VERSION
set -euo pipefail

build=$1
id=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

# Exactly these files, nothing from the tests, benchmarks or tools.
expected="bin/massenspektrograph
share/applications/$id.desktop
share/doc/massenspektrograph/changelog.Debian.gz
share/doc/massenspektrograph/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/man/de/man1/massenspektrograph.1.gz
share/man/man1/massenspektrograph.1.gz
share/metainfo/$id.metainfo.xml"
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || {
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the installed files differ from the expected ones (< expected, > installed)"
}

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

# One value of the main group of the menu entry.
key() { sed -n '/^\[Desktop Entry\]/,/^\[/ s/^'"$1"'=//p' "$desktop"; }

[ "$(key Type)" = Application ] || fail "Type is '$(key Type)'"
[ "$(key Name)" = Massenspektrograph ] || fail "Name is '$(key Name)'"
[ "$(key 'Categories')" = "Education;Science;Physics;" ] || fail "Categories are '$(key Categories)'"
[[ "$(key Comment)" == *Physikunterricht* ]] || fail "the comment is not German: '$(key Comment)'"
[[ "$(key 'Comment\[en\]')" == *"physics lessons"* ]] || fail "no English comment"
[ "$(key Terminal)" = false ] || fail "the program would start in a terminal"

# The program takes no command line: Exec is the bare program, found in the prefix's bin/.
exec_line=$(key Exec)
[ "$exec_line" = massenspektrograph ] || fail "Exec is '$exec_line'"
[ -x "$prefix/bin/$exec_line" ] || fail "Exec names no installed program"

# The icon the menu entry names exists in each size.
icon=$(key Icon)
[ "$icon" = "$id" ] || fail "Icon is '$icon', not the program's id"
for size in 32 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" |
        grep -q "PNG image data, $size x $size" || fail "no $size px icon"
done

# The software centre entry names this menu entry and says what is asked of it.
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the menu entry"
grep -q '<summary xml:lang="de">' "$metainfo" || fail "no German summary"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "no licence"
grep -q '<screenshot type="default">' "$metainfo" || fail "no screenshot"

# One version everywhere: the newest release of the software centre entry, both manual pages
# and the newest entry of the changelog are the project's version.
newest_release=$(grep -m1 -o '<release version="[^"]*" date="[0-9-]*"' "$metainfo") ||
    fail "the metainfo lists no release"
[[ "$newest_release" == "<release version=\"$version\" "* ]] ||
    fail "the newest release of the metainfo is not $version: $newest_release"
release_date=${newest_release##*date=\"}
release_date=${release_date%\"}
for page in man/man1 man/de/man1; do
    gz=$prefix/share/$page/massenspektrograph.1.gz
    gzip -t "$gz" || fail "$page/massenspektrograph.1.gz is not gzip"
    th=$(zcat "$gz" | grep -m1 '^\.TH ')
    [[ "$th" == ".TH MASSENSPEKTROGRAPH 1 \"$release_date\" \"Massenspektrograph $version\" "* ]] ||
        fail "$page: the title line does not name $version of $release_date: $th"
done
changelog=$prefix/share/doc/massenspektrograph/changelog.Debian.gz
[[ "$(zcat "$changelog" | head -n1)" == "massenspektrograph ($version-"[0-9]*") "* ]] ||
    fail "the changelog's newest entry is not $version: $(zcat "$changelog" | head -n1)"

echo PASS
