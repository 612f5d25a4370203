#!/usr/bin/env bash
# The lab's balance figures of docs/delivery-lab.md: the six batches of the
# lab_figures tool (the computer batting at difficulty 0 to 2, the player
# swiping early, in time and late), run side by side, printed as one table.
# Usage: lab_figures.sh [BUILD] [JOBS]   (build, 6: a minute on a busy machine)
# DELIVERY_LAB_SEED picks the seed of the draws (1 when unset).
set -euo pipefail
build=${1:-build}
jobs=${2:-6}
tool="$build/tests/delivery_lab/lab_figures"
[ -x "$tool" ] || { echo "no $tool: build first (make build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
batches=$("$tool" --gtest_list_tests | awk -F/ '/^  PlaysTheMatrixToItsBookings\// { split($2, n, " "); print n[1] }')
printf '%s\n' $batches | xargs -P "$jobs" -I{} sh -c \
  '"$0" --gtest_filter="Batches/LabFigures.PlaysTheMatrixToItsBookings/{}" > "$1/{}.out" 2>&1 || { cat "$1/{}.out" >&2; exit 1; }' \
  "$tool" "$work"
echo "| batting | length | balls | runs an over | wickets an over | byes | no-balls | not booked |"
echo "|---|---|---|---|---|---|---|---|"
for b in $batches; do grep '^| ' "$work/$b.out"; done
