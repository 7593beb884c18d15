#!/usr/bin/env bash
# Configures build/release and builds the given targets, or everything when none is
# named. Every script that uses build/release comes through here, so the folder is
# always configured with the same options and one script never undoes another's build.
# Usage: scripts/build_release.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_SANITIZE=OFF \
    -DVANTOR_BUILD_TESTS=ON -DVANTOR_BUILD_BENCH=ON
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build/release -j"$(nproc)" "${targets[@]}"
