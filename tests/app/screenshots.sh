#!/usr/bin/env bash
# Takes pictures of the designer's main window and start screen under Xvfb, for a person to look
# at (not part of ctest). Usage: tests/app/screenshots.sh [OUTPUT_FOLDER]; needs a build.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
out=${1:-$PWD/screenshots}
mkdir -p "$out"
export KALVORA_SCREENSHOTS=$out QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/app/mainwindow/mainwindow_tests" \
  --gtest_also_run_disabled_tests --gtest_filter='Screenshots.*'
ls -1 "$out"/*.png
