#!/usr/bin/env bash
# The browse grid of the data dialog ("Veritabanı", page "Gözat") over a table of N rows in
# SQLite and in PostgreSQL (a throw-away server on a Unix socket, tests/frontend/postgres-server.sh):
# the time from the statement being set on the shown, empty grid until it has painted its first
# page, then the count query that follows it (count_ms), and the grid scrolled to the end in 200 jumps with the
# most rows the model held and the process's largest resident memory.
#
# Usage:  bench/data-browse.sh [N]          (default: 1000000)
# Env:    BUILD_DIR=build   where data_browse_bench was built (scripts/build.sh data_browse_bench)
#         WORK=<a new temporary folder>   where the SQLite file and the server's files go
#         PG=1              0 leaves PostgreSQL out
#
# Output, one line per source:
#   source=<sqlite|postgresql> rows=<n> count_ms=<ms> first_page_ms=<ms> scroll_200_jumps_ms=<ms> ms_per_jump=<ms>
#   visible_rows=<r> held_rows_max=<rows> rss_before_kb=<kb> rss_max_kb=<kb> last_row_shown=<row>
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
N=${1:-1000000}
BUILD_DIR=${BUILD_DIR:-build}
WORK=${WORK:-$(mktemp -d -t kalvora-browse-bench.XXXXXX)}
PG=${PG:-1}
bench=$root/$BUILD_DIR/bench/data_browse_bench
[ -x "$bench" ] || { echo "build it first: scripts/build.sh data_browse_bench" >&2; exit 1; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

"$bench" "Provider=SQLite;Data Source=$WORK/browse.sqlite;" SATIRLAR "$N"

if [ "$PG" = 1 ]; then
  chmod o+x "$WORK"
  port=$((40000 + $$ % 20000))
  if bash tests/frontend/postgres-server.sh start "$WORK/pg" "$port"; then
    trap 'bash tests/frontend/postgres-server.sh stop "$WORK/pg"' EXIT
    "$bench" "Provider=PostgreSQL;Data Source=$WORK/pg:$port;Database=postgres;User ID=kalvora" satirlar "$N"
  else
    echo "postgresql: no server could be started" >&2
  fi
fi
