#!/usr/bin/env bash
# The soak: ten 3-over quick matches in a row in one headless run, played by
# a round of taps (jittered from the seed) that also goes from the result back
# through the menu into the next match. Every match must reach its booked
# result, the log must hold no error line but the game's screen and loading
# notes, and memory must not grow: the resident size the game reports as it
# leaves the match scene after the tenth result must be within 10% of that
# after the first. The game reports it right after it has unloaded the
# match's assets and handed the freed heap back, so the figure is taken at the
# same moment of every match and holds no free memory the allocator kept.
# Usage: soak.sh CRICKET_BINARY [MATCHES] [SEED]
set -euo pipefail
bin="$1"
matches="${2:-10}"
seed="${3:-11}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
RANDOM=$seed  # one seed, one round of taps: a failure can be played again
# A match takes 600-1000 s of this play; one that sticks runs out the time.
end=$((matches * 1500 + 60))
{
  echo "at 1 tap 480 470"
  t=8
  while [ "$t" -lt "$end" ]; do
    # 500 560 is a won or lost match's OK, 494 490 a tied one's.
    for step in "900 600" "480 330" "850 110" "760 45" "250 480" "700 545" "500 560" "494 490" "289 279" \
      "775 615" "775 540"; do
      echo "at $t.$((RANDOM % 5))0 tap $step"  # a little jitter: random play within the round
      t=$((t + 1))
    done
  done
} > "$dir/soak.txt"

# The memory line the game writes as it leaves the match after each result.
left_after_results() {
  awk '/Result booked:/ { booked = 1 }
       booked && /^INFO Scene InGame.* left: / { print; booked = 0 }' "$dir/log"
}

"$bin" --headless --seed "$seed" --data-dir "$dir/data" --seconds "$end" --input "$dir/soak.txt" 2> "$dir/log" &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
  if [ "$(grep -c "Result booked:" "$dir/log" || true)" -ge "$matches" ] &&
     [ "$(left_after_results | wc -l)" -ge "$matches" ]; then
    kill "$pid"
    break
  fi
  sleep 0.5
done
wait "$pid" 2>/dev/null || true

n=$(left_after_results | wc -l)
[ "$n" -ge "$matches" ] || {
  echo "only $n of $matches matches reached their result; last: $(grep -o 'Match state [A-Z_]*' "$dir/log" | tail -1), $(grep -o 'Currrent State [A-Z_]*' "$dir/log" | tail -1)"
  exit 1; }
resident=$(left_after_results | head -n "$matches" | sed -n 's/.* resident \([0-9]*\) kB.*/\1/p')
heap=$(left_after_results | head -n "$matches" | sed -n 's/.* heap \([0-9]*\) kB.*/\1/p')
first=$(echo "$resident" | head -1)
last=$(echo "$resident" | tail -1)
echo "$matches matches: resident memory after the first result ${first} kB, after the last ${last} kB"
echo "  resident after each, kB: $(echo $resident)"
echo "  heap in use after each, kB: $(echo $heap)"
[ $((last * 10)) -le $((first * 11)) ] || { echo "memory grew by more than 10%"; exit 1; }
errors=$(grep "^ERROR" "$dir/log" | grep -vE "Currrent State|Scene Loaded|Stadium|LoadStadium|Show Tutorial" | sort | uniq -c || true)
[ -z "$errors" ] || { echo "errors in the log:"; echo "$errors" | head -20; exit 1; }
grep -o "Match decision: .*" "$dir/log" | sort | uniq -c | sort -rn | head -3
