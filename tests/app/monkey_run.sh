#!/usr/bin/env bash
# A headless run under a storm of taps, swipes and back presses all over the
# canvas (fixed seeds, so it is repeatable) ends cleanly: no crash, no sanitizer
# report, a store that opens clean.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for seed in 7 42 1234; do
  RANDOM=$seed
  script="$dir/monkey$seed.txt"
  echo "at 1 tap 480 470" > "$script"  # accept the consent panel
  t=7000  # ms: after the tribute screen has given way to the main menu
  for _ in $(seq 1 400); do
    t=$((t + RANDOM % 400 + 30))
    ts=$(printf '%d.%03d' $((t / 1000)) $((t % 1000)))
    x=$((RANDOM % 960)); y=$((RANDOM % 640))
    case $((RANDOM % 10)) in
      0) echo "at $ts back" ;;
      1|2) echo "at $ts swipe $x $y $((RANDOM % 960)) $((RANDOM % 640)) 0.2" ;;
      *) echo "at $ts tap $x $y" ;;
    esac >> "$script"
  done
  end=$((t / 1000 + 3))
  "$bin" --headless --seed "$seed" --seconds "$end" --data-dir "$dir/data$seed" --input "$script" 2> "$dir/log$seed" || {
    echo "seed $seed: the game failed"; tail -30 "$dir/log$seed"; exit 1; }
  if grep -qE "AddressSanitizer|runtime error:|LeakSanitizer" "$dir/log$seed"; then
    echo "seed $seed: sanitizer report"; grep -A20 -E "AddressSanitizer|runtime error:|LeakSanitizer" "$dir/log$seed" | head -40
    exit 1
  fi
  if command -v sqlite3 >/dev/null 2>&1; then
    [ "$(sqlite3 "$dir/data$seed/prefs.sqlite" "pragma integrity_check")" = "ok" ] || { echo "seed $seed: store damaged"; exit 1; }
  fi
  echo "seed $seed: $(grep -c "Currrent State" "$dir/log$seed") screen switches"
done
