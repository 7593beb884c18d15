#!/usr/bin/env bash
# Builds the fit-under benchmark optimised, in a tree of its own, and runs it. It generates
# its clips (3 s to 10 min) and times each encode twice, so a full run takes about half an
# hour; --quick leaves out the rows longer than a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench-fit -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench-fit -j4 --target fit_under_bench
build/bench-fit/bench/fit_under_bench "$@"
