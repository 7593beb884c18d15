#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless: on Qt 6 with
# AddressSanitizer and UndefinedBehaviorSanitizer, and in a release build on Qt 5. Then
# fuzzes the readers of outside input, runs the static analysis, and builds the Debian
# package (from a Qt 6 release build), checks it, installs it, starts it and removes it;
# any finding fails.
# The Qt 6 suite runs in the sanitized tree only: the same tests, with memory and undefined
# behaviour checked, so a second Qt 6 tree of them would add build time and catch nothing
# more. Its release tree builds only what the package holds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh test
jobs=$(nproc)
# Each stage ends with its wall and CPU time, which shows where a small machine's time goes.
TIMEFORMAT='   (%R s wall, %U s user, %S s sys)'

echo "== build (release, Qt 5) =="
time scripts/build_release.sh --qt 5
echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer, Qt 6) =="
time {
    # A sanitizer's report names files and lines from the line tables (-g1) alone.
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVANTOR_QT_MAJOR=6 \
        -DVANTOR_SANITIZE=ON -DVANTOR_BUILD_BENCH=OFF
    cmake --build build/sanitize -j"$jobs"
}

export QT_QPA_PLATFORM=offscreen
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer build, Qt 6) =="
# Leak reports stay off: system libraries (fontconfig, GLib) keep allocations for the process's life.
# A callback that writes to a local of a function that has returned is caught as well.
time (cd build/sanitize && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs")
echo "== tests (release build, Qt 5) =="
time (cd build/release-qt5 && ctest --output-on-failure -j"$jobs")

# Each runs even when an earlier one finds something, so one run shows every finding.
status=0
echo "== fuzzing (libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) =="
time scripts/fuzz.sh || status=1
echo "== translations (complete, placeholders kept) =="
time scripts/translations_check.sh || status=1
echo "== static analysis (clazy, clang-tidy) =="
time scripts/static_check.sh || status=1
echo "== Debian package =="
time scripts/package_check.sh || status=1
exit $status
