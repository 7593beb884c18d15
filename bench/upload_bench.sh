#!/usr/bin/env bash
# Upload benchmark, over http and over https: a 3 GiB sparse file (past 2 GiB on
# purpose) posted to a local sink that checks every byte, by the upload worker and by
# curl in turns. Prints for each protocol the median throughput ratio worker/curl over
# paired runs (target >= 0.95) and the worker's peak resident memory with the 3 GiB
# file against a 10 MiB one (target: no more than 5 MB apart); then how long the
# worker takes to end after cancel() while a server reads nothing (target: <= 100 ms,
# worst of 5). The test certificate is trusted by the benchmark's processes only.
#
#   bench/upload_bench.sh [pairs]    (default 5; BUILD_DIR overrides the build directory)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench-upload}
pairs=${1:-5}
[ "$pairs" -ge 3 ] || { echo "use at least 3 pairs" >&2; exit 2; }

echo "== building (Release) in $build =="
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target upload_sink upload_bench >/dev/null
sink_bin=$build/bench/upload_sink
bench_bin=$build/bench/upload_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-upload-bench.XXXXXX")
sink_pids=()
cleanup() {
    for pid in "${sink_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

gib=$((1024 * 1024 * 1024))
mib=$((1024 * 1024))
big=$work/big_compressed_10x.mp4
small=$work/small_compressed_10x.mp4
stall=$work/stall_compressed_10x.mp4
# Sparse, with random markers at the start, across and past the 2 GiB mark (at odd
# offsets) and at the very end, so a lost, repeated or shifted range changes the hash.
truncate -s $((3 * gib)) "$big"
for offset in 0 $((2 * gib - mib / 2)) $((2 * gib + 12345)) $((3 * gib - mib)); do
    dd if=/dev/urandom of="$big" bs=$mib count=1 seek=$offset oflag=seek_bytes conv=notrunc status=none
done
[ "$(stat -c %s "$big")" -eq $((3 * gib)) ] || { echo "marker writing changed the size" >&2; exit 1; }
head -c $((10 * mib)) /dev/urandom >"$small"
truncate -s $((64 * mib)) "$stall" # larger than the socket buffers, so a silent server stalls the send
echo "files: $(basename "$big") $(stat -c %s "$big") bytes ($(du -k "$big" | cut -f1) KiB on disk)," \
    "$(basename "$small") $(stat -c %s "$small") bytes"

cert=$work/cert.pem
key=$work/key.pem
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$key" -out "$cert" -days 2 \
    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null

start_sink() { # name [sink options...] -> sets url_<name>
    local name=$1
    shift
    "$sink_bin" --port-file "$work/port_$name" "$@" --expect "$big" --expect "$small" >"$work/sink_$name.log" 2>&1 &
    sink_pids+=($!)
    for _ in $(seq 1 600); do
        [ -s "$work/port_$name" ] && break
        kill -0 "${sink_pids[-1]}" 2>/dev/null || { cat "$work/sink_$name.log"; exit 1; }
        sleep 0.1
    done
    [ -s "$work/port_$name" ] || { echo "the $name sink did not start" >&2; exit 1; }
}
start_sink http
start_sink https --tls "$cert" "$key"
declare -A urls=(
    [http]="http://127.0.0.1:$(cat "$work/port_http")/api/upload"
    [https]="https://127.0.0.1:$(cat "$work/port_https")/api/upload"
)
echo "sinks: ${urls[http]} ${urls[https]}"

declare -A uploads=([http]=0 [https]=0)
# These set globals rather than print, so a failure ends the script and the counts hold.
run_worker() { # protocol file -> w_s (seconds), w_rss (peak resident KiB)
    local out
    out=$(VANTOR_BENCH_CA_FILE=$cert "$bench_bin" "$2" "${urls[$1]}") || {
        echo "worker upload failed: $out" >&2
        exit 1
    }
    uploads[$1]=$((uploads[$1] + 1))
    w_s=$(echo "$out" | sed -E 's/.*seconds=([0-9.]+).*/\1/')
    w_rss=$(echo "$out" | sed -E 's/.*peak_rss_kib=([0-9]+).*/\1/')
}
run_curl() { # protocol file -> c_s (seconds)
    # Both clients send "Expect: 100-continue" for a body this large; the sink answers it.
    c_s=$(curl -sS --fail --cacert "$cert" -o /dev/null -w '%{time_total}' \
        -F "file=@$2;type=video/mp4" "${urls[$1]}") || { echo "curl upload failed" >&2; exit 1; }
    uploads[$1]=$((uploads[$1] + 1))
}

declare -A medians rss_diffs
for protocol in http https; do
    echo
    echo "== $protocol: throughput, 3 GiB file, $pairs pairs (order alternates) =="
    ratios=()
    rss_big=0
    for i in $(seq 1 "$pairs"); do
        if [ $((i % 2)) -eq 1 ]; then
            run_worker $protocol "$big"
            run_curl $protocol "$big"
        else
            run_curl $protocol "$big"
            run_worker $protocol "$big"
        fi
        [ "$w_rss" -gt "$rss_big" ] && rss_big=$w_rss
        ratio=$(awk -v w="$w_s" -v c="$c_s" 'BEGIN { printf "%.3f", c / w }')
        ratios+=("$ratio")
        awk -v i="$i" -v w="$w_s" -v c="$c_s" -v r="$ratio" -v b=$((3 * gib)) 'BEGIN {
            printf "pair %d: worker %.2f s (%.0f MB/s), curl %.2f s (%.0f MB/s), throughput ratio %.3f\n",
                i, w, b / 1e6 / w, c, b / 1e6 / c, r }'
    done
    medians[$protocol]=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')

    echo "== $protocol: peak resident memory of the worker process =="
    rss_small=0
    for _ in 1 2 3; do
        run_worker $protocol "$small"
        [ "$w_rss" -gt "$rss_small" ] && rss_small=$w_rss
    done
    rss_diffs[$protocol]=$(awk -v b="$rss_big" -v s="$rss_small" 'BEGIN { printf "%.1f", (b - s) / 1024 }')
    awk -v b="$rss_big" -v s="$rss_small" 'BEGIN {
        printf "3 GiB file: %.1f MB (highest of the paired runs); 10 MiB file: %.1f MB (highest of 3 runs)\n",
            b / 1024, s / 1024 }'
