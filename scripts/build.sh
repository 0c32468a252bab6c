#!/usr/bin/env bash
# Configures and builds Kalvora into build/ (or $BUILD_DIR).
#   scripts/build.sh                      everything: programs, tests, benchmarks, fuzz replays
#   scripts/build.sh Tesmar Pravento      only the named targets (the programs and what they link)
#   scripts/build.sh -DCMAKE_BUILD_TYPE=Release [TARGET...]   options starting with '-' go to cmake
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
options=()
targets=()
for arg in "$@"; do
  case $arg in
    -*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
# Worktrees of the same repository share compiled objects through ccache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# Debug builds would otherwise hash the checkout's own folder and never share an object.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" "${targets[@]}"
