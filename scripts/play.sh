#!/usr/bin/env bash
# Starts the game; when no score server answers on loopback, starts a local one beside it and stops
# it when the game ends. Usage: scripts/play.sh BUILD_DIR [game arguments...]
set -euo pipefail
build=$1
shift
address=${LINKYARD_SCORES_LISTEN:-127.0.0.1:8787}
server_pid=""

answers() { curl -fsS --max-time 1 "http://$address/health" >/dev/null 2>&1; }

stop_server() {
  if [ -n "$server_pid" ]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if answers; then
  echo "play: using the score server on $address"
else
  echo "play: starting a local score server on $address"
  # A first local table holds a few hundred generated players, so it does not look empty.
  "$build/server/linkyard-scores" seed --players 300 --if-empty \
    --avatars "$(dirname "$0")/../content/avatars.json" >/dev/null || echo "play: could not seed the local table"
  "$build/server/linkyard-scores" serve --listen "$address" &
  server_pid=$!
  for _ in $(seq 50); do
    answers && break
    kill -0 "$server_pid" 2>/dev/null || { echo "play: the score server did not start; playing offline"; server_pid=""; break; }
    sleep 0.1
  done
fi

"$build/game/app/linkyard" "$@"
