#!/usr/bin/env bash
# Load benchmark of the score server with wrk: the server pinned to two cores, wrk on others.
# Usage: server/bench/run_bench.sh BINARY DATABASE [SECONDS]
#   DATABASE: a SQLite file or a postgresql:// URL, already seeded (linkyard-scores seed --players N).
#   BINARY may also be bench/score_httplib_server, the same API over cpp-httplib.
# BENCH_KINDS picks the measurements (default: health top10 around own post), BENCH_CONNECTIONS
# wrk's connections (64; several, as in "16 64 256", measure each), BENCH_REPEAT how often each is
# measured (1), BENCH_SERVER_CORES and BENCH_WRK_CORES the cores (0,1 and 2-4, one wrk thread each),
# BENCH_RANKS a redis:// URL for shared tables. Every figure line ends with the load average.
set -euo pipefail
binary=$1
database=$2
seconds=${3:-10}
kinds=${BENCH_KINDS:-health top10 around own post}
connections=${BENCH_CONNECTIONS:-64}
repeat=${BENCH_REPEAT:-1}
server_cores=${BENCH_SERVER_CORES:-0,1}
wrk_cores=${BENCH_WRK_CORES:-2-4}
wrk_threads=$(taskset -c "$wrk_cores" nproc)
[[ $repeat =~ ^[1-9][0-9]*$ ]] || { echo "$0: BENCH_REPEAT must be 1 or more" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
source "$here/listening_port.sh"
source "$here/wrk_figure.sh"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid"; rm -rf "$work"' EXIT

if [ "$(basename "$binary")" = score_httplib_server ]; then
  command=("$binary" "$database" "${connections##* }")  # a pool thread for every connection
else
  command=("$binary" serve --listen 127.0.0.1:0 --db "$database" --threads 2
           --rate-per-address 0 --rate-per-player 0)
  [ -n "${BENCH_RANKS:-}" ] && command+=(--ranks "$BENCH_RANKS")
fi
taskset -c "$server_cores" "${command[@]}" >"$work/out" 2>&1 &
pid=$!
port=$(listening_port "$work/out")
grep -m1 "listening on" "$work/out"
python3 "$here/make_requests.py" "$port" 1000 "$work/requests.lua"

figures=0
for kind in $kinds; do
  for count in $connections; do
    for _ in $(seq "$repeat"); do
      BENCH_KIND=$kind BENCH_REQUESTS="$work/requests.lua" taskset -c "$wrk_cores" \
        wrk -t"$wrk_threads" -c"$count" -d"${seconds}s" -s "$here/requests.lua" "http://127.0.0.1:$port" >"$work/wrk"
      kill -0 "$pid" 2>/dev/null || { echo "$0: the server died during $kind:" >&2; cat "$work/out" >&2; exit 1; }
      figure=$(wrk_figure "$kind" "$work/wrk")  # an assignment, so that a failure stops the script
      echo "$figure, $count connections, load $(cut -d' ' -f1-3 /proc/loadavg)"
      figures=$((figures + 1))
    done
  done
done
[ "$figures" -gt 0 ] || { echo "$0: nothing was measured (BENCH_KINDS and BENCH_CONNECTIONS empty?)" >&2; exit 2; }
