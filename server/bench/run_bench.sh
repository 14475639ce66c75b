#!/usr/bin/env bash
# Load benchmark of the score server with wrk: the server pinned to two cores, wrk on others.
# Usage: server/bench/run_bench.sh BINARY DATABASE [SECONDS]
#   DATABASE: a SQLite file or a postgresql:// URL, already seeded (linkyard-scores seed --players N).
set -euo pipefail
binary=$1
database=$2
seconds=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid"; rm -rf "$work"' EXIT

taskset -c 0,1 "$binary" serve --listen 127.0.0.1:0 --db "$database" --threads 2 \
  --rate-per-address 0 --rate-per-player 0 >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 600); do
  port=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/out"; exit 1; }
head -1 "$work/out"
python3 "$here/make_requests.py" "$port" 1000 "$work/requests.lua"

for kind in health top10 around own post; do
  BENCH_KIND=$kind BENCH_REQUESTS="$work/requests.lua" taskset -c 2-5 \
    wrk -t4 -c64 -d"${seconds}s" -s "$here/requests.lua" "http://127.0.0.1:$port" | tail -1
done
