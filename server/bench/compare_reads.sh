#!/usr/bin/env bash
# Two builds of the server measured in turns on the read endpoints, so that both see the same
# machine: old then new, then new then old, and so on, each run by run_bench.sh.
# Usage: server/bench/compare_reads.sh [--shared] OLD_BINARY NEW_BINARY DATABASE [SECONDS] [ROUNDS]
#   With --shared, DATABASE is a seeded postgresql:// URL and each build runs as two servers
#   sharing it and the Redis tables of BENCH_RANKS (run_shared_bench.sh).
#   BENCH_KINDS picks the reads (default: top10 around own); the other BENCH_ settings pass through.
#   BENCH_LOCK names a file to hold (flock) for each measured run, so that other benchmarks wait.
set -euo pipefail
shared=""
[ "${1:-}" = --shared ] && { shared=1; shift; }
old=$1 new=$2 database=$3 seconds=${4:-8} rounds=${5:-3}
here=$(cd "$(dirname "$0")" && pwd)
export BENCH_KINDS=${BENCH_KINDS:-top10 around own}
locked=()
[ -n "${BENCH_LOCK:-}" ] && locked=(flock "$BENCH_LOCK")
for round in $(seq "$rounds"); do
  order="old new"
  [ $((round % 2)) -eq 0 ] && order="new old"
  for build in $order; do
    binary=$old
    [ "$build" = new ] && binary=$new
    if [ -n "$shared" ]; then
      "${locked[@]}" "$here/run_shared_bench.sh" "$binary" "$database" "$BENCH_RANKS" 2 "$seconds"
    else
      "${locked[@]}" "$here/run_bench.sh" "$binary" "$database" "$seconds"
    fi | tail -n +2 | sed "s/^/round $round, $build: /"
  done
done
