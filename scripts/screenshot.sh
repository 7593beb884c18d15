#!/usr/bin/env bash
# Writes docs/screenshot.png: the main window under Xvfb with a generated clip loaded
# (tests/support/screenshot_window.cpp), in a scratch home with its own keyring.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh test
scripts/build_release.sh screenshot_window
mkdir -p docs
unset QT_QPA_PLATFORM
scripts/with_keyring.sh xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$PWD/build/release/tests/screenshot_window" "$PWD/docs/screenshot.png"
echo "wrote docs/screenshot.png ($(file -b docs/screenshot.png))"
