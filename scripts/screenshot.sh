#!/usr/bin/env bash
# Writes DIR/screenshot.png and, in German, DIR/screenshot-de.png (DIR defaults to docs/):
# the main window under Xvfb with a generated clip loaded (tests/support/screenshot_window.cpp),
# in a scratch home with its own keyring, built on Qt 6 or with --qt 5 on Qt 5.
# Usage: scripts/screenshot.sh [--qt 5|6] [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
qt=6
if [ "${1:-}" = --qt ]; then
    qt=${2:-}
    shift 2 || true
fi
case $qt in
    6) build=build/release ;;
    5) build=build/release-qt5 ;;
    *) echo "usage: $0 [--qt 5|6] [DIR]" >&2; exit 2 ;;
esac
out=${1:-docs}
scripts/install_deps.sh test
scripts/build_release.sh --qt "$qt" screenshot_window
mkdir -p "$out"
out=$(cd "$out" && pwd)
unset QT_QPA_PLATFORM
# In English, and in German to see that the translated texts fit.
LANGUAGE= LC_ALL= LANG=C.UTF-8 scripts/with_keyring.sh xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$PWD/$build/tests/screenshot_window" "$out/screenshot.png"
LANGUAGE= LC_ALL= LANG=de_DE.UTF-8 scripts/with_keyring.sh xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$PWD/$build/tests/screenshot_window" "$out/screenshot-de.png"
echo "wrote $out/screenshot.png and $out/screenshot-de.png on Qt $qt ($(file -b "$out/screenshot.png"))"
