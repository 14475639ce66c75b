#!/usr/bin/env bash
# Sends COUNT malformed and hostile requests of every kind at a fresh server and reports that all
# were refused with 4xx and the server stayed up; then checks the rate limits with valid requests.
# Usage: server/bench/run_hostile.sh BINARY [COUNT]
set -euo pipefail
binary=$1
count=${2:-100000}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/listening_port.sh"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid"; rm -rf "$work"' EXIT

start() {
  "$binary" serve --listen 127.0.0.1:0 --db "$work/scores.db" --threads 2 "$@" >"$work/out" 2>&1 &
  pid=$!
  port=$(listening_port "$work/out" 10)
}
stop() { kill -TERM "$pid"; wait "$pid"; pid=""; }

start --rate-per-address 0 --rate-per-player 0
python3 "$here/make_hostile.py" "$port" "$work/hostile.lua"
BENCH_REQUESTS="$work/hostile.lua" BENCH_COUNT=$count BENCH_THREADS=2 \
  wrk -t2 -c16 -d120s -s "$here/hostile.lua" "http://127.0.0.1:$port" | tail -1
python3 "$here/raw_hostile.py" "$port" 700
curl -fsS "http://127.0.0.1:$port/health" >/dev/null && echo "server still up: health answered"
stop

# With the limits on, a flood of valid requests from one address meets 429 after its burst.
start
python3 "$here/make_hostile.py" "$port" "$work/hostile.lua"  # logs in once, as the game does
wrk -t1 -c4 -d2s "http://127.0.0.1:$port/health" >"$work/flood"
total=$(sed -n 's/^ *\([0-9]*\) requests in.*/\1/p' "$work/flood")
refused=$(sed -n 's/^ *Non-2xx or 3xx responses: *\([0-9]*\).*/\1/p' "$work/flood")
echo "rate limit: $total requests in 2 s from one address, ${refused:-0} refused"
curl -s "http://127.0.0.1:$port/metrics" | grep '^linkyard_throttled_total'
stop
