#!/usr/bin/env bash
# Kills the score server with SIGKILL under a stream of score posts, restarts it, and checks that
# every post it had answered is still there. Not part of make test: it runs for as many rounds as
# asked, counts the rounds and devices that lost answered posts, and fails if any did.
# Usage: server/scripts/crash_test.sh BINARY [ROUNDS] [postgresql://URL]
# The target linkyard-scores-early-answer answers before writes are durable: against it the test
# must report losses, which shows it can fail.
set -euo pipefail
binary=$1
rounds=${2:-20}
database_url=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
database=${database_url:-$folder/scores.db}
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$folder"' EXIT

start_server() {
  # Emptied here, not by the server's redirect, which may run after the first look for the port:
  # the look would then find the killed server's port.
  : >"$folder/out"
  "$binary" serve --listen 127.0.0.1:0 --db "$database" --rate-per-address 0 --rate-per-player 0 >>"$folder/out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$folder/out")
    [ -n "$port" ] && return
    sleep 0.05
  done
  cat "$folder/out"
  exit 1
}

# Checks the stored scores against the confirmed ones; adds the devices that lost posts.
check() {
  local report lost
  report=$(python3 "$here/crash_poster.py" --port "$port" --state "$folder/state.json" --check || true)
  lost=$(sed -n 's/checked [0-9]* devices, \([0-9]*\) lost/\1/p' <<<"$report")
  # A check that could not run must not count as a round with nothing lost.
  [ -n "$lost" ] || { echo "round $1: the check gave no count: $report" >&2; exit 1; }
  if [ "$lost" -gt 0 ]; then
    lossy_rounds=$((lossy_rounds + 1))
    lost_devices=$((lost_devices + lost))
    echo "round $1: $lost devices lost answered posts"
  fi
}

total_posts=0 lossy_rounds=0 lost_devices=0
for round in $(seq "$rounds"); do
  start_server
  [ "$round" -gt 1 ] && check $((round - 1))
  : >"$folder/poster"
  python3 "$here/crash_poster.py" --port "$port" --state "$folder/state.json" >>"$folder/poster" &
  poster=$!
  # Killed a random moment after the first answered post, so that no round ends before the posts begin.
  for _ in $(seq 600); do
    grep -q "^streaming" "$folder/poster" && break
    sleep 0.05
  done
  sleep "0.$((RANDOM % 8 + 2))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  wait "$poster"
  posts=$(sed -n 's/posts confirmed this round: //p' "$folder/poster")
  total_posts=$((total_posts + posts))
  echo "round $round: killed under load after $posts answered posts"
done
start_server
check "$rounds"
echo "crash test: $rounds kills, $total_posts answered posts, $lossy_rounds rounds lost posts ($lost_devices devices)"
[ "$lossy_rounds" -eq 0 ]
