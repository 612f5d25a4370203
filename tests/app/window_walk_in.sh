#!/usr/bin/env bash
# In a real window under Xvfb, a quick match played with no skip tap shows the
# computer's opening striker walking in: the picture taken during the walk-in
# is not black, and the middle of it, where the entering camera looks at him,
# is not grass.
# Usage: window_walk_in.sh CRICKET_BINARY SCRIPT (tests/scenarios/bat_and_bowl_no_skip.txt)
set -euo pipefail
bin="$1"
script="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
args=$(sed -n '1s/^# args: *//p' "$script")
# The script's toss and openers bring the walk-in at about 31 s; it lasts 4 s.
# shellcheck disable=SC2086
timeout 840 bash "$(dirname "$0")/../harness/under_xvfb.sh" --no-leak-check \
  "$bin" --seconds 33.3 --screenshot-at 33 "$dir/walk-in.png" --data-dir "$dir/data" --input "$script" $args \
  2> "$dir/log" || { echo "window run failed"; tail -30 "$dir/log"; exit 1; }
state=$(grep -o 'Match state [A-Z_]*' "$dir/log" | tail -1)
[ "$state" = "Match state BATSMAN_ENTERING_GROUND" ] || { echo "the picture was not taken in the walk-in: $state"; exit 1; }
test -s "$dir/walk-in.png" || { echo "no screenshot"; exit 1; }
mean=$(convert "$dir/walk-in.png" -format "%[fx:int(100*mean)]" info:)
[ "$mean" -gt 15 ] || { echo "the walk-in is black (mean brightness $mean of 100)"; exit 1; }
# Grass is green well above red and blue; the striker's kit, pads and bat are not.
grass=$(convert "$dir/walk-in.png" -crop 80x240+440+200 +repage -fx '(g>r+0.08 && g>b+0.08) ? 1 : 0' \
  -format "%[fx:int(100*mean)]" info:)
[ "$grass" -lt 50 ] || { echo "no batsman in the middle of the walk-in ($grass of 100 grass)"; exit 1; }
echo "window walk-in ok (brightness $mean, middle $grass of 100 grass)"
