#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it, on Qt 6 or with
# --qt 5 on Qt 5; the arguments after it go to the app (videos, .sxcu files).
# Usage: scripts/run.sh [--qt 5|6] [file...]
set -euo pipefail
cd "$(dirname "$0")/.."
qt=6
if [ "${1:-}" = --qt ]; then
    qt=${2:-}
    shift $(($# < 2 ? $# : 2))
fi
case $qt in
    6) build=build/release ;;
    5) build=build/release-qt5 ;;
    *) echo "usage: $0 [--qt 5|6] [file...]" >&2; exit 2 ;;
esac
deps=run
[ "$qt" = 5 ] && deps=test # the Qt 5 packages come with the test set
scripts/install_deps.sh "$deps"
scripts/build_release.sh --qt "$qt" vantor_video_compressor
exec "$build/vantor-video-compressor" "$@"
