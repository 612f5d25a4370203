#!/usr/bin/env bash
# The stall campaign: every mode of the main menu played from a fresh profile,
# over seeds and input styles, far past its usual length, and every run that
# stands still fails it. A run stands still when the same seed and input,
# played EXTRA seconds longer, bowls no more balls (spin-to-win: spins no
# more) while its log shows a match in play: the last screen the match's and
# the last step of the match one the game leaves by itself (the run-up, the
# ball in play, the umpire's signal, the walk back, the walk-off and walk-in,
# the cheers), or a spin of the machine under way. A run at a result, a menu,
# a chooser, a popup, the tap to play or the bowling taps waits for the
# player: that is no stall, whatever its taps did to get there.
#
# Modes: bb, bat, bowl (the quick match's three types: after its first match
# the round plays on into bat-and-bowl matches, the carousel's first page),
# cup (the champions cup, on from match to match), challenge (the ladder's
# first challenge and on), hns (hit-and-score, innings after innings) and
# spin (spin-to-win, pack after pack).
# Styles, what the player does when he bats: swipes (the swipe controls,
# switched on in the settings first), buttons (the shot buttons, the
# default), none (no stroke at all) and taps (taps anywhere). Every style
# also taps its way through the screens, tosses, choosers, bowling set-ups
# and results of its mode, so a game that works always plays on. The machine
# of spin-to-win has no stroke: it plays with no touch and random taps.
#
# Usage: stall_campaign.sh CRICKET_BINARY [short|long] [JOBS]
#   short (CTest): one run a mode (STALL_RUNS: "MODE STYLE SEED, ..."), every
#     style among them, 600 s against 900 s.
#   long: every mode with every style over STALL_SEEDS seeds (default 5, from
#     STALL_SEED, default 1; STALL_MODES and STALL_STYLES pick some), 3000 s
#     against 3600 s.
# STALL_SECONDS and STALL_EXTRA set the two lengths of either form. KEEP=1
# keeps the folder with the scripts and logs.
set -euo pipefail
bin="$1"
form="${2:-short}"
jobs="${3:-4}"
case $form in
  # One run a mode, every style among them; hit-and-score with a seed whose
  # spinner's ball off the pad once stood the mode still after 77 balls.
  short)
    runs=${STALL_RUNS:-"bb swipes 1, bat buttons 2, bowl taps 3, cup buttons 4, challenge swipes 5, hns none 103, spin none 6"}
    seconds=${STALL_SECONDS:-600}; extra=${STALL_EXTRA:-300} ;;
  long)
    modes=${STALL_MODES:-"bb bat bowl cup challenge hns spin"}
    styles=${STALL_STYLES:-"swipes buttons none taps"}
    seeds=${STALL_SEEDS:-5}; seconds=${STALL_SECONDS:-3000}; extra=${STALL_EXTRA:-600} ;;
  *) echo "usage: stall_campaign.sh CRICKET_BINARY [short|long] [JOBS]"; exit 2 ;;
esac
first=${STALL_SEED:-1}
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] && echo "kept in $work" || rm -rf "$work"' EXIT

# The steps of a match the game leaves by itself, whatever the player does.
by_itself=" START_BOWLING READY_TO_PLAY UMPIRE_DECISION BOWLER_RETURN_BACK BATSMAN_DISSAPOINTMENT_STATE \
BATSMAN_EXIT_GROUND BATSMAN_ENTERING_GROUND SHOW_CHEERS_GIRLS BOWLER_CELEBRATION SET_GAMEPLAY SET_FUN_MODE "

