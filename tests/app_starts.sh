#!/usr/bin/env bash
# Starts the real executable headless and under Xvfb and checks that its window
# comes up and stays up. Usage: app_starts.sh PATH_TO_EXECUTABLE
set -euo pipefail
app=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus

# Offscreen: still running after two seconds means it built its window and entered the event loop.
QT_QPA_PLATFORM=offscreen "$app" &
pid=$!
sleep 2
kill -0 "$pid" || { echo "FAIL: the application exited under the offscreen platform"; exit 1; }
kill "$pid"; wait "$pid" 2>/dev/null || true
echo "offscreen: running"

# A real X server: the main window must be mapped with its title.
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    "$1" & pid=$!
    for i in $(seq 100); do
        if xwininfo -root -tree | grep -q "\"Vantor Video Compressor & Uploader\""; then
            xwininfo -root -tree | grep "Vantor Video Compressor & Uploader"
            kill $pid; wait $pid 2>/dev/null; exit 0
        fi
        kill -0 $pid 2>/dev/null || { echo "FAIL: the application exited under Xvfb"; exit 1; }
        sleep 0.1
    done
    echo "FAIL: no main window appeared under Xvfb"; kill $pid; exit 1' sh "$app"
echo "Xvfb: window shown"
