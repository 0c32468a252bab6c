#!/usr/bin/env bash
# Configures and builds Kalvora into build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
# Worktrees of the same repository share compiled objects through ccache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# Debug builds would otherwise hash the checkout's own folder and never share an object.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
