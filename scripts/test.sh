#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless: in release
# builds on Qt 6 and on Qt 5, then on Qt 6 with AddressSanitizer and
# UndefinedBehaviorSanitizer. Then fuzzes the readers of outside input, runs the static
# analysis, and builds the Debian package (on Qt 6), checks it, installs it, starts it
# and removes it; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh test
jobs=$(nproc)

scripts/build_release.sh --qt 6
scripts/build_release.sh --qt 5
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTOR_QT_MAJOR=6 -DVANTOR_SANITIZE=ON \
    -DVANTOR_BUILD_BENCH=OFF
cmake --build build/sanitize -j"$jobs"

export QT_QPA_PLATFORM=offscreen
echo "== tests (release build, Qt 6) =="
(cd build/release && ctest --output-on-failure -j"$jobs")
echo "== tests (release build, Qt 5) =="
(cd build/release-qt5 && ctest --output-on-failure -j"$jobs")
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer build, Qt 6) =="
# Leak reports stay off: system libraries (fontconfig, GLib) keep allocations for the process's life.
# A callback that writes to a local of a function that has returned is caught as well.
(cd build/sanitize && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs")

# Each runs even when an earlier one finds something, so one run shows every finding.
status=0
echo "== fuzzing (libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) =="
scripts/fuzz.sh || status=1
echo "== translations (complete, placeholders kept) =="
scripts/translations_check.sh || status=1
echo "== static analysis (clazy, clang-tidy) =="
scripts/static_check.sh || status=1
echo "== Debian package =="
scripts/package_check.sh || status=1
exit $status