# The way in from the main menu (times from T), then the taps of one round,
# one a second: each acts on one screen of the mode and on nothing else.
entry() {  # MODE T
  local t=$2
  case $1 in
    bb|bat|bowl)
      echo "at $t tap 289 279"                     # Quick Match
      echo "at $((t + 1)) tap 775 615"; echo "at $((t + 2)) tap 775 615"  # the team (its first tap may be refused)
      echo "at $((t + 3)) tap 775 540"             # the ground
      [ "$1" = bat ] && echo "at $((t + 4)) swipe 730 300 230 300 0.4"   # the carousel to batting only
      [ "$1" = bowl ] && echo "at $((t + 4)) swipe 230 300 730 300 0.4"  # ... to bowling only
      echo "at $((t + 6)) tap 775 540" ;;          # play
    cup)
      echo "at $t tap 286 199"                     # the champions cup
      echo "at $((t + 1)) tap 775 564"; echo "at $((t + 2)) tap 775 564"  # the team
      echo "at $((t + 3)) tap 828 584"             # the group table
      for i in 4 5 6; do echo "at $((t + i)) tap 775 564"; done ;;  # the fixture and the overs
    challenge)
      echo "at $t tap 289 360"                     # the challenges
      for i in 1 2 3 4; do echo "at $((t + i)) tap 775 564"; done  # the team, the ladder, the round
      echo "at $((t + 5)) tap 866 600"; echo "at $((t + 6)) tap 866 600" ;;  # its objectives' OK
    hns) echo "at $t tap 289 440"; echo "at $((t + 1)) tap 643 316" ;;  # the small menu, hit-and-score
    spin)
      echo "at $t tap 289 440"; echo "at $((t + 1)) tap 308 317"  # the small menu, spin-to-win
      echo "at $((t + 2)) tap 245 258"; echo "at $((t + 3)) tap 775 583" ;;  # the first pack, continue
  esac
}
# Tap to play or bowl, skip a cut scene, the length and the meter, the
# chooser's continue (the pause menu's close too), the innings-end continue,
# the toss and target continue, the store's back (a random tap opens it).
play_taps="900,600 140,590 480,330 860,112 850,45 700,545 60,490"
round_taps() {  # MODE
  case $1 in
    # The result's OK (won or lost, tied), then the way into the next match.
    bb|bat|bowl) echo "$play_taps 500,560 494,490 289,279 775,615 775,540" ;;
    cup) echo "$play_taps 500,560 494,490 286,199 775,564 828,584" ;;
    challenge) echo "$play_taps 800,495 289,360 775,564 866,600" ;;  # the panel's next or main menu
    # The guide, the new-best and result panels, try again, hit-and-score again.
    hns) echo "900,600 480,330 860,112 760,45 700,545 480,488 480,370 140,590 850,45 367,439 60,490 289,440 643,316" ;;
    # Spin, the end popup's OK, and the way back in with a new pack.
    spin) echo "484,532 666,532 60,490 289,440 308,317 245,258 775,583" ;;
  esac
}
# One stroke of the style, or nothing.
stroke() {  # STYLE T
  # Inside a shot button in the front and the back view, clear of the main
  # menu's buttons (a stroke played at the menu starts no other mode).
  local shots=("660 220" "710 350" "640 480" "290 500")
  local swipes=("480 450 480 250" "400 420 700 300" "560 420 260 300" "300 400 700 300")
  case $1 in
    swipes) echo "at $2 swipe ${swipes[RANDOM % 4]} 0.2" ;;
    buttons) echo "at $2 tap ${shots[RANDOM % 4]}" ;;
    taps) echo "at $2 tap $((RANDOM % 960)) $((RANDOM % 640))" ;;
  esac
}
# The input script of MODE in STYLE, jittered from SEED, for END seconds.
script() {  # MODE STYLE SEED END
  local mode=$1 style=$2 end=$4 t=9
  RANDOM=$3
  echo "at 1 tap 480 470"  # the consent panel
  if [ "$style" = swipes ]; then
    # The settings: the controls one step left, from the shot buttons to swipes; save.
    echo "at 9 tap 888 222"; echo "at 10 tap 566 217"; echo "at 11 tap 750 566"
    t=13
  fi
  entry "$mode" "$t"
  t=$((t + 9))
  local taps
  read -r -a taps <<< "$(round_taps "$mode")"
  while [ "$t" -lt "$end" ]; do
    for tap in "${taps[@]}"; do
      echo "at $t.$((RANDOM % 4))0 tap ${tap/,/ }"
      stroke "$style" "$t.$((5 + RANDOM % 4))0"
      t=$((t + 1))
    done
  done
}

