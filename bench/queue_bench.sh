#!/usr/bin/env bash
# Queue benchmark: 10 generated 20 s 720p clips, queued in the window at level "fast"
# with "Upload each when compressed" on, sent to a local sink that checks every byte.
# Prints:
#   - the queue's wall time (the mean of a run before and one after) against the same
#     encodes run directly, back to back (target <= 1.03x), against those encodes with
#     their ffprobe calls, and against the queue's own encodes (measured in the same
#     minutes, so a shared machine's changing load counts less);
#   - the gap between one encode's end and the next encode's start (target <= 100 ms),
#     and to the next call of either tool (the next video is probed while one encodes);
#   - the peak memory growth with 10 and with 1000 queued items (target <= 10 MB apart).
# FFmpeg and ffprobe are run through thin wrappers in the working directory (where the
# app looks first) that log when each call starts and ends.
#
#   bench/queue_bench.sh [clips]    (default 10; BUILD_DIR overrides the build directory)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench-queue}
clips=${1:-10}
ffmpeg_bin=$(command -v ffmpeg)
ffprobe_bin=$(command -v ffprobe)

echo "== building (Release) in $build =="
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF >/dev/null
# The machine may be shared: four build jobs unless told otherwise.
cmake --build "$build" -j"${JOBS:-4}" --target queue_bench upload_sink >/dev/null
bench_bin=$build/bench/queue_bench
sink_bin=$build/bench/upload_sink

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-queue-bench.XXXXXX")
sink_pid=
cleanup() {
    [ -n "$sink_pid" ] && { kill "$sink_pid" 2>/dev/null || true; wait "$sink_pid" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/clips" "$work/bin" "$work/calls" "$work/home" "$work/mem10" "$work/mem1000"
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vantor-bench-bus

echo "== generating $clips clips of 20 s at 1280x720, 30 fps, with sound =="
for i in $(seq -w 1 "$clips"); do
    "$ffmpeg_bin" -v error -f lavfi -i "testsrc2=size=1280x720:rate=30" -f lavfi -i "sine=frequency=$((300 + 10#$i * 20))" \
        -t 20 -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -y "$work/clips/clip$i.mp4"
done

# Each call: its arguments (NUL-separated) for the replay, and its start and end times.
for tool in ffmpeg ffprobe; do
    real=$ffmpeg_bin
    [ $tool = ffprobe ] && real=$ffprobe_bin
    cat >"$work/bin/$tool" <<WRAP
#!/usr/bin/env bash
id=\$EPOCHREALTIME.\$\$
printf '%s\0' "\$@" >"$work/calls/$tool.\$id.args"
echo "$tool start \$EPOCHREALTIME \$id" >>"$work/calls/log"
"$real" "\$@"
status=\$?
echo "$tool end \$EPOCHREALTIME \$id" >>"$work/calls/log"
exit \$status
WRAP
    chmod +x "$work/bin/$tool"
done

"$sink_bin" --port-file "$work/port" --expect-dir "$work/clips" >"$work/sink.log" 2>&1 &
sink_pid=$!
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { cat "$work/sink.log"; echo "the sink did not start" >&2; exit 1; }
url="http://127.0.0.1:$(cat "$work/port")/api/upload"

call_sum() { awk -v tool="$1" -v ids=" $2 " '$1 == tool && $2 == "start" { s[$4] = $3 }
    $1 == tool && $2 == "end" && (ids == "  " || index(ids, " " $4 " ")) { t += $3 - s[$4] }
    END { printf "%.3f", t }' "$3"; }
job_gaps=()
encode_gaps=()
walls=()
inside_sum=0
# One run of the queue, numbered $1: its calls are kept in $work/calls$1 and its outputs
# removed afterwards (they would be queued as videos the next time).
queue_run() {
    local calls=$work/calls$1 out wall started first_start last_end inside_encodes inside_probes k prev next
    local end_prev start_next first_next id tool what
    echo "== the queue, run $1: $clips videos, level fast, each uploaded when compressed =="
    # With a credential store of its own: an upload is never sent before the token is known.
    out=$(cd "$work/bin" && "$root/scripts/with_keyring.sh" "$bench_bin" run "$url" "$work"/clips/clip*.mp4)
    echo "$out"
    mv "$work/calls" "$calls"
    mkdir "$work/calls"
    rm -f "$work"/clips/*_compressed_10x*.mp4
    wall=$(echo "$out" | sed -nE 's/.*wall_s=([0-9.]+).*/\1/p')
    walls+=("$wall")

    # Encodes are the ffmpeg calls with an input; the rest (-version) is the lookup.
    encode_ids=()
    probe_ids=()
    while read -r tool what _ id; do
        [ "$what" = start ] || continue
        if [ "$tool" = ffprobe ]; then
            probe_ids+=("$id")
        elif tr '\0' '\n' <"$calls/ffmpeg.$id.args" | grep -qx -- '-i'; then
            encode_ids+=("$id")
        fi
    done <"$calls/log"
    [ ${#encode_ids[@]} -eq "$clips" ] || { echo "saw ${#encode_ids[@]} encodes, expected $clips" >&2; exit 1; }
    # Inside the queue: how long its encodes and probes took themselves. Probes of the next
    # video run beside an encode, so the time outside the encodes is the queue's own cost.
    inside_encodes=$(call_sum ffmpeg "${encode_ids[*]}" "$calls/log")
    inside_probes=$(call_sum ffprobe "" "$calls/log")
    inside_sum=$(awk -v s="$inside_sum" -v a="$inside_encodes" 'BEGIN { printf "%.3f", s + a }')
    echo "inside the queue: encodes $inside_encodes s, ffprobe calls $inside_probes s," \
        "outside the encodes $(awk -v w="$wall" -v a="$inside_encodes" 'BEGIN { printf "%.3f", w - a }') s"
    # Outside the encodes: before the first (its probe), between them, and after the last (its upload).
    started=$(echo "$out" | sed -nE 's/.*start_s=([0-9.]+).*/\1/p')
    first_start=$(awk -v id="${encode_ids[0]}" '$2 == "start" && $4 == id { print $3 }' "$calls/log")
    last_end=$(awk -v id="${encode_ids[-1]}" '$2 == "end" && $4 == id { print $3 }' "$calls/log")
    echo "  before the first encode $(awk -v a="$started" -v b="$first_start" 'BEGIN { printf "%.3f", b - a }') s," \
        "after the last $(awk -v a="$started" -v w="$wall" -v e="$last_end" 'BEGIN { printf "%.3f", a + w - e }') s"

    # Gaps: from each encode's end to the next encode, and to the next call of either tool.
    for ((k = 1; k < ${#encode_ids[@]}; k++)); do
        prev=${encode_ids[$((k - 1))]}
        next=${encode_ids[$k]}
        end_prev=$(awk -v id="$prev" '$2 == "end" && $4 == id { print $3 }' "$calls/log")
        start_next=$(awk -v id="$next" '$2 == "start" && $4 == id { print $3 }' "$calls/log")
        # The first call of either tool that starts after the previous encode ended.
        first_next=$(awk -v t="$end_prev" '$2 == "start" && $3 > t { print $3; exit }' "$calls/log")
        job_gaps+=("$(awk -v a="$end_prev" -v b="$first_next" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
        encode_gaps+=("$(awk -v a="$end_prev" -v b="$start_next" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
    done
    echo
}

# The direct encodes run between two runs of the queue: on a shared machine whose load
# drifts, the queue's mean then meets them at about the same load.
queue_run 1
first_calls=$work/calls1
first_encodes=("${encode_ids[@]}")
first_probes=("${probe_ids[@]}")

echo "== the same encodes and probes (run 1's), run directly, back to back =="
direct_encodes=0
direct_probes=0
for id in "${first_encodes[@]}"; do
    mapfile -d '' args <"$first_calls/ffmpeg.$id.args"
    t0=$EPOCHREALTIME
    "$ffmpeg_bin" "${args[@]}" </dev/null >/dev/null 2>&1
    t1=$EPOCHREALTIME
    direct_encodes=$(awk -v s="$direct_encodes" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6f", s + b - a }')
    rm -f "${args[-1]}"
done
for id in "${first_probes[@]}"; do
    mapfile -d '' args <"$first_calls/ffprobe.$id.args"
    t0=$EPOCHREALTIME
    "$ffprobe_bin" "${args[@]}" >/dev/null 2>&1 || true
    t1=$EPOCHREALTIME
    direct_probes=$(awk -v s="$direct_probes" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6f", s + b - a }')
done
echo "encodes: $direct_encodes s; ffprobe calls (${#first_probes[@]}): $direct_probes s"
echo

queue_run 2
wall=$(awk -v a="${walls[0]}" -v b="${walls[1]}" 'BEGIN { printf "%.3f", (a + b) / 2 }')
inside_encodes=$(awk -v s="$inside_sum" 'BEGIN { printf "%.3f", s / 2 }')
ok=$(grep -c '^sink: OK' "$work/sink.log" || true)
bad=$(grep -c '^sink: FAILED' "$work/sink.log" || true)
echo "sink: $ok uploads arrived whole (size and hash against the output), $bad failed"

stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1; s += $1 } END {
    printf "median %.1f ms, mean %.1f ms, worst %.1f ms", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2,
        s / NR, v[NR] }'; }
worst() { printf '%s\n' "$@" | sort -g | tail -1; }

echo
echo "== memory: 10 against 1000 queued items =="
m10=$("$bench_bin" memory 10 "$work/mem10")
m1000=$("$bench_bin" memory 1000 "$work/mem1000")
echo "$m10"
echo "$m1000"
g10=$(echo "$m10" | sed -nE 's/.*growth_kib=(-?[0-9]+).*/\1/p')
g1000=$(echo "$m1000" | sed -nE 's/.*growth_kib=(-?[0-9]+).*/\1/p')

echo
echo "== results =="
verdict() { if [ "$1" -eq 1 ]; then echo "within target"; else echo "MISSES the target"; fi; }
ratio=$(awk -v w="$wall" -v d="$direct_encodes" 'BEGIN { printf "%.3f", w / d }')
ratio_probes=$(awk -v w="$wall" -v d="$direct_encodes" -v p="$direct_probes" 'BEGIN { printf "%.3f", w / (d + p) }')
ratio_ok=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.03) ? 1 : 0 }')
echo "queue wall time $wall s (the mean of ${walls[0]} s and ${walls[1]} s); direct encodes $direct_encodes s: ratio $ratio (target <= 1.03): $(verdict "$ratio_ok")"
echo "  against the encodes with their ffprobe calls ($(awk -v d="$direct_encodes" -v p="$direct_probes" \
    'BEGIN { printf "%.3f", d + p }') s): ratio $ratio_probes"
echo "  against the queue's own encodes (mean $inside_encodes s): ratio" \
    "$(awk -v w="$wall" -v d="$inside_encodes" 'BEGIN { printf "%.3f", w / d }')"
encode_ok=$(awk -v w="$(worst "${encode_gaps[@]}")" 'BEGIN { print (w <= 100) ? 1 : 0 }')
echo "gap, one encode's end to the next encode's start: $(stats "${encode_gaps[@]}") (target <= 100 ms):" \
    "$(verdict "$encode_ok")"
echo "gap, one encode's end to the next call of FFmpeg or ffprobe: $(stats "${job_gaps[@]}")"
mem_diff=$(awk -v a="$g10" -v b="$g1000" 'BEGIN { printf "%.1f", (b - a) / 1024 }')
mem_ok=$(awk -v d="$mem_diff" 'BEGIN { print (d <= 10 && d >= -10) ? 1 : 0 }')
echo "peak memory growth: 10 items $(awk -v g="$g10" 'BEGIN { printf "%.1f", g / 1024 }') MB," \
    "1000 items $(awk -v g="$g1000" 'BEGIN { printf "%.1f", g / 1024 }') MB: $mem_diff MB apart (target <= 10 MB):" \
    "$(verdict "$mem_ok")"
echo "uploads: $ok of $((2 * clips)) verified whole by the sink"
[ "$ok" -eq $((2 * clips)) ] && [ "$bad" -eq 0 ] && [ "$ratio_ok" -eq 1 ] && [ "$encode_ok" -eq 1 ] && [ "$mem_ok" -eq 1 ]
