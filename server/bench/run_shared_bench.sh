#!/usr/bin/env bash
# Load benchmark of several score servers sharing one PostgreSQL and Redis score tables: each server
# on a core of its own within the two benchmark cores, one wrk per server on other cores; the
# figures are the sum of requests per second and the worst p99.
# Usage: server/bench/run_shared_bench.sh BINARY postgresql://URL redis://URL [PROCESSES] [SECONDS]
#   BENCH_SERVER_CORES and BENCH_WRK_CORES list the cores of each server and each wrk ("0 1", "2-4 2-4").
#   The database must be seeded already (linkyard-scores seed --players N --db URL --ranks URL).
set -euo pipefail
binary=$1
database=$2
ranks=$3
processes=${4:-2}
seconds=${5:-10}
cores=(${BENCH_SERVER_CORES:-0 1})
# Both wrk share all three cores, so that neither server is driven by fewer cores than the other.
wrk_cores=(${BENCH_WRK_CORES:-2-4 2-4})  # one entry for each server
connections=${BENCH_CONNECTIONS:-64}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/listening_port.sh"
source "$here/wrk_figure.sh"
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

ports=()
for i in $(seq 0 $((processes - 1))); do
  taskset -c "${cores[$((i % ${#cores[@]}))]}" "$binary" serve --listen 127.0.0.1:0 --db "$database" \
    --ranks "$ranks" --threads 1 --rate-per-address 0 --rate-per-player 0 >"$work/out$i" 2>&1 &
  pids+=($!)
  ports+=("$(listening_port "$work/out$i" 120)")
done
echo "$processes servers on ports ${ports[*]}"
# Tokens from one server are good at every other: they share the store.
python3 "$here/make_requests.py" "${ports[0]}" 1000 "$work/requests.lua"

for kind in ${BENCH_KINDS:-top10 around own post}; do
  loads=()
  for i in "${!ports[@]}"; do
    cores_of_wrk=${wrk_cores[$((i % ${#wrk_cores[@]}))]}
    BENCH_KIND=$kind BENCH_REQUESTS="$work/requests.lua" taskset -c "$cores_of_wrk" \
      wrk -t"$(taskset -c "$cores_of_wrk" nproc)" -c$((connections / processes)) -d"${seconds}s" -s "$here/requests.lua" \
      "http://127.0.0.1:${ports[$i]}" >"$work/wrk$i" &
    loads+=($!)
  done
  for load in "${loads[@]}"; do wait "$load"; done  # each wait fails the script if its wrk failed
  for i in "${!ports[@]}"; do
    figure=$(wrk_figure "$kind" "$work/wrk$i")
    echo "$figure" >"$work/figure$i"
  done
  cat "$work"/figure* | awk -v kind="$kind" '
    { rate += $2; p = $8 + 0; if (p > worst) worst = p; errors += $NF }
    END { printf "%s: %.0f req/s over all servers, worst p99 %.2f ms, non-200 %d", kind, rate, worst, errors }'
  echo ", load $(cut -d' ' -f1-3 /proc/loadavg)"
  rm -f "$work"/wrk* "$work"/figure*
done
