#!/usr/bin/env bash
# Writes the quick-match scenario scripts of this folder: a fresh profile
# from the consent panel through the set-up screens into a 3-over quick
# match, then a repeating round of taps that plays every ball to the result
# screen. Each tap of the round lands where it acts on one screen and on
# nothing on the others (positions on the 960x640 canvas, y down):
#   900 600  tap to play / bowl / close the guide
#   140 590  skip a cut scene
#   480 330  the length on the pitch (player bowling), stops the speed meter
#   850 110  the chooser's continue (openers, next batsman, bowler)
#   850  45  the innings-end continue
#   330 420  stops the speed meter; a stroke button when the player bats
#   700 545  continue (toss choice, target); clear of the loft button, which costs coins
# Usage: make_scripts.sh (rewrites bowl_only.txt, bat_only.txt, bat_and_bowl.txt,
# bowl_short.txt and bat_and_bowl_no_skip.txt)
set -euo pipefail
cd "$(dirname "$0")"
end=1500  # seconds of game time the round goes on for
drag=""  # a press, drag and release before the length tap (set for bowl_short)
skip=1  # the skip tap in each round (left out of bat_and_bowl_no_skip: the cut scenes end by themselves)
write() {  # name seed mode-swipe...
  local name=$1 seed=$2
  shift 2
  {
    echo "# args: --seed $seed"
    echo "# A 3-over quick match, $name, from a fresh profile to the result (made by make_scripts.sh)."
    echo "at 1 tap 480 470"     # accept the consent panel
    echo "at 9 tap 289 279"     # Quick Match
    echo "at 10 tap 775 615"    # the team screen's continue (twice: the first tap after the menu may be refused)
    echo "at 11 tap 775 615"
    echo "at 12 tap 775 540"    # the ground screen's continue
    for step in "$@"; do echo "$step"; done  # the play mode
    echo "at 15 tap 775 540"    # play
    local t=18
    while [ "$t" -lt "$end" ]; do
      echo "at $t tap 900 600"
      if [ -n "$skip" ]; then echo "at $t.25 tap 140 590"; fi
      if [ -n "$drag" ]; then  # the marker dragged toward the bowler, to the end of its band
        echo "at $t.3 press 480 330"
        echo "at $t.35 move 480 480"
        echo "at $t.4 move 480 635"
        echo "at $t.45 release 480 635"
      fi
      echo "at $t.5 tap 480 330"
      echo "at $t.75 tap 850 110"
      echo "at $((t + 1)) tap 850 45"
      echo "at $((t + 1)).25 tap 330 420"
      echo "at $((t + 1)).5 tap 700 545"
      t=$((t + 2))
    done
  } > "$name.txt"
}
# The carousel opens on bat and bowl; a swipe leftwards pages to batting
# only, rightwards to bowling only.
write bowl_only 3 "at 13 swipe 230 300 730 300 0.4"
write bat_and_bowl 3
write bat_only 5 "at 13 swipe 730 300 230 300 0.4"
# Bowling only, every ball dragged as short as the marker goes.
drag=1 write bowl_short 3 "at 13 swipe 230 300 730 300 0.4"
# Both innings with no skip tap: the fly-over and the walk-ins play out.
skip="" write bat_and_bowl_no_skip 3
