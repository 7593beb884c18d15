#!/usr/bin/env bash
# Builds the compression benchmark optimised, in a tree of its own, and runs it headless.
# Arguments go to the program: --runs N, --seconds S, --preset KEY. To see a small
# machine, run it under taskset, e.g. `taskset -c 0,1 bench/compression_bench.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench-compression -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench-compression -j"$(nproc)" --target compression_bench
QT_QPA_PLATFORM=offscreen build/bench-compression/bench/compression_bench "$@"
