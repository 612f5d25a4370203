#!/usr/bin/env bash
# The balance figures of docs/delivery-lab.md from whole matches: plays the
# scenario scripts (tests/scenarios) with several seeds, collects every
# "Delivery:" line and counts, by who batted and by length: balls, runs,
# wickets, byes and boundaries, and runs and wickets per over.
# Usage: balance.sh build/app/cricket [SEEDS...]   (default seeds 1 to 6)
set -euo pipefail
game=$(realpath "$1")
shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5 6)
here=$(cd "$(dirname "$0")" && pwd)
scripts="$here/../scenarios"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=()
for script in bowl_only bowl_short bat_only bat_and_bowl; do
  for seed in "${seeds[@]}"; do runs+=("$script $seed"); done
done
printf '%s\n' "${runs[@]}" | xargs -P 4 -L 1 bash -c '
  "$0" --headless --data-dir "'"$work"'/$1-$2" --seconds 1500 --seed "$2" --input "'"$scripts"'/$1.txt" \
    > "'"$work"'/$1-$2.log" 2>&1 || true' "$game"
cat "$work"/*.log | grep -o 'Delivery: .*' | awk '
  {
    for (i = 2; i <= NF; ++i) { split($i, kv, "="); f[kv[1]] = kv[2] }
    key = f["batting"] " " f["length"]
    balls[key]++
    runs[key] += f["runs"]
    o = f["outcome"]
    if (o == "BOWLED" || o == "CAUGHT" || o == "RUN_OUT" || o == "STUMPED" || o == "OUT") wickets[key]++
    if (o == "BYES") byes[key] += f["runs"]
    if (o == "FOUR" || o == "SIX") boundaries[key]++
    if (f["stroke"] != "none" && f["stroke"] != "SKIP_SHOT") strokes[key]++
    if (f["contact"] == "bat") bat[key]++
  }
  END {
    for (key in balls) {
      split(key, p, " ")
      printf "| %s | %s | %d | %d | %d | %d | %d | %d | %d | %.1f | %.2f |\n", p[1], p[2], balls[key], strokes[key],
             bat[key], runs[key], wickets[key], byes[key], boundaries[key], 6 * runs[key] / balls[key],
             6 * wickets[key] / balls[key]
    }
  }' | sort > "$work/rows"
echo "| batting | length | balls | strokes | bat contact | runs | wickets | byes | 4s and 6s | runs an over | wickets an over |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
cat "$work/rows"
