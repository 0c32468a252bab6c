#!/usr/bin/env bash
# Runs every test suite of an existing build (scripts/build.sh), starting the services they need.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
# The designer keeps settings, the print log and recovery files in the user's XDG folders; the
# tests get folders of their own, so they neither read a user's settings nor write into them.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state
# The printing tests print through a CUPS queue named "PDF"; the scheduler stays up afterwards.
scripts/cups-pdf-queue.sh
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" "$@"
