#!/usr/bin/env bash
# Headless benchmark: 10 generated 20 s 720p clips compressed by the command line at
# level "fast", without a display. Prints:
#   - the run's wall time against the same encodes run directly, back to back
#     (target <= 1.02x);
#   - the time from the program's start to its first FFmpeg launch (target <= 150 ms),
#     and to the first encode;
#   - the program's own peak resident memory, FFmpeg not counted (target < 60 MiB).
# FFmpeg and ffprobe are run through thin wrappers in the working directory (where the
# program looks first) that log when each call starts.
#
#   bench/headless_bench.sh [clips]    (default 10; BUILD_DIR overrides the build directory)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench-headless}
clips=${1:-10}
ffmpeg_bin=$(command -v ffmpeg)
ffprobe_bin=$(command -v ffprobe)

echo "== building (Release) in $build =="
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF -DVANTOR_BUILD_BENCH=OFF >/dev/null
# The machine may be shared: four build jobs unless told otherwise.
cmake --build "$build" -j"${JOBS:-4}" --target vantor_video_compressor >/dev/null
app=$build/vantor-video-compressor

work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-headless-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/clips" "$work/run" "$work/calls" "$work/home" "$work/direct"
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/vantor-bench-bus
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

echo "== generating $clips clips of 20 s at 1280x720, 30 fps, with sound =="
for i in $(seq -w 1 "$clips"); do
    "$ffmpeg_bin" -v error -f lavfi -i "testsrc2=size=1280x720:rate=30" -f lavfi -i "sine=frequency=$((300 + 10#$i * 20))" \
        -t 20 -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -y "$work/clips/clip$i.mp4"
done

for tool in ffmpeg ffprobe; do
    real=$ffmpeg_bin
    [ $tool = ffprobe ] && real=$ffprobe_bin
    cat >"$work/run/$tool" <<WRAP
#!/usr/bin/env bash
id=\$EPOCHREALTIME.\$\$
printf '%s\0' "\$@" >"$work/calls/$tool.\$id.args"
echo "$tool start \$EPOCHREALTIME \$id" >>"$work/calls/log"
exec "$real" "\$@"
WRAP
    chmod +x "$work/run/$tool"
done

echo "== the headless run =="
cd "$work/run"
start=$EPOCHREALTIME
"$app" --headless --level fast "$work"/clips/clip*.mp4 >"$work/stdout" 2>"$work/stderr" &
pid=$!
peak=0
while kill -0 "$pid" 2>/dev/null; do
    hwm=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.05
done
wait "$pid" || { echo "the run failed:"; cat "$work/stderr"; exit 1; }
end=$EPOCHREALTIME
run_s=$(echo "$end - $start" | bc -l)
[ "$(wc -l <"$work/stdout")" -eq "$clips" ] || { echo "expected $clips result lines:"; cat "$work/stdout"; exit 1; }

first_call=$(awk '$2 == "start" { print $3; exit }' "$work/calls/log")
# An encode is the call that writes an .mp4 (the others probe or ask for the version).
first_encode=
encodes=()
for args in $(ls "$work"/calls/ffmpeg.*.args | sort -t. -k2,3 -n); do
    if tr '\0' '\n' <"$args" | grep -q '_compressed_10x\|\.tmp\|\.mp4$' && tr '\0' '\n' <"$args" | grep -q -- '-c:v'; then
        encodes+=("$args")
        if [ -z "$first_encode" ]; then
            id=${args#"$work"/calls/ffmpeg.}
            id=${id%.args}
            first_encode=$(awk -v id="$id" '$4 == id { print $3; exit }' "$work/calls/log")
        fi
    fi
done
[ "${#encodes[@]}" -eq "$clips" ] || { echo "found ${#encodes[@]} encodes, expected $clips"; exit 1; }

echo "== the same encodes, back to back =="
direct_start=$EPOCHREALTIME
n=0
for args in "${encodes[@]}"; do
    n=$((n + 1))
    mapfile -d '' argv <"$args"
    # The output goes elsewhere, so nothing the run made is touched.
    last=$((${#argv[@]} - 1))
    argv[$last]=$work/direct/out$n.mp4
    "$ffmpeg_bin" "${argv[@]}" >/dev/null 2>&1
done
direct_s=$(echo "$EPOCHREALTIME - $direct_start" | bc -l)

printf 'headless run:           %.2f s for %d clips\n' "$run_s" "$clips"
printf 'encodes back to back:   %.2f s\n' "$direct_s"
printf 'ratio:                  %.3fx (target <= 1.02x)\n' "$(echo "$run_s / $direct_s" | bc -l)"
printf 'start to first FFmpeg:  %.0f ms (target <= 150 ms)\n' "$(echo "($first_call - $start) * 1000" | bc -l)"
# The encode follows the one probe it needs (HDR and rotation change its command); on
# Debian's FFmpeg that probe alone is about 120 ms of library loading.
printf 'start to first encode:  %.0f ms\n' "$(echo "($first_encode - $start) * 1000" | bc -l)"
printf 'peak RSS of the program: %.1f MiB (target < 60 MiB)\n' "$(echo "$peak / 1024" | bc -l)"
