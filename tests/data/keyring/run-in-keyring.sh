#!/usr/bin/env bash
# Runs a program against a Secret Service of its own: a private D-Bus session with
# gnome-keyring-daemon, whose login keyring is created and unlocked with a test password, and
# HOME and the XDG folders in a temporary folder. The user's own keyring is never touched.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
dbus-run-session -- bash -c '
  printf %s kalvora-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' run-in-keyring "$@"
