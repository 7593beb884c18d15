#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked gnome-keyring as its
# Secret Service. The keyring lives in a throw-away home, never the user's own.
set -euo pipefail
scratch=$(mktemp -d)
# The daemon forks away from the session and does not always notice the bus is gone:
# end the one this session started (it alone has this runtime directory).
cleanup() {
    for pid in $(pgrep gnome-keyring || true); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$scratch/runtime"; then
            kill -CONT "$pid" 2>/dev/null || true # a test may have stopped it
            kill "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime"
mkdir -p "$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
# The password must not be empty: an empty one asks a prompter that needs a display.
status=0
dbus-run-session -- sh -c 'printf "not-empty" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@" || status=$?
exit $status
