#!/usr/bin/env bash
# How long the window's event loop goes without a turn while a dropped folder of 200
# text files and one video is taken in (target: at most 50 ms). Runs the queue test's
# case for it several times and prints each figure and the worst.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build_release.sh --qt 6 test_queue_workflow >/dev/null
runs=${RUNS:-5}
export QT_QPA_PLATFORM=offscreen
worst=0
for i in $(seq "$runs"); do
    gap=$(scripts/with_keyring.sh build/release/tests/test_queue_workflow \
        folder_of_non_videos_keeps_the_window_responsive 2>&1 |
        sed -n 's/.*Longest event-loop gap while taking in the folder: \([0-9]*\) ms.*/\1/p')
    [ -n "$gap" ] || { echo "run $i printed no figure" >&2; exit 1; }
    echo "run $i: longest event-loop gap ${gap} ms"
    [ "$gap" -gt "$worst" ] && worst=$gap
done
echo "worst of $runs runs: ${worst} ms (target ≤ 50 ms)"
