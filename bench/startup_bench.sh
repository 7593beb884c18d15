#!/usr/bin/env bash
# Start-up time of the main window with and without a working credential store, and
# with one that does not answer.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target startup_bench -j"$(nproc)" >/dev/null
bin=$PWD/$build/bench/startup_bench
runs=7
export QT_QPA_PLATFORM=offscreen
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# Inside a keyring session: stops the session's own Secret Service daemon (it keeps its
# bus name, so requests wait for an answer that never comes), runs the command, resumes it.
stopped_keyring() {
    scripts/with_keyring.sh sh -c '
        secret-tool lookup probe none >/dev/null 2>&1 # the daemon owns its bus name from here on
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets | awk "/uint32/ {print \$2}")
        [ -n "$pid" ] || { echo "no Secret Service daemon found" >&2; exit 1; }
        kill -STOP "$pid"
        trap "kill -CONT $pid" EXIT
        "$@"' sh "$@"
}

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m}'; }
measure() { for _ in $(seq $runs); do HOME=$home "$@" "$bin" 2>/dev/null; done | median; }

echo "window construction, median of $runs runs (ms):"
printf '  %-48s %s\n' "Secret Service (gnome-keyring) answering:" "$(measure scripts/with_keyring.sh)"
printf '  %-48s %s\n' "keyring started on demand, login keyring locked:" \
    "$(measure env -u DBUS_SESSION_BUS_ADDRESS dbus-run-session --)"
printf '  %-48s %s\n' "no session bus at all:" \
    "$(measure env DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus)"
printf '  %-48s %s\n' "Secret Service stopped (never answers):" "$(measure stopped_keyring)"
echo "target: at most 100 ms in every case"
