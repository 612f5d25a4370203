#!/usr/bin/env bash
# The kill campaign: one profile plays MATCHES 3-over bat-and-bowl matches in
# a row (the second a champions-cup match, the others quick matches), and
# every match is SIGKILLed KILLS times: moments after its stake (the launch),
# at random moments of its play, on the innings-end screen and moments after
# its decision. Every kill point is a moment of the game itself, read from
# its log as it plays (the launch's entry into the match, the k-th step of a
# ball, the innings-end screen, the decision), never a wall-clock delay: the
# kills land at their points however fast the machine plays. Each run after
# a kill takes up the saved match from the main menu ("continue the previous
# match?" yes) when one is offered, else starts the next match. After every kill the store must pass its integrity check and
# hold one of the three states of a saved match (docs/prefs.md):
#   A  before the stake: the balance as before the match, no offer;
#   B  staked and offered: the balance less the stake, the offer on, no
#      decision, no booking, the score never behind the last kill's;
#   C  decided and booked: the decision, the offer withdrawn, the balance
#      moved by the stake and by the booking the log shows, booked once.
# Anything else is a wrong state. A run that resumes a saved match enters it
# by the resume state; across the change of innings the other side bats and
# the target is the first innings plus one.
# Then the same profile plays a hit-and-score match past its 3 overs, killed
# KILLS times (below): every resume takes it up at its next ball.
# With STATES=DIR set, the data folder is kept in DIR before each run
# (DIR/NNN-P, P the mode's prefix), with the scripts that resume each mode
# (DIR/resume_P.txt): what the resume sweep plays again.
# The campaign fails unless it reaches MIN_KILLS kills (default: all but one
# a match of those planned) with some at each of its points.
# Usage: kill_resume.sh CRICKET_BINARY [MATCHES] [KILLS] [SEED] [MIN_KILLS]
set -euo pipefail
bin="$1"
matches="${2:-4}"
kills="${3:-11}"
seed="${4:-3}"
min_kills="${5:-$((matches * (kills - 1)))}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/next_ball.sh"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing"; exit 1; }
dir=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
db="$dir/data/prefs.sqlite"
# A stored int (the default when absent, also before the store has its table).
q() { sqlite3 "$db" "select coalesce((select int_value from prefs where key='$1'), ${2:-0})" 2>/dev/null || echo "${2:-0}"; }
round() { sed -n '/^at 18 /,$p' "$here/bat_and_bowl.txt"; }
# Quick match: the scenario script (its first tap accepts the consent panel
# of a fresh profile and meets nothing on a used one). The cup: its button,
# the team, the group table, the fixture and the overs screens' continues.
cp "$here/bat_and_bowl.txt" "$dir/fresh_Q.txt"
{
  echo "at 1 tap 480 470"
  echo "at 9 tap 286 199"
  echo "at 10 tap 775 564"
  echo "at 11 tap 775 564"
  echo "at 12 tap 828 584"
  echo "at 13 tap 775 564"
  echo "at 14 tap 775 564"
  echo "at 15 tap 775 564"
  round
} > "$dir/fresh_T.txt"
# A resumed run: the mode's button, then yes on "continue the previous match?".
for m in Q:289:279 T:286:199; do
  IFS=: read -r p x y <<< "$m"
  { echo "at 9 tap $x $y"; echo "at 10.5 tap 480 370"; echo "at 11.5 tap 480 370"; round; } > "$dir/resume_$p.txt"
done
# Hit-and-score: its button and the launch on its small menu (a saved match
# offered there: yes), then a round of taps every 4 s that plays each ball,
# closes the guide and the new-best panel and tries again after every out,
# so the match goes on until it is killed.
h_round() {
  local t=15
  while [ "$t" -lt 1500 ]; do
    printf "at $t%s\n" ".00 tap 900 600" ".25 tap 480 330" ".50 tap 850 110" ".75 tap 760 45"
    printf "at $((t + 1))%s\n" ".00 tap 250 480" ".25 tap 700 545" ".50 tap 480 488" ".75 tap 480 370"
    printf "at $((t + 2))%s\n" ".00 tap 140 590" ".25 tap 330 420" ".50 tap 850 45" ".75 tap 480 560"
    printf "at $((t + 3))%s\n" ".00 tap 800 560" ".25 tap 160 560" ".50 swipe 300 400 700 300 0.2"
    t=$((t + 4))
  done
}
{ echo "at 1 tap 480 470"; echo "at 9 tap 289 440"; echo "at 10 tap 643 316"; h_round; } > "$dir/fresh_H.txt"
{ echo "at 9 tap 289 440"; echo "at 10 tap 643 316"; echo "at 11.5 tap 480 370"; echo "at 12.5 tap 480 370"; h_round; } > "$dir/resume_H.txt"
if [ -n "${STATES:-}" ]; then
  mkdir -p "$STATES"
  rm -rf "$STATES"/[0-9][0-9][0-9]-* "$STATES"/resume_*.txt  # a last campaign's, never anything else
  cp "$dir"/resume_*.txt "$STATES/"
