# Sourced by the benchmark scripts. wrk_figure KIND OUTPUT prints the figure line that requests.lua
# wrote at the end of wrk's OUTPUT. It fails, with wrk's whole output, when there is none, when no
# request was answered or when any answer was not a 200: such a run measured nothing.
wrk_figure() {
  local kind=$1 output=$2 line
  line=$(tail -1 "$output")
  if [[ $line =~ ^$kind:\ ([0-9]+)\ req/s,.*non-200\ ([0-9]+)$ ]] &&
     [ "${BASH_REMATCH[1]}" -gt 0 ] && [ "${BASH_REMATCH[2]}" -eq 0 ]; then
    echo "$line"
    return
  fi
  echo "benchmark: no valid figure for $kind; wrk said:" >&2
  cat "$output" >&2
  return 1
}
