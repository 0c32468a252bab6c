#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ ($FUZZ_BUILD_DIR) and runs each for a
# bounded time (FUZZ_SECONDS, default 60) on a copy of its corpus. What a run finds is kept in
# <build>/findings/<target>/; a mended finding's minimized input belongs in fuzz/corpus/<name>/.
#   scripts/fuzz.sh                    build, then run every target
#   scripts/fuzz.sh csv_fuzz rtf_fuzz  build, then run those targets
#   scripts/fuzz.sh --build-only       build only (ctest runs this as fuzz_targets_build_clang)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
# Worktrees of the same repository share compiled objects through ccache (as scripts/build.sh).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
targets=${*:-$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DKALVORA_LIBFUZZER=ON -DKALVORA_TESTS=OFF \
  -DKALVORA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target $targets
$build_only && exit 0
status=0
for t in $targets; do
  work=$(mktemp -d)
  findings="$build/findings/$t"
  mkdir -p "$findings"
  cp -r fuzz/corpus/"${t%_fuzz}"/. "$work"/ 2>/dev/null || true
  "$build/fuzz/$t" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$findings/" "$work" || status=1
  rm -rf "$work"
done
exit $status
