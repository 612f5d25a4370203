#!/usr/bin/env bash
# The resume sweep: every saved match a kill campaign left (kill_resume.sh
# with STATES=DIR keeps the data folder before each of its runs) is taken up
# once from the main menu ("continue the previous match?" yes) and played to
# its decision, each on a copy of its own and with a seed of its own. Each
# must be resumed (entered by SAVEDATA_GAMEMODE), decided once (one decision
# line, the result screen entered once), booked once from the balance it was
# saved with, and leave the store decided and booked (docs/prefs.md, state C).
# A hit-and-score match (NNN-H) has no decision: it must be taken up (never
# refused), bowl the saved over's next ball first (unless its batsman was
# saved out: the result panel comes first), play its innings to the result
# panel, and stay offered when the run quits.
# A state that offers no match (before a stake, after a booking) is passed
# over. EVERY=k plays every k-th offered state only, counted in the order the
# campaign kept them, so a sample is the same on every run.
# Usage: resume_sweep.sh CRICKET_BINARY STATES_DIR [EVERY] [JOBS] [SEED]
set -euo pipefail
bin="$1"
states="$2"
every="${3:-1}"
jobs="${4:-4}"
seed="${5:-11}"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing"; exit 1; }
source "$(cd "$(dirname "$0")" && pwd)/next_ball.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One state: NAME (NNN-P), the seed; prints one line, "FAULT" in it on a fault.
one() {
  local name="$1" runSeed="$2" P="${1#*-}" dir="$work/$1"
  mkdir -p "$dir"
  cp -r "$states/$name" "$dir/data"
  local db="$dir/data/prefs.sqlite" log="$dir/log"
  q() { sqlite3 "$db" "select coalesce((select int_value from prefs where key='$1'), 0)"; }
  local coins
  coins=$(q Initial_coin)
  local at="innings $(q "${P}inningChange") over $(q "${P}NoOfOversDoneSET").$(q "${P}goodBallCnt") score $(q "${P}CurrentMatchRunsSET")/$(q "${P}WicketCountSET")"
  local next savedOut
  next=$(next_ball "$db"); savedOut=$(q "${P}isBatsManOutSET")
  "$bin" --headless --seed "$runSeed" --data-dir "$dir/data" --seconds 1500 --input "$states/resume_$P.txt" 2> "$log" || {
    echo "$name: FAULT the game failed (seed $runSeed)"; return; }
  local faults=""
  fault() { faults="$faults; $1"; }
  if [ "$P" = H ]; then
    local refused first
    refused=$(grep -m1 'Saved match under "H"' "$log" || true)
    [ -z "$refused" ] || fault "refused: $refused"
    first=$(first_ball "$log")
    [ "$savedOut" != 0 ] || [ "$first" = "$next" ] || fault "first ball ${first:-none}, the saved over's next is $next"
    grep -q "Match state RESET_FUN_MODE" "$log" || fault "the innings never reached its result panel, the match stood in $(grep -o 'Match state [A-Z_]*' "$log" | tail -1)"
    [ "$(q HisShowGameSaveDataPopup)$(q HFistSaveData)" = 11 ] || fault "no longer offered after the run"
    if [ -n "$faults" ]; then
      echo "$name: FAULT seed $runSeed, saved at $at${faults}"
    else
      echo "$name: saved at $at; first ball $first, $(grep -c 'Match state RESET_FUN_MODE' "$log") innings to the result panel"
    fi
    return
  fi
  local first decisions screens bookings
  first=$(grep -o "Match state [A-Z_]*" "$log" | head -1 || true)
  decisions=$(grep -c "Match decision:" "$log" || true)
  screens=$(grep -c "Currrent State GAME_DECISION" "$log" || true)
  bookings=$(grep -c "Result booked:" "$log" || true)
  [ "$first" = "Match state SAVEDATA_GAMEMODE" ] || fault "not resumed (${first:-no match state})"
  if [ "$decisions" = 0 ]; then
    fault "no decision, the match stood in $(grep -o 'Match state [A-Z_]*' "$log" | tail -1)"
  elif [ "$decisions" != 1 ] || [ "$screens" != 1 ]; then
    fault "decided $decisions times, the result screen entered $screens times"
  fi
  [ "$bookings" = 1 ] || fault "booked $bookings times"
  local booked
  booked=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+' "$log" | head -1 || true)
  if [ -n "$booked" ]; then
    local _ from to
    read -r _ _ _ from _ to <<< "$booked"
    [ "$from" = "$coins" ] || fault "booked from $from coins, saved with $coins"
    [ "$to" = "$(q Initial_coin)" ] || fault "booked $to coins, the store holds $(q Initial_coin)"
  fi
  # Decided and booked (MatchEnd goes again if the result screen's OK was pressed).
  [ "$(q "${P}CoinsAdded")$(q "${P}isShowGameSaveDataPopup")" = 10 ] ||
    fault "the store is not booked (MatchEnd $(q "${P}MatchEnd"), CoinsAdded $(q "${P}CoinsAdded"), offer $(q "${P}isShowGameSaveDataPopup"))"
  if [ -n "$faults" ]; then
    echo "$name: FAULT seed $runSeed, saved at $at${faults}"
  else
    echo "$name: saved at $at; $(grep -o 'Match decision: .*' "$log"); $booked"
  fi
}

# The offered states, in the campaign's order, then every k-th of them.
offered=()
for d in "$states"/[0-9][0-9][0-9]-*; do
  [ -d "$d" ] || continue
  name=$(basename "$d")
  P="${name#*-}"
  db="$d/prefs.sqlite"
  show=$(sqlite3 "file:$db?mode=ro" "select coalesce((select int_value from prefs where key='${P}isShowGameSaveDataPopup'), 0)" 2>/dev/null || echo 0)
  fist=$(sqlite3 "file:$db?mode=ro" "select coalesce((select int_value from prefs where key='${P}FistSaveData'), 0)" 2>/dev/null || echo 0)
  [ "$show$fist" = 11 ] && offered+=("$name")
done
[ "${#offered[@]}" -gt 0 ] || { echo "no saved match in $states"; exit 1; }
picked=()
for i in "${!offered[@]}"; do
  [ $((i % every)) = 0 ] && picked+=("${offered[$i]}")
done

results="$work/results"
for name in "${picked[@]}"; do
  # A seed of its own for each state: the same state meets other balls.
  echo "$name $((seed + 10#${name%%-*}))"
done | {
  running=0
  while read -r name runSeed; do
    one "$name" "$runSeed" >> "$results" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
  done
  wait
}
sort "$results"
faults=$(grep -c "FAULT" "$results" || true)
echo "${#picked[@]} of ${#offered[@]} saved matches resumed to their decision (hit-and-score: to its result panel), $faults faults"
[ "$faults" = 0 ]
