#!/usr/bin/env bash
# The kill-and-resume campaign: a 3-over bat-and-bowl quick match played by
# the scenario script, SIGKILLed at KILLS random moments (and once more on
# the innings-end screen if the random kills left the first innings on);
# after each kill the game is started again, resumes the saved match from the
# main menu and plays on. After every kill the store must be whole, the saved match flagged for
# resume, its progress (innings, balls, runs, wickets) never behind the last
# kill's, and the coins untouched until the result. Across the change of
# innings the other side bats and the target stays the first innings' score
# plus one. The last run plays to the result, booked once, and its decision
# shows the first innings as it was stored.
# Usage: kill_resume.sh CRICKET_BINARY [KILLS] [SEED]
set -euo pipefail
bin="$1"
kills="${2:-20}"
seed="${3:-3}"
here="$(cd "$(dirname "$0")" && pwd)"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
db="$dir/data/prefs.sqlite"
# A stored int (0 when absent, also before the store has its table).
q() { sqlite3 "$db" "select coalesce((select int_value from prefs where key='$1'), 0)" 2>/dev/null || echo 0; }
# A resumed run: Quick Match, "continue the previous match?" yes, then the
# scenario's round of taps.
{
  echo "at 9 tap 289 279"
  echo "at 10.5 tap 480 370"
  echo "at 11.5 tap 480 370"
  sed -n '/^at 18 /,$p' "$here/bat_and_bowl.txt"
} > "$dir/resume.txt"
RANDOM=$seed
prev="0 0 0 0 0"
# The first innings as stored: who batted (1 = the player), its runs, and
# whether it had ended (then its runs are final).
firstSide=""
firstRuns=0
firstFinal=0
script="$here/bat_and_bowl.txt"
for k in $(seq 1 $((kills + 1))); do
  # After the random kills, one more on the innings-end screen if the first
  # innings is still on (random kills seldom meet the change of innings).
  if [ "$k" -gt "$kills" ] && [ "$(q QinningChange)" != 0 ]; then break; fi
  "$bin" --headless --seed "$seed" --data-dir "$dir/data" --seconds 1500 --input "$script" 2> "$dir/log$k" &
  pid=$!
  if [ "$k" -le "$kills" ]; then
    sleep "0.$((RANDOM % 8 + 3))"
  else
    while kill -0 "$pid" 2>/dev/null && ! grep -q "Match state INNING_END" "$dir/log$k"; do sleep 0.01; done
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$(sqlite3 "$db" 'pragma integrity_check')" = ok ] || { echo "kill $k: store damaged"; exit 1; }
  if [ "$(q QCoinsAdded)" = 1 ]; then echo "kill $k: the match had ended"; break; fi
  # A run started on a saved match enters it by the resume state (a fresh
  # fly-over would be a lost match); a run killed before the match began says nothing.
  first=$(grep -o "Match state [A-Z_]*" "$dir/log$k" | head -1 || true)
  if [ "$script" = "$dir/resume.txt" ] && [ -n "$first" ] && [ "$first" != "Match state SAVEDATA_GAMEMODE" ]; then
    echo "kill $k: the saved match was not resumed ($first)"; exit 1
  fi
  # Progress: innings, then overs and balls of the over (one number), then the score.
  now="$(q QinningChange) $(( $(q QNoOfOversDoneSET) * 100 + $(q QNoOfBallsThrownSET) )) $(q QCurrentMatchRunsSET) $(q QWicketCountSET)"
  read -r pi pb pr pw _ <<< "$prev"
  read -r ni nb nr nw <<< "$now"
  if [ "$ni" -lt "$pi" ] || { [ "$ni" = "$pi" ] && { [ "$nb" -lt "$pb" ] || [ "$nr" -lt "$pr" ] || [ "$nw" -lt "$pw" ]; }; }; then
    echo "kill $k: the match went back from (innings, over*100+ball, runs, wickets) $prev to $now"; exit 1
  fi
  coins=$(q Initial_coin)
  if [ -z "$first" ] && [ "$(q QisShowGameSaveDataPopup)" = 0 ] && { [ "$coins" = 4000 ] || [ "$coins" = 0 ]; }; then
    # Killed on the way in (a busy machine): no match yet, nothing staked.
    echo "kill $k: before the match"; script="$here/bat_and_bowl.txt"; continue
  fi
  [ "$coins" = 3950 ] || { echo "kill $k: coins $coins during the match (4000 less the stake 50 expected)"; exit 1; }
  side=$(q QisPlayerBattingSET)
  if [ "$ni" = 0 ]; then
    firstSide=$side
    firstRuns=$nr
    overs=$(q QTotalOversToPlaySET)
    firstFinal=0
    { [ "$nw" -ge 10 ] || { [ "$overs" -gt 0 ] && [ "$(q QNoOfOversDoneSET)" -ge "$overs" ]; }; } && firstFinal=1
    # Once the innings-end screen is up, the store holds the innings as it ended.
    if [ "$firstFinal" = 0 ] && grep -q "Match state INNING_END" "$dir/log$k"; then
      echo "kill $k: the first innings had ended, the store holds it at over $((nb / 100)) ball $((nb % 100)), $nr/$nw"
      exit 1
    fi
  else
    target=$(q QTargetRunsSET)
    if [ -n "$firstSide" ] && [ "$side" = "$firstSide" ]; then
      echo "kill $k: the side that batted first bats again"; exit 1
    fi
    if [ "$firstFinal" = 1 ] && [ "$target" != $((firstRuns + 1)) ]; then
      echo "kill $k: target $target after a first innings of $firstRuns"; exit 1
    fi
    if [ "$firstFinal" = 0 ] && [ "$target" -le "$firstRuns" ]; then
      echo "kill $k: target $target below the stored first innings $firstRuns"; exit 1
    fi
    firstSide=$((1 - side))
    firstRuns=$((target - 1))
    firstFinal=1
  fi
  echo "kill $k: innings $ni, over $((nb / 100)) ball $((nb % 100)), score $nr/$nw"
  prev="$now"
  if [ "$(q QisShowGameSaveDataPopup)" = 1 ]; then script="$dir/resume.txt"; else script="$here/bat_and_bowl.txt"; fi
