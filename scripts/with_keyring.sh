#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked gnome-keyring as its
# Secret Service. The keyring lives in a throw-away home, never the user's own.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
mkdir -p "$scratch/home"
export XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
# The password must not be empty: an empty one asks a prompter that needs a display.
dbus-run-session -- sh -c 'printf "not-empty" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
