#!/usr/bin/env bash
# Where a post's time goes: the disk's own flush times first (flush_latency.py, no server), then
# the server under score posts with wrk's latency distribution beside the durations of every
# fdatasync the server made (perf trace) and the server's CPU time per post, all from one run.
# Usage: server/bench/trace_posts.sh BINARY SEEDED.db [SECONDS] [CONNECTIONS]
#   Run it inside flock /work/.bench.lock like every benchmark; cores as in run_bench.sh.
set -euo pipefail
binary=$1
database=$2
seconds=${3:-6}
connections=${4:-64}
server_cores=${BENCH_SERVER_CORES:-0,1}
wrk_cores=${BENCH_WRK_CORES:-2-4}
other_cores=${BENCH_OTHER_CORES:-6-14}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/listening_port.sh"
source "$here/wrk_figure.sh"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid"; rm -rf "$work"' EXIT

taskset -c "$other_cores" python3 "$here/flush_latency.py" "$(dirname "$database")" 3
taskset -c "$server_cores" "$binary" serve --listen 127.0.0.1:0 --db "$database" --threads 2 \
  --rate-per-address 0 --rate-per-player 0 >"$work/out" 2>&1 &
pid=$!
port=$(listening_port "$work/out")
python3 "$here/make_requests.py" "$port" 1000 "$work/requests.lua"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
BENCH_KIND=post BENCH_REQUESTS="$work/requests.lua" taskset -c "$wrk_cores" \
  wrk --latency -t"$(taskset -c "$wrk_cores" nproc)" -c"$connections" -d"${seconds}s" -s "$here/requests.lua" \
  "http://127.0.0.1:$port" >"$work/wrk" &
load=$!
sleep 1
taskset -c "$other_cores" perf trace -p "$pid" -e fdatasync -o "$work/trace" -- sleep $((seconds - 2)) 2>/dev/null
wait "$load"
after=$(ticks)
figure=$(wrk_figure post "$work/wrk")
echo "$figure, $connections connections, load $(cut -d' ' -f1-3 /proc/loadavg)"
grep -A4 "Latency Distribution" "$work/wrk" | tail -4 | tr -s ' ' | paste -sd, | sed 's/^/wrk latency:/'
rate=$(sed 's/^post: \([0-9]*\) req.*/\1/' <<<"$figure")
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v r="$rate" -v s="$seconds" \
  'BEGIN { printf "server CPU: %.2f cores, %.1f us a post\n", t / hz / s, t / hz * 1e6 / (r * s) }'
sed -n 's/.*( *\([0-9.]*\) ms).*fdatasync.*/\1/p' "$work/trace" | sort -n | awk -v s=$((seconds - 2)) -v r="$rate" '
  { v[NR] = $1 }
  END {
    if (NR == 0) { print "no fdatasync traced" > "/dev/stderr"; exit 1 }
    printf "server fdatasync: %d a second (%.1f posts each), p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n",
      NR / s, r * s / NR, v[int(NR * .5) + 1], v[int(NR * .9) + 1], v[int(NR * .99) + 1], v[NR] }'
