#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL server on a Unix socket in FOLDER (trust login, superuser
# "kalvora"). As root the server runs as the "postgres" user.
#   postgres-server.sh start FOLDER PORT
#   postgres-server.sh stop FOLDER
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "no PostgreSQL server installed" >&2; exit 77; }
folder=$2
as_owner() { if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
case $1 in
  start)
    port=$3
    mkdir -p "$folder"
    [ "$(id -u)" = 0 ] && chown postgres "$folder"
    as_owner "$bin/initdb" -D "$folder/data" -U kalvora -A trust -E UTF8 >"$folder/initdb.log" 2>&1
    as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
      -o "-k $folder -p $port -c listen_addresses=''" start >/dev/null
    ;;
  stop)
    as_owner "$bin/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null
    ;;
esac
