#!/bin/sh
# Run under xvfb-run: copies a design's first block in one process, pastes it in a second, and
# waits for the first to see that it no longer owns the clipboard.
#   cross_process.sh PROGRAM DESIGN.bed WORK_FOLDER
set -eu
program=$1
design=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
"$program" copy "$design" "$work/ready" &
copier=$!
trap 'kill $copier 2>/dev/null || true' EXIT
tries=0
while [ ! -e "$work/ready" ]; do
    kill -0 $copier 2>/dev/null || { echo "the copying process ended before it copied" >&2; exit 1; }
    tries=$((tries + 1))
    [ $tries -le 300 ] || { echo "the copying process did not copy within 30 s" >&2; exit 1; }
    sleep 0.1
done
"$program" paste "$design" "$work/pasted.bed"
wait $copier || { echo "the copying process did not see the paste take the clipboard" >&2; exit 1; }
test -s "$work/pasted.bed"
