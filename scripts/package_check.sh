#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's system sees it: the desktop entry
# and the AppStream metadata validate, lintian finds no error, apt installs it, the
# installed program maps its window on an X server, and apt removes it again.
# Installs and removes the package vantor-video-compressor on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
app_id=com.vantor.VideoCompressor
title="Vantor Video Compressor & Uploader"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

scripts/package.sh
debs=(build/release/vantor-video-compressor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in build/release, found: ${debs[*]}"
deb=${debs[0]}

scratch=$(mktemp -d)
installed=no
cleanup() {
    if [ "$installed" = yes ]; then
        "${sudo[@]}" apt-get remove -y -q --purge vantor-video-compressor >/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

# One version everywhere: project() in CMakeLists.txt, the package and the metadata.
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no VERSION in CMakeLists.txt's project()"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's Version is not $version"
[ "$(basename "$deb")" = "vantor-video-compressor_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "unexpected file name $(basename "$deb")"

# Built on Qt 6: the linked libraries are Qt 6's, and no Qt 5 library is pulled in.
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt 6: $depends"
! grep -q 'libqt5' <<<"$depends" || fail "the package depends on Qt 5: $depends"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
echo "== desktop-file-validate"
desktop-file-validate "$desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"

# The entry's icon name must resolve in hicolor, and every render must have its folder's size.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
renders=0
for png in "$root"/usr/share/icons/hicolor/*x*/apps/"$icon".png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not ${size}: $(file -b "$png")"
    renders=$((renders + 1))
done
[ "$renders" -gt 0 ] || fail "no PNG renders of $icon"
echo "icon $icon: scalable and $renders PNG sizes"

completion=$root/usr/share/bash-completion/completions/vantor-video-compressor
[ -f "$completion" ] || fail "no bash completion in the package"
bash -n "$completion" || fail "the bash completion does not parse"

echo "== lintian"
lintian --fail-on error --display-info "$deb"
echo "lintian: no errors"

echo "== apt-get install"
# apt reads a local package by a path with a slash; --reinstall also replaces the same version.
installed=yes
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --reinstall "$PWD/$deb"
[ "$(dpkg-query -W -f='${Version}' vantor-video-compressor)" = "$version" ] || fail "dpkg does not list $version"

echo "== the installed program's command line, with no display"
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/vantor-video-compressor --version | grep -q "$version" ||
    fail "--version does not name $version"
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/vantor-video-compressor --help | grep -q -- "--headless" ||
    fail "--help does not list --headless"

echo "== start the installed program under Xvfb"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
# The program is the first word; field codes such as %F follow it.
exec_program=${exec_line%% *}
program=$(command -v "$exec_program") || fail "the desktop entry's Exec=$exec_line is not on the search path"
[ "$program" = /usr/bin/vantor-video-compressor ] || fail "Exec=$exec_line runs $program"
wm_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$app_id.desktop")
# A scratch home and keyring; the X platform even when the caller chose offscreen.
unset QT_QPA_PLATFORM
scripts/with_keyring.sh xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    program=$1 title=$2 wm_class=$3
    "$program" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
        { echo "FAIL: no window named \"$title\" was mapped" >&2; exit 1; }
    echo "window $wid mapped: $(xdotool getwindowname "$wid")"
    # The icon from the resource reaches the window manager, and the class matches the entry.
    # A busy machine may map the window a moment before the toolkit has set every property.
    # Read whole: grep -q would stop at the first line, and under pipefail the broken pipe of xprop fails the test.
    has_icon() { [[ $(xprop -id "$wid" _NET_WM_ICON) == *"Icon ("* ]]; }
    for _ in $(seq 50); do has_icon && break; sleep 0.2; done
    has_icon || { echo "FAIL: the window has no icon: $(xprop -id "$wid" _NET_WM_ICON)" >&2; exit 1; }
    xprop -id "$wid" WM_CLASS | grep -q "\"$wm_class\"" ||
        { echo "FAIL: WM_CLASS is not $wm_class: $(xprop -id "$wid" WM_CLASS)" >&2; exit 1; }
    echo "icon set, WM_CLASS $wm_class"
    kill "$pid"
    wait "$pid" 2>/dev/null || true' bash "$program" "$title" "$wm_class"

echo "== apt-get remove"
"${sudo[@]}" apt-get remove -y -q --purge vantor-video-compressor
installed=no
if dpkg-query -W -f='${Status}' vantor-video-compressor 2>/dev/null | grep -q "install ok installed"; then
    fail "the package is still installed"
fi
for f in /usr/bin/vantor-video-compressor "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"; do
    [ ! -e "$f" ] || fail "$f is left after removal"
done
echo "package check passed: $(basename "$deb")"
