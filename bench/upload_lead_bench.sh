#!/usr/bin/env bash
# How far the upload bar runs ahead of a server that reads slowly: a 4 MiB file posted
# to a receiver on 127.0.0.1 that reads 128 KiB/s. Prints the largest lead of the bytes
# counted as sent over the bytes the receiver has read, and how long the bar stood at
# 100 % before the answer.
#
#   bench/upload_lead_bench.sh [file MiB] [reader KiB/s]   (BUILD_DIR overrides the build directory)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench-upload}
echo "== building (Release) in $build =="
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target upload_lead_bench >/dev/null
"$build/bench/upload_lead_bench" "${1:-4}" "${2:-128}"
