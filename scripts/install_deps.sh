#!/usr/bin/env bash
# Installs the Debian packages the project needs, when they are missing.
# Usage: scripts/install_deps.sh run|package|test
set -euo pipefail

packages=(cmake make g++ libcurl4-openssl-dev libsecret-1-0 ffmpeg fonts-dejavu-core)
# Qt 6 builds the app and the package; Core5Compat carries QTextCodec for the replies' charsets.
packages+=(qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qtkeychain-qt6-dev libgl-dev)
# lrelease builds the translations in; Qt's own translate the standard buttons.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The build renders the icon; the window's texts carry emoji.
packages+=(librsvg2-bin fonts-noto-color-emoji)
if [ "${1:-run}" = test ]; then
    # The suite runs on Qt 5.15 as well.
    packages+=(qtbase5-dev qtkeychain-qt5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n)
    # The translations check reads the .ts files with Python's XML parser.
    packages+=(python3)
    # The layout test runs a second time over Ghostscript's fonts (URW base35, Droid fallback).
    packages+=(fonts-urw-base35 fonts-droid-fallback)
    packages+=(dbus dbus-daemon gnome-keyring libsecret-tools openssl libssl-dev curl tinyproxy-bin xvfb xauth x11-utils)
    # Fuzzing (libFuzzer ships in clang's runtime package) and static analysis.
    packages+=(clang libclang-rt-14-dev clang-tidy clazy)
fi
# Building the Debian package (dpkg-shlibdeps, file); the tests also validate, install and start it.
case "${1:-run}" in
    package | test) packages+=(dpkg-dev file) ;;
esac
if [ "${1:-run}" = test ]; then
    packages+=(desktop-file-utils appstream lintian xdotool)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
