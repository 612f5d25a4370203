#!/usr/bin/env bash
# Our figures over the peers' in one run each, repetitions interleaved at
# random: the GUI's idle and drag frames (window vertex building included)
# against Dear ImGui, and 200 spheres awake and asleep against raw Bullet.
# Each ratio is our median CPU time over the peer's (CPU time, so a busy
# machine's waits do not count). Builds nothing: it runs the two benchmark
# binaries of an existing build and prints only the four ratios.
# Many short repetitions, so load that comes and goes on a shared machine
# falls on both sides alike.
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

gui=$(medians gui_bench 'BM_MatchScreen_(Idle|Drag)_')
physics=$(medians physics_bench 'BM_(Bouncing|Resting)Spheres_')
ratio gui-idle BM_MatchScreen_Idle_Ours BM_MatchScreen_Idle_DearImGui <<< "$gui"
ratio gui-drag BM_MatchScreen_Drag_Ours BM_MatchScreen_Drag_DearImGui <<< "$gui"
ratio physics-awake BM_BouncingSpheres_Layer BM_BouncingSpheres_RawBullet <<< "$physics"
ratio physics-asleep BM_RestingSpheres_Layer BM_RestingSpheres_RawBullet <<< "$physics"
