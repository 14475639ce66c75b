#!/usr/bin/env bash
# Old build against new, interleaved in one run so that both meet the same disk and neighbours:
# each round measures every binary once with run_bench.sh, each on its own copy of one seeded table.
# Usage: server/bench/compare.sh SEEDED.db SECONDS ROUNDS BINARY...
#   The BENCH_* settings of run_bench.sh apply (BENCH_KINDS=post BENCH_CONNECTIONS="16 64 256").
set -euo pipefail
seeded=$1 seconds=$2 rounds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq "$#"); do cp "$seeded" "$work/$i.db"; done
# The copies' write-back would otherwise meet the first round's log flushes.
sync
for round in $(seq "$rounds"); do
  i=0
  for binary in "$@"; do
    i=$((i + 1))
    echo "== round $round: $binary"
    "$here/run_bench.sh" "$binary" "$work/$i.db" "$seconds"
  done
done
