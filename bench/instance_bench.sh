#!/usr/bin/env bash
# A second launch while the window runs: the time until it has handed its path to the
# running window and ended (target: within 500 ms), over several launches.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build_release.sh --qt 6 vantor_video_compressor >/dev/null
runs=${RUNS:-7}
export QT_QPA_PLATFORM=offscreen BIN=$PWD/build/release/vantor-video-compressor RUNS=$runs
scripts/with_keyring.sh bash -c '
    set -euo pipefail
    work=$(mktemp -d)
    trap "kill \$first 2>/dev/null || true; rm -rf \$work" EXIT
    printf "not a video\n" >"$work/notes.txt"
    "$BIN" >"$work/first.log" 2>&1 &
    first=$!
    sleep 3 # the window is up and listening
    for i in $(seq "$RUNS"); do
        start=$(date +%s%N)
        status=0
        "$BIN" "$work/notes.txt" >/dev/null 2>&1 || status=$?
        end=$(date +%s%N)
        echo "launch $i: $(( (end - start) / 1000000 )) ms, exit $status"
    done | tee "$work/runs"
    kill -0 "$first" || { echo "the first window ended" >&2; exit 1; }
    sort -t" " -k3 -n "$work/runs" | awk "{print \$3}" |
        awk "{a[NR]=\$1} END {printf \"median %d ms, worst %d ms (target ≤ 500 ms)\\n\", a[int((NR+1)/2)], a[NR]}"
'