fi
# The steps of a ball a random kill picks from: the pitch view, the tap to
# play, the delivery's release and the bowler's return.
ball_steps=(SHOW_PITCH SET_GAMEPLAY READY_TO_PLAY BOWLER_RETURN_BACK)
RANDOM=$seed
total=0
wrong=0
cup=""
seen=""
for match in $(seq 1 "$matches"); do
  P=Q; stake=50; mode=quick
  if [ "$match" = 2 ]; then P=T; stake=500; mode=cup; cup=1; fi
  base=$(q Initial_coin 4000)
  booked=""
  prev="0 0 0 0"
  firstSide=""; firstRuns=0
  # The kill points of this match, in order; "stake" and "inn" fall back to a
  # random moment when they no longer apply, "dec" is repeated until decided.
  plan="stake"
  for i in $(seq 1 $((kills - 3))); do plan="$plan r"; [ "$i" = $(((kills - 3) / 2)) ] && plan="$plan inn"; done
  # The cup is also killed on its second bowler choice.
  [ "$P" = T ] && plan="${plan/stake/bowl stake}"
  plan="$plan dec"
  set -- $plan
  tries=0
  while [ $# -gt 0 ] && [ "$tries" -lt $((kills + 6)) ]; do
    tries=$((tries + 1))
    point=$1
    offered=0
    [ "$(q ${P}isShowGameSaveDataPopup)" = 1 ] && [ "$(q ${P}FistSaveData)" = 1 ] && offered=1
    script="$dir/fresh_$P.txt"; [ "$offered" = 1 ] && script="$dir/resume_$P.txt"
    { [ "$point" = stake ] && [ "$offered" = 1 ]; } && point=r
    { [ "$point" = inn ] && [ "$(q ${P}inningChange)" != 0 ]; } && point=r
    total=$((total + 1))
    log="$dir/log$total"
    [ -n "${STATES:-}" ] && [ -d "$dir/data" ] && cp -r "$dir/data" "$STATES/$(printf %03d "$total")-$P"
    : > "$log"  # there before the first look for a marker
    "$bin" --headless --seed "$seed" --data-dir "$dir/data" --seconds 1500 --input "$script" 2> "$log" &
    pid=$!
    times=1
    case $point in
      stake) marker="Currrent State INGAME" ;;
      inn) marker="Match state INNING_END" ;;
      dec) marker="Match decision:" ;;
      bowl) marker="Currrent State BOWLER_SELECT_SCREEN"; times=2 ;;
      # A random moment of the play: the first to third time this run's
      # match enters one of the steps every ball goes through.
      *) marker="Match state ${ball_steps[RANDOM % ${#ball_steps[@]}]}"; times=$((1 + RANDOM % 3)) ;;
    esac
    # A match decided before its marker (resumed past it) is killed at its
    # decision, so the run cannot play on into another match.
    while kill -0 "$pid" 2>/dev/null && [ "$(grep -c "$marker" "$log")" -lt "$times" ] &&
      { [ "$point" = dec ] || ! grep -q "Match decision:" "$log"; }; do sleep 0.005; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    tag="match $match ($mode) kill $total [$point]"
    [ "$(sqlite3 "$db" 'pragma integrity_check' 2>/dev/null || echo ok)" = ok ] || { echo "$tag: store damaged"; exit 1; }
    if [ "$point" = dec ] && ! grep -q "Match decision:" "$log"; then
      echo "$tag: the match did not reach its result: $(grep -o 'Match state [A-Z_]*' "$log" | tail -2 | tr '\n' ' ')"
      exit 1
    fi
    first=$(grep -o "Match state [A-Z_]*" "$log" | head -1 || true)
    if [ "$offered" = 1 ] && [ -n "$first" ] && [ "$first" != "Match state SAVEDATA_GAMEMODE" ]; then
      echo "$tag: the saved match was not resumed ($first)"; exit 1
    fi
    # This run's booking (a booking the kill cut off before its commit is
    # made again by the next run: the store, not the log, tells).
    booked=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+' "$log" || true)
    [ "$(grep -c 'Result booked:' "$log")" -le 1 ] || { echo "$tag: booked twice in one run"; exit 1; }
    coins=$(q Initial_coin 4000)
    show=$(q ${P}isShowGameSaveDataPopup); fist=$(q ${P}FistSaveData)
    added=$(q ${P}CoinsAdded); ended=$(q ${P}MatchEnd)
    state=wrong
    if [ -n "$booked" ] && [ "$show" = 0 ]; then
      # Decided and booked (the result screen's OK may have cleared the
      # decision already, as the next match's state A; the booking's mark
      # stays until the next launch).
      read -r _ _ _ from _ to <<< "$booked"
      [ "$from" = $((base - stake)) ] && [ "$to" = "$coins" ] && [ "$added" = 1 ] && state=C
    elif [ "$show" = 1 ] && [ "$fist" = 1 ] && [ "$added" = 0 ] && [ "$ended" = 0 ] && [ "$coins" = $((base - stake)) ]; then
      state=B
    elif { [ "$show" = 0 ] || [ "$fist" = 0 ]; } && [ -z "$booked" ] && [ "$coins" = "$base" ]; then
      state=A
    fi
    detail="coins $base -> $coins, offer $show/$fist, decided $ended, booked $added${booked:+, $booked}"
    if [ "$state" = B ]; then
      # The score of the saved match never goes back, and the change of
      # innings swaps the sides and sets the target.
      now="$(q ${P}inningChange) $(( $(q ${P}NoOfOversDoneSET) * 100 + $(q ${P}NoOfBallsThrownSET) )) $(q ${P}CurrentMatchRunsSET) $(q ${P}WicketCountSET)"
      read -r pi pb pr pw <<< "$prev"
      read -r ni nb nr nw <<< "$now"
      if [ "$ni" -lt "$pi" ] || { [ "$ni" = "$pi" ] && { [ "$nb" -lt "$pb" ] || [ "$nr" -lt "$pr" ] || [ "$nw" -lt "$pw" ]; }; }; then
        echo "$tag: the match went back from (innings, over*100+ball, runs, wickets) $prev to $now"; exit 1
      fi
      side=$(q ${P}isPlayerBattingSET)
      if [ "$ni" = 0 ]; then
        firstSide=$side; firstRuns=$nr
      elif [ "$pi" = 0 ] && [ -n "$firstSide" ]; then
        [ "$side" != "$firstSide" ] || { echo "$tag: the side that batted first bats again"; exit 1; }
        target=$(q ${P}TargetRunsSET)
        [ "$target" -gt "$firstRuns" ] || { echo "$tag: target $target below the first innings $firstRuns"; exit 1; }
      fi
      prev="$now"
      detail="$detail, innings $ni over $((nb / 100)) ball $((nb % 100)) score $nr/$nw"
    fi
    echo "$tag: state $state ($detail)"
    seen="$seen $point:$state"
    if [ "$state" = wrong ]; then wrong=$((wrong + 1)); exit 1; fi
    if [ "$state" = C ]; then break; fi
    # A stake kill that found the match not yet staked, or a decision kill
    # that found it not yet booked, tries again at the next run.
    if { [ "$point" = stake ] && [ "$state" = A ]; } || [ "$point" = dec ]; then continue; fi
    shift
  done
  [ -n "$booked" ] || { echo "match $match ($mode): never booked"; exit 1; }
  echo "match $match ($mode): $(grep -h -o 'Match decision: .*' "$dir"/log* | tail -1); $booked"
