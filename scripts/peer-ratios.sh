#!/usr/bin/env bash
# Our figures over the peers' in one run each, repetitions interleaved at
# random: the GUI's idle and drag frames (window vertex building included)
# against Dear ImGui, and 200 spheres awake and asleep against raw Bullet.
# Each ratio is our median CPU time over the peer's (CPU time, so a busy
# machine's waits do not count). Many short repetitions, so load that comes
# and goes on a shared machine falls on both sides alike. Before them, the
# game's own frame: a seeded whole headless match as game seconds over CPU
# seconds (bench/match_speed.sh), and the CPU part of a window frame of the
# match view (window_frame_bench; under a virtual display without one).
# Builds nothing: it runs the game and the benchmark binaries of an existing
# build and prints only these lines.
# Usage: scripts/peer-ratios.sh [BUILD_DIR]   (REPS=n repetitions of MIN_TIME=s seconds; 30 of 0.1)
set -euo pipefail
build="${1:-build}"
reps="${REPS:-30}"
min_time="${MIN_TIME:-0.1}"

# Median CPU times of a benchmark binary's aggregates, as "name time" lines.
medians() {
  "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions="$reps" --benchmark_min_time="$min_time" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2> /dev/null |
    awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $4 }'
}

ratio() {  # label ours peer, from the medians on stdin
  awk -v label="$1" -v ours="$2" -v peer="$3" '
    $1 == ours { o = $2 } $1 == peer { p = $2 }
    END { if (o == "" || p == "") { print "ratio " label " missing"; exit 1 } printf "ratio %s %.2fx\n", label, o / p }'
}

here="$(cd "$(dirname "$0")/.." && pwd)"

# The 3-over bat-and-bowl quick match with seed 5, from a fresh profile to the result.
match=$(bash "$here/bench/match_speed.sh" "$build" bat_and_bowl:5)
case "$match" in
  *"x real time"*) echo "ratio headless-match $(sed -E 's/.* ([0-9]+)x real time.*/\1/' <<< "$match")x real time" ;;
  *) echo "ratio headless-match missing: $match"; exit 1 ;;
esac

# The window frame up to the buffer swap, on the first ground (GL and the
# software rasteriser's work on our thread included), and the game's own part
# of it (the same frame with the null renderer).
window() {
  local run=("$build/bench/window_frame_bench" --benchmark_filter='BM_MatchViewInWindow/ground:0/' \
    --benchmark_repetitions=5 --benchmark_min_time=1 --benchmark_report_aggregates_only=true --benchmark_format=csv)
  if [ -n "${DISPLAY:-}" ]; then
    "${run[@]}" 2> /dev/null
  elif command -v Xvfb > /dev/null; then
    bash "$here/tests/harness/under_xvfb.sh" "${run[@]}" 2> /dev/null
  fi
}
frames=$(window | awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); print $1, $3 }' || true)
awk -v gl="$(awk '/gl:1/ { print $2 }' <<< "$frames")" -v ours="$(awk '/gl:0/ { print $2 }' <<< "$frames")" 'BEGIN {
  if (gl == "" || ours == "") { print "window-frame missing (no display, and no Xvfb or no match scene)"; exit }
  printf "window-frame %.2f ms CPU part of a frame (budget 8 ms), %.3f ms of it the game'"'"'s own\n", gl, ours }'

gui=$(medians gui_bench 'BM_MatchScreen_(Idle|Drag)_')
physics=$(medians physics_bench 'BM_(Bouncing|Resting)Spheres_')
ratio gui-idle BM_MatchScreen_Idle_Ours BM_MatchScreen_Idle_DearImGui <<< "$gui"
ratio gui-drag BM_MatchScreen_Drag_Ours BM_MatchScreen_Drag_DearImGui <<< "$gui"
ratio physics-awake BM_BouncingSpheres_Layer BM_BouncingSpheres_RawBullet <<< "$physics"
ratio physics-asleep BM_RestingSpheres_Layer BM_RestingSpheres_RawBullet <<< "$physics"