# What a log counts: deliveries, or the machine's spins.
counted() {  # MODE LOG
  if [ "$1" = spin ]; then grep -c "Spin-to-win: outcome=" "$2" || true; else grep -c "Delivery:" "$2" || true; fi
}
# The last of a log's lines that match PATTERN, with its prefix cut off.
last() {  # PATTERN LOG
  { grep -oE "$1" "$2" || true; } | tail -1
}
# Where a log's run ended: "in play" or what it waits on.
where() {  # MODE LOG
  local mode=$1 log=$2
  if [ "$mode" = spin ]; then
    if last "Spin-to-win: [a-z]*" "$log" | grep -q "spin$"; then echo "in play (a spin under way)"
    else echo "waiting at $(last 'Currrent State [A-Z_]*' "$log" | sed 's/Currrent State NONE/the machine/; s/Currrent State //')"; fi
    return
  fi
  local screen state
  screen=$(last 'Currrent State [A-Z_]*' "$log" | sed 's/Currrent State //')
  state=$(last 'Match state [A-Z_]*' "$log" | sed 's/Match state //')
  if [ "$screen" = INGAME ] && [[ "$by_itself" == *" $state "* ]]; then echo "in play ($state)"
  else echo "waiting at ${screen:-no screen}${state:+ / $state}"; fi
}

# One run: the script, the game for SECONDS and for SECONDS + EXTRA; one line.
one() {  # MODE STYLE SEED
  local mode=$1 style=$2 seed=$3 name="$1-$2-$3"
  local dir="$work/$name" end=$((seconds + extra))
  mkdir -p "$dir"
  script "$mode" "$style" "$seed" "$((end + 10))" > "$dir/input.txt"
  local s
  for s in "$seconds" "$end"; do
    "$bin" --headless --seed "$seed" --data-dir "$dir/data$s" --seconds "$s" --input "$dir/input.txt" 2> "$dir/log$s" ||
      { echo "$name FAULT the game failed ($s s): $(tail -1 "$dir/log$s")"; return; }
    rm -rf "$dir/data$s"
  done
  local short long at
  short=$(counted "$mode" "$dir/log$seconds"); long=$(counted "$mode" "$dir/log$end")
  at=$(where "$mode" "$dir/log$end")
  if [ "$long" -lt "$short" ]; then
    echo "$name FAULT $long balls in $end s, $short in $seconds s: the runs are not the same"
  elif [ "$long" = "$short" ] && [ "${at#in play}" != "$at" ]; then
    echo "$name STALL $long balls, then none in $extra s more, $at; the last ball: $(last '(Delivery|Spin-to-win: outcome).*' "$dir/log$end")"
  else
    echo "$name ok $long balls ($short at $seconds s), $at"
  fi
}

list="$work/runs"
if [ "$form" = short ]; then
  tr ',' '\n' <<< "$runs" > "$list"
else
  : > "$list"
  for mode in $modes; do
    for n in $(seq 0 $((seeds - 1))); do
      for style in $styles; do
        # The machine has no stroke to play: its styles are no touch and random taps.
        [ "$mode" = spin ] && { [ "$style" = swipes ] || [ "$style" = buttons ]; } && continue
        echo "$mode $style $((first + n))" >> "$list"
      done
    done
  done
fi
results="$work/results"
: > "$results"
running=0
while read -r mode style seed; do
  one "$mode" "$style" "$seed" >> "$results" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done < "$list"
wait
sort "$results"
[ "$(wc -l < "$results")" = "$(wc -l < "$list")" ] || { echo "$(wc -l < "$list") runs, $(wc -l < "$results") reported"; exit 1; }

# The figures by mode and style: runs, balls, stalls.
echo "$seconds s against $((seconds + extra)) s of play:"
awk '{ split($1, k, "-"); key = k[1] " " k[2]; runs[key]++; balls[key] += $3
       if ($2 == "STALL") stalls[key]++; if ($2 == "FAULT") faults[key]++ }
     END { for (key in runs) printf "  %-18s %3d runs %7d balls %3d stalls %d faults\n", key, runs[key], balls[key], stalls[key], faults[key] }' \
  "$results" | sort
total=$(wc -l < "$results")
stalls=$(grep -c " STALL " "$results" || true)
faults=$(grep -c " FAULT " "$results" || true)
echo "$total runs, $(awk '$2 != "FAULT" { n += $3 } END { print n + 0 }' "$results") balls, $stalls stalls, $faults faults"
[ "$stalls" = 0 ] && [ "$faults" = 0 ]
