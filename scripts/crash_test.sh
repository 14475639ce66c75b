#!/bin/bash
# The crash test: plays the game (linkyard-scripted-play), kills it with SIGKILL at a random moment,
# starts it again on the same data folder and checks that the save loads without a warning, that a
# saved board comes back whole, and that the restart resumes with at most the last few seconds of
# play missing: its gold and level are at least what the player had AUTOSAVE_SLACK seconds before
# the kill and never more than it had at the kill. Seconds are the game's own clock, which a loaded
# machine slows, as it slows autosave; a kill before anything was saved restarts fresh, which passes
# only while the player had gained nothing AUTOSAVE_SLACK seconds before it. Prints the counts.
#     scripts/crash_test.sh [ROUNDS] [BUILD_DIR]        (defaults: 20, build/test)
# Exit status: 0 when every round passed, 1 otherwise.
set -u
rounds=${1:-20}
build=${2:-build/test}
player=$build/game/scripted_play/linkyard-scripted-play
slack=${AUTOSAVE_SLACK:-4}  # the autosave delay (3 s) and a second for the write itself
[ -x "$player" ] || { echo "crash_test: no $player (build first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
passed=0 failed=0 lost_max=0
# What the last restart resumed: the least any later restart may come back with.
start_gold=0 start_level=0

for round in $(seq 1 "$rounds"); do
    log=$work/play.log
    "$player" --data-dir "$data" >"$log" 2>/dev/null &
    pid=$!
    # Anywhere from the loading scene to ten seconds into play.
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.3 + (r % 1000) / 100 }')"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    # Whole lines only: the kill may cut the last one.
    lines=$(grep -E '^[0-9.]+ [0-9]+ [0-9]+$' "$log")
    result=$("$player" --data-dir "$data" --check 2>&1)
    status=$?
    if [ $status -ne 0 ]; then
        failed=$((failed + 1))
        echo "round $round: the restart failed: $result"
        continue
    fi
    read -r _ gold level <<<"$(echo "$result" | grep '^resumed ')"
    # Killed before play began, there is nothing to lose but what the last restart had.
    [ -n "$lines" ] || lines="0 $start_gold $start_level"
    verdict=$(echo "$lines" | awk -v slack="$slack" -v gold="$gold" -v level="$level" \
                                  -v start_gold="$start_gold" -v start_level="$start_level" '
        { t[NR] = $1; g[NR] = $2; l[NR] = $3 }
        END {
            last = t[NR]; need_g = start_gold; need_l = start_level
            for (i = 1; i <= NR; i++) if (t[i] <= last - slack) { need_g = g[i]; need_l = l[i] }
            if (gold < need_g || level < need_l) { printf "lost too much: resumed gold %d level %d, had %d level %d at %.1f s of %.1f s", gold, level, need_g, need_l, last - slack, last; exit }
            if (gold > g[NR]) { printf "resumed gold %d is more than the %d played", gold, g[NR]; exit }
            lost = 0
            for (i = NR; i >= 1; i--) if (g[i] <= gold && l[i] <= level) { lost = last - t[i]; break }
            printf "ok %.1f", lost
        }')
    case "$verdict" in
        ok*)
            passed=$((passed + 1))
            lost=${verdict#ok }
            lost_max=$(awk -v a="$lost" -v b="$lost_max" 'BEGIN { print (a > b) ? a : b }')
            start_gold=$gold start_level=$level
            ;;
        *)
            failed=$((failed + 1))
            echo "round $round: $verdict"
            start_gold=$gold start_level=$level
            ;;
    esac
done

echo "crash test: $rounds kills, $passed restarts resumed, $failed failed; at most ${lost_max} s of play lost"
[ "$failed" -eq 0 ]
