#!/usr/bin/env bash
# Plays one scenario script on a fresh profile and checks the result: the
# result screen reached, the decision logged with both scores, the booking
# logged once, and the store holding the booked coins and runs.
# Usage: run_scenario.sh CRICKET_BINARY SCRIPT [SECONDS]
set -euo pipefail
bin="$1"
script="$2"
seconds="${3:-1500}"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing (make test installs it)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
args=$(sed -n '1s/^# args: *//p' "$script")
name=$(basename "$script" .txt)
log="$dir/log"
# shellcheck disable=SC2086
"$bin" --headless --data-dir "$dir/data" --seconds "$seconds" --input "$script" $args 2> "$log" || {
  echo "$name: the game failed"; tail -30 "$log"; exit 1; }

fail() {
  echo "$name: $1"
  echo "  last screen: $(grep -o 'Currrent State [A-Z_]*' "$log" | tail -1)"
  echo "  last match state: $(grep -o 'Match state [A-Z_]*' "$log" | tail -1)"
  echo "  score: $(grep -o 'Match decision: .*' "$log" | tail -1)"
  exit 1
}
grep -q "Currrent State GAME_DECISION" "$log" || fail "the result screen was never reached"
decision=$(grep -oE 'Match decision: (WIN|LOSS|TIE) player [0-9]+/[0-9]+ opponent [0-9]+/[0-9]+' "$log" | tail -1)
[ -n "$decision" ] || fail "no decision line"
[ "$(grep -c 'Result booked:' "$log")" = 1 ] || fail "the result was not booked exactly once"
booked=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+, Total_Runs -?[0-9]+, level -?[0-9]+' "$log")
[ -n "$booked" ] || fail "no booking line"
read -r before after runs level < <(echo "$booked" | sed -E 's/Result booked: coins (-?[0-9]+) -> (-?[0-9]+), Total_Runs (-?[0-9]+), level (-?[0-9]+)/\1 \2 \3 \4/')
result=$(echo "$decision" | awk '{print $3}')
read -r pr pw or ow < <(echo "$decision" | sed -E 's/.* player ([0-9]+)\/([0-9]+) opponent ([0-9]+)\/([0-9]+)/\1 \2 \3 \4/')
[ "$pw" -le 10 ] && [ "$ow" -le 10 ] || fail "more than ten wickets: $decision"
[ "$before" = 3950 ] || fail "coins before the booking are $before, not 4000 less the first stake of 50"
case $result in
  WIN) [ "$after" -gt "$before" ] || fail "a win booked no coins: $booked" ;;
  LOSS) [ "$after" = "$before" ] || fail "a loss changed the coins: $booked" ;;
  TIE) [ "$pr" = "$or" ] || fail "a tie with different scores: $decision" ;;
esac
[ "$level" -ge 1 ] || fail "level $level"
# The store (read after the run, which has saved it).
db="$dir/data/prefs.sqlite"
q() { sqlite3 "$db" "select int_value from prefs where key='$1'"; }
[ "$(q Initial_coin)" = "$after" ] || fail "stored coins $(q Initial_coin), booked $after"
[ "$(q Total_Runs)" = "$runs" ] || fail "stored Total_Runs $(q Total_Runs), booked $runs"
echo "$name: $decision; $booked"
