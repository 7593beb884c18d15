#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (clang, ASan + UBSan) in build/fuzz and runs
# each for a bounded time, several at once. Fails on any finding: a crash, a broken
# property, a leak, a sanitizer report, or one input that runs too long or takes too much
# memory. Findings are kept in build/fuzz/findings/<target>/.
# Usage: scripts/fuzz.sh [seconds per target, default 20] [target...]
# FUZZ_JOBS sets how many run at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-20}
if [ $# -gt 0 ]; then shift; fi
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds per target] [target...]" >&2; exit 2; }
jobs=${FUZZ_JOBS:-$(nproc)}
build=build/fuzz

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTOR_FUZZ=ON -DVANTOR_BUILD_TESTS=OFF -DVANTOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for seeds in tests/fuzz/corpus/*/; do
        targets+=("fuzz_$(basename "$seeds")")
    done
fi

# One target: new inputs go to a scratch corpus, the committed seeds are only read.
# Its exit status goes to a file, as `wait -n` below may already have collected it.
run_target() {
    local name=$1 seeds=$root/tests/fuzz/corpus/${1#fuzz_} status=0
    local corpus=$root/$build/corpus/${name#fuzz_} findings=$root/$build/findings/${name#fuzz_}
    mkdir -p "$corpus" "$findings"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan_suppressions.txt:print_suppressions=0 \
        "$root/$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" \
        >"$root/$build/$name.log" 2>&1 || status=$?
    echo "$status" >"$root/$build/$name.status"
}

for name in "${targets[@]}"; do
    [ -d "tests/fuzz/corpus/${name#fuzz_}" ] || { echo "no seed corpus for $name" >&2; exit 2; }
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    echo "fuzzing $name for ${seconds}s"
    rm -f "$build/$name.status"
    run_target "$name" &
done
wait

# The last value libFuzzer printed for a statistic of the target's log.
final_stat() { sed -n "s/^stat::$2: *//p" "$1" | tail -1; }

failed=()
printf '%-20s %8s %8s %8s %8s %8s %8s\n' target seeds execs exec/s cov ft rss_mb
for name in "${targets[@]}"; do
    log=$build/$name.log
    [ "$(cat "$build/$name.status" 2>/dev/null)" = 0 ] || failed+=("$name")
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE ' "$log" | tail -1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
    printf '%-20s %8s %8s %8s %8s %8s %8s\n' "$name" "$(find "tests/fuzz/corpus/${name#fuzz_}" -type f | wc -l)" \
        "$(final_stat "$log" number_of_executed_units)" "$(final_stat "$log" average_exec_per_sec)" \
        "${cov:--}" "${ft:--}" "$(final_stat "$log" peak_rss_mb)"
done

if [ ${#failed[@]} -gt 0 ]; then
    for name in "${failed[@]}"; do
        echo "== finding in $name (log: $build/$name.log) =="
        grep -E -A40 '==ERROR|property does not hold|runtime error|ALARM|out-of-memory' "$build/$name.log" | head -60
    done
    echo "Fuzzing found faults in: ${failed[*]}; the inputs are in $build/findings/" >&2
    exit 1
fi
echo "Fuzzing found nothing."
