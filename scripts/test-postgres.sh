#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests: a new cluster in a temporary folder, listening on a
# free port of 127.0.0.1 only, with trust authentication for its one user. The server refuses to
# run as root, so under root it runs as the unprivileged user "nobody".
#
#   scripts/test-postgres.sh start   prints the folder and the connection URI (eval-able lines)
#   scripts/test-postgres.sh stop DIR
#   scripts/test-postgres.sh halt DIR     stops the server as its administrator would, keeping its data
#   scripts/test-postgres.sh resume DIR   starts a halted server again on its port
set -euo pipefail

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
[ -x "$bindir/initdb" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_server() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

# A port nothing listens on (the server's start is tried again on another when one is taken meanwhile).
free_port() {
    local port
    while :; do
        port=$(shuf -i 20000-60000 -n 1)
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
    done
}

# Durability is not what the tests measure; fsync off keeps the many small databases quick.
start_server() {
    as_server "$bindir/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 \
        -o "-h 127.0.0.1 -p $2 -k $1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
        start >/dev/null
}

case "${1:-}" in
start)
    dir=$(mktemp -d /tmp/berthwise-pg.XXXXXX)
    chmod 755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown nobody "$dir"
    as_server "$bindir/initdb" -D "$dir/data" -U berthwise --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; exit 1; }
    for attempt in 1 2 3 4 5; do
        port=$(free_port)
        if start_server "$dir" "$port"; then
            break
        fi
        [ "$attempt" -eq 5 ] && { cat "$dir/server.log" >&2; exit 1; }
    done
    echo "$port" >"$dir/port"
    echo "BERTHWISE_TEST_PG_DIR=$dir"
    echo "BERTHWISE_TEST_PG=postgresql://berthwise@127.0.0.1:$port/postgres"
    ;;
stop)
    dir=${2:?folder}
    [ -d "$dir/data" ] && as_server "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
halt)
    dir=${2:?folder}
    as_server "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    ;;
resume)
    dir=${2:?folder}
    start_server "$dir" "$(cat "$dir/port")" || { cat "$dir/server.log" >&2; exit 1; }
    ;;
*)
    echo "usage: $0 start | stop DIR | halt DIR | resume DIR" >&2
    exit 2
    ;;
esac
