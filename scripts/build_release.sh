#!/usr/bin/env bash
# Configures a release tree and builds the given targets, or everything when none is
# named: build/release on Qt 6 (the package is made from it), or build/release-qt5 on
# Qt 5 with --qt 5. Every script that uses these trees comes through here, so each is
# always configured with the same options and one script never undoes another's build.
# Usage: scripts/build_release.sh [--qt 5|6] [TARGET...]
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
    *) echo "usage: $0 [--qt 5|6] [TARGET...]" >&2; exit 2 ;;
esac
# Line tables (-g1) are all a backtrace needs, and compile faster than full debug
# information; the package strips them anyway.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DVANTOR_QT_MAJOR="$qt" -DVANTOR_SANITIZE=OFF -DVANTOR_BUILD_TESTS=ON -DVANTOR_BUILD_BENCH=ON
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
