#!/usr/bin/env bash
# The score server's load figures in one command: builds the server in Release, seeds a new table
# and measures every endpoint with run_bench.sh (three runs each, load average on every line).
# With --postgres the same again on a throwaway PostgreSQL cluster, and two servers sharing it with
# Redis ranks, beside the services that server/scripts/with_services.sh starts. Builds, seeding
# and the services run on BENCH_OTHER_CORES (6-14), away from the server's and wrk's cores.
# Usage: server/bench/run_all.sh [--postgres] [--players N] [--seconds S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
players=1000000 seconds=8 postgres=""
while [ $# -gt 0 ]; do
  case $1 in
    --postgres) postgres=1 ;;
    --players) players=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    *) echo "usage: $0 [--postgres] [--players N] [--seconds S]" >&2; exit 2 ;;
  esac
  shift
done
other=${BENCH_OTHER_CORES:-6-14}
build=$root/build/bench-server
taskset -c "$other" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLINKYARD_BENCH=OFF >/dev/null
taskset -c "$other" cmake --build "$build" -j "$(taskset -c "$other" nproc)" --target linkyard-scores >/dev/null
binary=$build/server/linkyard-scores
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "$0: failed (line $LINENO, status $?); the figures above are incomplete" >&2' ERR

echo "== SQLite, $players players"
taskset -c "$other" "$binary" seed --players "$players" --db "$work/scores.db" | tail -1
sync
BENCH_REPEAT=${BENCH_REPEAT:-3} "$here/run_bench.sh" "$binary" "$work/scores.db" "$seconds"
BENCH_KINDS=post BENCH_CONNECTIONS="16 256" BENCH_REPEAT=${BENCH_REPEAT:-3} \
  "$here/run_bench.sh" "$binary" "$work/scores.db" "$seconds"

[ -n "$postgres" ] || exit 0
export binary players seconds here
taskset -c "$other" "$root/server/scripts/with_services.sh" bash -c '
  set -euo pipefail
  echo "== PostgreSQL, $players players"
  # With --ranks, seeding empties Redis, and the first shared server fills it from PostgreSQL.
  "$binary" seed --players "$players" --db "$LINKYARD_TEST_POSTGRES_URL" --ranks "$LINKYARD_TEST_REDIS_URL" | tail -1
  BENCH_REPEAT=${BENCH_REPEAT:-3} "$here/run_bench.sh" "$binary" "$LINKYARD_TEST_POSTGRES_URL" "$seconds"
  echo "== two servers on one PostgreSQL, Redis ranks"
  "$here/run_shared_bench.sh" "$binary" "$LINKYARD_TEST_POSTGRES_URL" "$LINKYARD_TEST_REDIS_URL" 2 "$seconds"
'