done

# Hit-and-score on the same profile: its innings is not ended by its overs
# (the batsman bats until out, then "Try Again" starts the next innings), so
# a match goes on past its 3 overs. KILLS runs: a fresh match killed at its
# first to third delivery, a resumed one killed at its first ball once four
# overs are done (as the game counts them after a resume: the next innings
# goes on from the last one's overs), then resumed ones killed at random
# moments (the first to third time the run enters a step of a ball or the
# result panel). Every
# resumed run must take the match up, never refuse it, bowl its first ball as
# the next ball of the saved over (unless the batsman was saved out: the
# result panel comes first, then a new innings), and leave the match offered
# with its score, overs and wickets never behind the saved ones while the
# same innings goes on.
h_score() { echo "$(( $(q HNoOfOversDoneSET) * 100 + $(q HgoodBallCnt) )) $(q HCurrentMatchRunsSET) $(q HWicketCountSET)"; }
h_steps=(SHOW_PITCH SET_GAMEPLAY READY_TO_PLAY BOWLER_RETURN_BACK RESET_FUN_MODE)
hplan="first past"
for i in $(seq 3 "$kills"); do hplan="$hplan hr"; done
for point in $hplan; do
  offered=0
  [ "$(q HisShowGameSaveDataPopup)" = 1 ] && [ "$(q HFistSaveData)" = 1 ] && offered=1
  tag="hit-and-score kill $((total + 1)) [$point]"
  [ "$point" = first ] || [ "$offered" = 1 ] || { echo "$tag: no saved match offered"; exit 1; }
  script="$dir/fresh_H.txt"; [ "$offered" = 1 ] && script="$dir/resume_H.txt"
  next=$(next_ball "$db"); savedOut=$(q HisBatsManOutSET); saved=$(h_score)
  total=$((total + 1))
  log="$dir/log$total"
  [ -n "${STATES:-}" ] && [ -d "$dir/data" ] && cp -r "$dir/data" "$STATES/$(printf %03d "$total")-H"
  : > "$log"
  "$bin" --headless --seed "$seed" --data-dir "$dir/data" --seconds 1500 --input "$script" 2> "$log" &
  pid=$!
  case $point in
    first) marker="Delivery:"; times=$((1 + RANDOM % 3)) ;;
    past) marker="Delivery: over=([4-9]|[1-9][0-9]+)\."; times=1 ;;
    *) marker="Match state ${h_steps[RANDOM % ${#h_steps[@]}]}\$"; times=$((1 + RANDOM % 3)) ;;
  esac
  while kill -0 "$pid" 2>/dev/null && [ "$(grep -cE "$marker" "$log")" -lt "$times" ]; do sleep 0.005; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$(sqlite3 "$db" 'pragma integrity_check' 2>/dev/null || echo ok)" = ok ] || { echo "$tag: store damaged"; exit 1; }
  if [ "$(grep -cE "$marker" "$log")" -lt "$times" ]; then
    echo "$tag: the run ended before its kill point ($marker): the match stood in" \
      "$(grep -o 'Match state [A-Z_]*' "$log" | tail -1) after ball $(grep -o 'Delivery: over=[0-9.]*' "$log" | tail -1 | sed 's/.*=//')"
    exit 1
  fi
  first=$(first_ball "$log")
  if [ "$offered" = 1 ]; then
    refused=$(grep -m1 'Saved match under "H"' "$log" || true)
    [ -z "$refused" ] || { echo "$tag: the saved match (next ball $next) was refused: $refused"; exit 1; }
    if [ -n "$first" ] && [ "$savedOut" = 0 ] && [ "$first" != "$next" ]; then
      echo "$tag: resumed at ball $first, the saved match's next ball is $next"; exit 1
    fi
  fi
  [ "$(q HisShowGameSaveDataPopup)$(q HFistSaveData)" = 11 ] || { echo "$tag: the match is no longer offered"; exit 1; }
  now=$(h_score)
  if [ "$offered" = 1 ] && ! grep -q "Match state RESET_FUN_MODE" "$log"; then
    read -r sb sr sw <<< "$saved"
    read -r nb nr nw <<< "$now"
    if [ "$nb" -lt "$sb" ] || [ "$nr" -lt "$sr" ] || [ "$nw" -lt "$sw" ]; then
      echo "$tag: the innings went back from (over*100+ball, runs, wickets) $saved to $now"; exit 1
    fi
  fi
  echo "$tag: saved before ball $next, first ball ${first:-none}; now over*100+ball, runs, wickets $now"
  seen="$seen $point:H"
done

count() { grep -o " $1:[ABCH]" <<< "$seen" | sort | uniq -c | tr '\n' ' '; }
echo "$total kills over $matches matches and a hit-and-score match, $wrong wrong states; after the stake: $(count stake) after the decision: $(count dec) on the innings-end screen: $(count inn) at random: $(count r)${cup:+ on the cup bowler choice: $(count bowl)}; hit-and-score: $(count first)$(count past)$(count hr)"
# Its strength: the kills it reached, some at each of its points.
[ "$total" -ge "$min_kills" ] || { echo "only $total kills, fewer than $min_kills"; exit 1; }
for point in stake r inn dec ${cup:+bowl} first past hr; do
  grep -q " $point:" <<< "$seen" || { echo "no kill at the point $point"; exit 1; }
done
