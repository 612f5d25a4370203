#!/usr/bin/env bash
# How fast a whole headless quick match runs: each scenario script of
# tests/scenarios plays a 3-over match from a fresh profile to the result; the
# game's clock runs the script's full length (1/60 s frames). The figure is
# game seconds over the CPU seconds the game used (user and system), so a
# busy machine's waits do not count, with the average CPU cost of a frame
# (everything: input, physics, actors, match, GUI passes, the headless renderer).
# Usage: bench/match_speed.sh [BUILD_DIR] [NAME[:SEED] ...]   (default: every
# scenario with the seed its script names; NAME:SEED plays it with that seed)
set -euo pipefail
build="${1:-build}"
shift || true
bin="$build/app/cricket"
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds=1500
[ $# -gt 0 ] || set -- bat_only bowl_only bat_and_bowl
dir=""
trap '[ -z "$dir" ] || rm -rf "$dir"' EXIT
for run in "$@"; do
  name="${run%%:*}"
  script="$here/tests/scenarios/$name.txt"
  args=$(sed -n '1s/^# args: *//p' "$script")
  [ "$run" = "$name" ] || args="--seed ${run#*:}"
  dir=$(mktemp -d)
  TIMEFORMAT='%3U %3S'
  # shellcheck disable=SC2086
  cpu=$( { time "$bin" --headless --data-dir "$dir/data" --seconds "$seconds" --input "$script" $args \
             2> "$dir/log" > /dev/null; } 2>&1 )
  if ! grep -q "Currrent State GAME_DECISION" "$dir/log"; then
    echo "$name ($args): the result was not reached"
  else
    awk -v s="$seconds" -v n="$name ($args)" -v c="$cpu" 'BEGIN {
      split(c, t, " "); u = t[1] + t[2]
      printf "%-26s %6.2f s CPU for %d s of game: %5.0fx real time, %.3f ms a frame\n", n, u, s, s / u, u * 1000 / (s * 60) }'
  fi
  rm -rf "$dir"
  dir=""
done
