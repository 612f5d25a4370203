#!/usr/bin/env bash
# How fast a whole headless quick match runs against the clock: each scenario
# script of tests/scenarios plays a 3-over match from a fresh profile to the
# result; the game's clock runs the script's full length (1/60 s frames), and
# the figure is game seconds per wall-clock second, with the average cost of
# a frame (everything: input, physics, actors, match, GUI, the null renderer).
# Usage: bench/match_speed.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
bin="$build/app/cricket"
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds=1500
for name in bat_only bowl_only bat_and_bowl; do
  script="$here/tests/scenarios/$name.txt"
  dir=$(mktemp -d)
  args=$(sed -n '1s/^# args: *//p' "$script")
  start=$(date +%s.%N)
  # shellcheck disable=SC2086
  "$bin" --headless --data-dir "$dir/data" --seconds "$seconds" --input "$script" $args 2> "$dir/log"
  end=$(date +%s.%N)
  grep -q "Currrent State GAME_DECISION" "$dir/log" || echo "$(basename "$script"): the result was not reached"
  awk -v s="$seconds" -v a="$start" -v b="$end" -v n="$(basename "$script" .txt)" 'BEGIN {
    w = b - a; printf "%-14s %6.1f s wall for %d s of game: %5.0fx real time, %.3f ms a frame\n", n, w, s, s / w, w * 1000 / (s * 60) }'
  rm -rf "$dir"
done