done

echo
echo "== cancel latency against a server that reads nothing (5 trials) =="
cancel_out=$("$bench_bin" --cancel 5 "$stall") || { echo "$cancel_out"; echo "cancel run failed" >&2; exit 1; }
echo "$cancel_out" | grep '^cancel trial'
cancel_worst=$(echo "$cancel_out" | sed -nE 's/.*cancel_worst_ms=([0-9.]+).*/\1/p')

echo
echo "== results =="
verdict() { if [ "$1" -eq 1 ]; then echo "within target"; else echo "MISSES the target"; fi; }
all_ok=1
for protocol in http https; do
    # Every upload above was checked by the sink; make sure it saw them all whole.
    ok_lines=$(grep -c '^sink: OK' "$work/sink_$protocol.log" || true)
    bad_lines=$(grep -c '^sink: FAILED' "$work/sink_$protocol.log" || true)
    echo "$protocol: sink verified $ok_lines of ${uploads[$protocol]} uploads whole (size and hash); $bad_lines failed"
    ratio_ok=$(awk -v m="${medians[$protocol]}" 'BEGIN { print (m >= 0.95) ? 1 : 0 }')
    rss_ok=$(awk -v d="${rss_diffs[$protocol]}" 'BEGIN { print (d <= 5 && d >= -5) ? 1 : 0 }')
    echo "$protocol: median throughput ratio worker/curl: ${medians[$protocol]} (target >= 0.95): $(verdict "$ratio_ok")"
    echo "$protocol: peak RSS difference 3 GiB vs 10 MiB: ${rss_diffs[$protocol]} MB (target <= 5 MB): $(verdict "$rss_ok")"
    if [ "$ok_lines" -ne "${uploads[$protocol]}" ] || [ "$bad_lines" -ne 0 ] || [ "$ratio_ok" -ne 1 ] ||
        [ "$rss_ok" -ne 1 ]; then
        all_ok=0
    fi
done
cancel_ok=$(awk -v w="$cancel_worst" 'BEGIN { print (w <= 100) ? 1 : 0 }')
echo "cancel latency, worst of 5: $cancel_worst ms (target <= 100 ms): $(verdict "$cancel_ok")"
[ "$all_ok" -eq 1 ] && [ "$cancel_ok" -eq 1 ]