done
# The last run plays the match out.
"$bin" --headless --seed "$seed" --data-dir "$dir/data" --seconds 1500 --input "$script" 2> "$dir/last"
grep -q "Currrent State GAME_DECISION" "$dir/last" || {
  echo "the resumed match did not reach the result"; grep -o "Match state [A-Z_]*" "$dir/last" | tail -3; exit 1; }
[ "$(grep -c 'Result booked:' "$dir/last")" = 1 ] || { echo "the result was not booked once"; exit 1; }
booked=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+' "$dir/last" | awk '{print $6}')
[ "$(q Initial_coin)" = "$booked" ] || { echo "stored coins $(q Initial_coin), booked $booked"; exit 1; }
# The decision line: "player r/w opponent r/w"; the side that batted first
# shows its innings' runs.
decision=$(grep -o 'Match decision: .*' "$dir/last")
if [ -n "$firstSide" ]; then
  who=opponent; [ "$firstSide" = 1 ] && who=player
  shown=$(sed -n "s/.* $who \([0-9]*\)\/.*/\1/p" <<< "$decision")
  if [ "$firstFinal" = 1 ] && [ "$shown" != "$firstRuns" ]; then
    echo "the first innings ($who) ended at $firstRuns, the decision shows $shown: $decision"; exit 1
  fi
  if [ "$firstFinal" = 0 ] && [ "$shown" -lt "$firstRuns" ]; then
    echo "the first innings ($who) stood at $firstRuns, the decision shows $shown: $decision"; exit 1
  fi
fi
echo "resumed to the result: $decision; $(grep -o 'Result booked: .*' "$dir/last")"
