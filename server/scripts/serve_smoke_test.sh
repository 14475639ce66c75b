#!/usr/bin/env bash
# Starts the real binary on a free loopback port, checks it answers, and stops it with SIGTERM.
set -euo pipefail
binary=$1
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
"$binary" serve --listen 127.0.0.1:0 --db "$folder/scores.db" >"$folder/out" 2>&1 &
pid=$!
for _ in $(seq 100); do
  grep -q "listening on" "$folder/out" && break
  sleep 0.1
done
port=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$folder/out")
[ -n "$port" ] || { cat "$folder/out"; exit 1; }
reply=$(curl -sS "http://127.0.0.1:$port/health")
[ "$reply" = '{"status":"ok"}' ] || { echo "health answered: $reply"; exit 1; }
kill -TERM "$pid"
wait "$pid"
grep -q "linkyard-scores: stopped" "$folder/out"
[ -s "$folder/scores.db" ]
echo "serve smoke: answered on port $port and stopped on SIGTERM"
