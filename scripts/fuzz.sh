#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a bounded time
# (FUZZ_SECONDS, default 60) on a copy of its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DKALVORA_LIBFUZZER=ON -DKALVORA_TESTS=OFF \
  -DKALVORA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
targets=$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target $targets
for t in $targets; do
  subject=${t%_fuzz}
  work=$(mktemp -d)
  cp -r fuzz/corpus/"$subject"/. "$work"/ 2>/dev/null || true
  "$build/fuzz/$t" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -timeout=10 "$work"
  rm -rf "$work"
done
