# Sourced by the benchmark scripts. listening_port OUTPUT [SECONDS] prints the port the server
# writing OUTPUT announces, waiting up to SECONDS (default 60); it fails with the output otherwise.
listening_port() {
  local output=$1 tries=$((${2:-60} * 10)) port=""
  for _ in $(seq "$tries"); do
    port=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$output")
    [ -n "$port" ] && { echo "$port"; return; }
    sleep 0.1
  done
  cat "$output" >&2
  return 1
}
