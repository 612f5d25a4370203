#!/usr/bin/env bash
# The soak: ten 3-over quick matches in a row in one headless run, played by
# a round of taps that also goes from the result back through the menu into
# the next match. Every match must reach its booked result, the log must hold
# no error but the game's screen and loading notes, and the resident memory
# after the tenth result must be within 10% of that after the first.
# Usage: soak.sh CRICKET_BINARY [MATCHES] [SEED]
set -euo pipefail
bin="$1"
matches="${2:-10}"
seed="${3:-11}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
end=$((matches * 900 + 60))
{
  echo "at 1 tap 480 470"
  t=8
  while [ "$t" -lt "$end" ]; do
    for step in "900 600" "480 330" "850 110" "760 45" "250 480" "700 545" "500 560" "289 279" "775 615" "775 540"; do
      echo "at $t.$((RANDOM % 5))0 tap $step"  # a little jitter: random play within the round
      t=$((t + 1))
    done
  done
} > "$dir/soak.txt"
"$bin" --headless --seed "$seed" --data-dir "$dir/data" --seconds "$end" --input "$dir/soak.txt" 2> "$dir/log" &
pid=$!
rss_first="" rss_last="" seen=0 trend=""
while kill -0 "$pid" 2>/dev/null; do
  n=$(grep -c "Result booked:" "$dir/log" || true)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  if [ -n "$rss" ] && [ "$n" -gt "$seen" ]; then seen=$n; trend="$trend $rss"; fi
  [ -n "$rss" ] && [ "$n" -ge 1 ] && [ -z "$rss_first" ] && rss_first=$rss
  [ -n "$rss" ] && [ "$n" -ge "$matches" ] && { rss_last=$rss; kill "$pid"; break; }
  sleep 0.2
done
wait "$pid" 2>/dev/null || true
n=$(grep -c "Result booked:" "$dir/log" || true)
[ "$n" -ge "$matches" ] || {
  echo "only $n of $matches matches reached their result; last: $(grep -o 'Match state [A-Z_]*' "$dir/log" | tail -1), $(grep -o 'Currrent State [A-Z_]*' "$dir/log" | tail -1)"
  exit 1; }
echo "$matches matches: resident memory after the first ${rss_first} kB, after the last ${rss_last} kB (after each, kB:$trend)"
[ $((rss_last * 10)) -le $((rss_first * 11)) ] || { echo "memory grew by more than 10%"; exit 1; }
errors=$(grep "^ERROR" "$dir/log" | grep -vE "Currrent State|Scene Loaded|Stadium|LoadStadium|Show Tutorial" | sort | uniq -c || true)
[ -z "$errors" ] || { echo "errors in the log:"; echo "$errors" | head -20; exit 1; }
grep -o "Match decision: .*" "$dir/log" | sort | uniq -c | sort -rn | head -3
