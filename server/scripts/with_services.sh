#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL cluster and a redis-server, both listening only on
# sockets in a private folder, and removes them afterwards. The command finds them through
# LINKYARD_TEST_POSTGRES_URL and LINKYARD_TEST_REDIS_URL.
# PostgreSQL refuses to run as root, so under root the cluster runs as the postgres user.
set -euo pipefail
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$pg_bin/initdb" ] || { echo "with_services: PostgreSQL server binaries not found (install-deps installs them)"; exit 1; }
command -v redis-server >/dev/null || { echo "with_services: redis-server not found (install-deps installs it)"; exit 1; }

folder=$(mktemp -d /tmp/linkyard-services.XXXXXX)
chmod 755 "$folder"
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$folder"
  as_owner=(runuser -u postgres --)
fi
redis_pid=""
cleanup() {
  "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$folder/pg" -m immediate stop >/dev/null 2>&1 || true
  [ -n "$redis_pid" ] && kill "$redis_pid" 2>/dev/null && wait "$redis_pid" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT

"${as_owner[@]}" "$pg_bin/initdb" -D "$folder/pg" -A trust -U scores --no-sync >"$folder/initdb.log" 2>&1 ||
  { cat "$folder/initdb.log"; exit 1; }
"${as_owner[@]}" "$pg_bin/pg_ctl" -D "$folder/pg" -l "$folder/pg.log" -w \
  -o "-c listen_addresses='' -k $folder -p 5432 -c fsync=on" start >/dev/null ||
  { cat "$folder/pg.log"; exit 1; }

redis-server --port 0 --unixsocket "$folder/redis.sock" --unixsocketperm 777 --save '' --appendonly no \
  >"$folder/redis.log" 2>&1 &
redis_pid=$!
for _ in $(seq 50); do [ -S "$folder/redis.sock" ] && break; sleep 0.1; done
[ -S "$folder/redis.sock" ] || { cat "$folder/redis.log"; exit 1; }

export LINKYARD_TEST_POSTGRES_URL="postgresql://scores@/postgres?host=$folder&port=5432"
export LINKYARD_TEST_REDIS_URL="redis+unix://$folder/redis.sock"
"$@"
