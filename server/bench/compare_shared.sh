#!/usr/bin/env bash
# Builds measured in turn as pairs of servers sharing one PostgreSQL and Redis tables
# (run_shared_bench.sh): the order reverses every round, so that no build always runs first.
# Usage: server/bench/compare_shared.sh postgresql://URL redis://URL SECONDS ROUNDS BINARY...
#   The store must be seeded (linkyard-scores seed --players N --db URL --ranks URL); BENCH_KINDS
#   picks the requests (default: top10 around own). BENCH_LOCK names a file that each run holds
#   with flock, so that other benchmarks of the same cores wait.
set -euo pipefail
database=$1 ranks=$2 seconds=$3 rounds=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
export BENCH_KINDS=${BENCH_KINDS:-top10 around own}
locked=()
[ -n "${BENCH_LOCK:-}" ] && locked=(flock "$BENCH_LOCK")
for round in $(seq "$rounds"); do
  binaries=("$@")
  [ $((round % 2)) -eq 0 ] && binaries=($(printf '%s\n' "$@" | tac))
  for binary in "${binaries[@]}"; do
    echo "== round $round: $binary"
    "${locked[@]}" "$here/run_shared_bench.sh" "$binary" "$database" "$ranks" 2 "$seconds" | tail -n +2
  done
done
