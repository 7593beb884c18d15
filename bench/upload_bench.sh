#!/usr/bin/env bash
# Upload benchmark: a 3 GiB sparse file (past 2 GiB on purpose) posted to a local
# sink that checks every byte, by the upload worker and by curl in turns.
# Prints the median throughput ratio worker/curl over paired runs (target >= 0.9)
# and the worker's peak resident memory with the 3 GiB file against a 10 MiB one
# (target: no more than 20 MB apart).
#
#   bench/upload_bench.sh [pairs]    (default 3; BUILD_DIR overrides the build directory)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench-upload}
pairs=${1:-3}
[ "$pairs" -ge 3 ] || { echo "use at least 3 pairs" >&2; exit 2; }

echo "== building (Release) in $build =="
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target upload_sink upload_bench >/dev/null
sink_bin=$build/bench/upload_sink
bench_bin=$build/bench/upload_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-upload-bench.XXXXXX")
sink_pid=
cleanup() {
    if [ -n "$sink_pid" ]; then
        kill "$sink_pid" 2>/dev/null || true
        wait "$sink_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

gib=$((1024 * 1024 * 1024))
mib=$((1024 * 1024))
big=$work/big_compressed_10x.mp4
small=$work/small_compressed_10x.mp4
# Sparse, with random markers at the start, across and past the 2 GiB mark (at odd
# offsets) and at the very end, so a lost, repeated or shifted range changes the hash.
truncate -s $((3 * gib)) "$big"
for offset in 0 $((2 * gib - mib / 2)) $((2 * gib + 12345)) $((3 * gib - mib)); do
    dd if=/dev/urandom of="$big" bs=$mib count=1 seek=$offset oflag=seek_bytes conv=notrunc status=none
done
[ "$(stat -c %s "$big")" -eq $((3 * gib)) ] || { echo "marker writing changed the size" >&2; exit 1; }
head -c $((10 * mib)) /dev/urandom >"$small"
echo "files: $(basename "$big") $(stat -c %s "$big") bytes ($(du -k "$big" | cut -f1) KiB on disk)," \
    "$(basename "$small") $(stat -c %s "$small") bytes"

"$sink_bin" --port-file "$work/port" --expect "$big" --expect "$small" >"$work/sink.log" 2>&1 &
sink_pid=$!
for _ in $(seq 1 600); do
    [ -s "$work/port" ] && break
    kill -0 "$sink_pid" 2>/dev/null || { cat "$work/sink.log"; exit 1; }
    sleep 0.1
done
[ -s "$work/port" ] || { echo "the sink did not start" >&2; exit 1; }
url="http://127.0.0.1:$(cat "$work/port")/api/upload"
echo "sink: $url"

uploads=0
# These set globals rather than print, so a failure ends the script and the count holds.
run_worker() { # file -> w_s (seconds), w_rss (peak resident KiB)
    local out
    out=$("$bench_bin" "$1" "$url") || { echo "worker upload failed: $out" >&2; exit 1; }
    uploads=$((uploads + 1))
    w_s=$(echo "$out" | sed -E 's/.*seconds=([0-9.]+).*/\1/')
    w_rss=$(echo "$out" | sed -E 's/.*peak_rss_kib=([0-9]+).*/\1/')
}
run_curl() { # file -> c_s (seconds)
    # No "Expect: 100-continue" round trip, as the worker makes none.
    c_s=$(curl -sS --fail -H 'Expect:' -o /dev/null -w '%{time_total}' \
        -F "file=@$1;type=video/mp4" "$url") || { echo "curl upload failed" >&2; exit 1; }
    uploads=$((uploads + 1))
}

echo
echo "== throughput, 3 GiB file, $pairs pairs (order alternates) =="
ratios=()
rss_big=0
for i in $(seq 1 "$pairs"); do
    if [ $((i % 2)) -eq 1 ]; then
        run_worker "$big"
        run_curl "$big"
    else
        run_curl "$big"
        run_worker "$big"
    fi
    [ "$w_rss" -gt "$rss_big" ] && rss_big=$w_rss
    ratio=$(awk -v w="$w_s" -v c="$c_s" 'BEGIN { printf "%.3f", c / w }')
    ratios+=("$ratio")
    awk -v i="$i" -v w="$w_s" -v c="$c_s" -v r="$ratio" -v b=$((3 * gib)) 'BEGIN {
        printf "pair %d: worker %.2f s (%.0f MB/s), curl %.2f s (%.0f MB/s), throughput ratio %.3f\n",
            i, w, b / 1e6 / w, c, b / 1e6 / c, r }'
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')

echo
echo "== peak resident memory of the worker process =="
rss_small=0
for _ in 1 2 3; do
    run_worker "$small"
    [ "$w_rss" -gt "$rss_small" ] && rss_small=$w_rss
done
rss_diff_mb=$(awk -v b="$rss_big" -v s="$rss_small" 'BEGIN { printf "%.1f", (b - s) / 1024 }')
awk -v b="$rss_big" -v s="$rss_small" 'BEGIN {
    printf "3 GiB file: %.1f MB (highest of the paired runs); 10 MiB file: %.1f MB (highest of 3 runs)\n",
        b / 1024, s / 1024 }'

# Every upload above was checked by the sink; make sure it saw them all whole.
ok_lines=$(grep -c '^sink: OK' "$work/sink.log" || true)
bad_lines=$(grep -c '^sink: FAILED' "$work/sink.log" || true)
echo
echo "== results =="
echo "sink verified $ok_lines of $uploads uploads whole (size and hash); $bad_lines failed"
verdict() { if [ "$1" -eq 1 ]; then echo "within target"; else echo "MISSES the target"; fi; }
ratio_ok=$(awk -v m="$median" 'BEGIN { print (m >= 0.9) ? 1 : 0 }')
rss_ok=$(awk -v d="$rss_diff_mb" 'BEGIN { print (d <= 20 && d >= -20) ? 1 : 0 }')
echo "median throughput ratio worker/curl: $median (target >= 0.9): $(verdict "$ratio_ok")"
echo "peak RSS difference 3 GiB vs 10 MiB: $rss_diff_mb MB (target <= 20 MB): $(verdict "$rss_ok")"
[ "$ok_lines" -eq "$uploads" ] && [ "$bad_lines" -eq 0 ] && [ "$ratio_ok" -eq 1 ] && [ "$rss_ok" -eq 1 ]
