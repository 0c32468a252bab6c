#!/usr/bin/env bash
# Runs every test suite of an existing build (scripts/build.sh), starting the services they need.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
# The printing tests print through a CUPS queue named "PDF"; the scheduler stays up afterwards.
scripts/cups-pdf-queue.sh
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" "$@"
