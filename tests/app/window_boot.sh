#!/usr/bin/env bash
# In a real window under Xvfb a first run boots through the consent panel (a tap
# on accept) and the tribute screen to the main menu, which draws its buttons.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'at 1 tap 480 470\n' > "$dir/accept.txt"
timeout 840 bash "$(dirname "$0")/../harness/under_xvfb.sh" --no-leak-check \
  "$bin" --seconds 9 --screenshot-at 8.5 "$dir/menu.png" --data-dir "$dir/data" --input "$dir/accept.txt" \
  2> "$dir/log" || { echo "window run failed"; cat "$dir/log"; exit 1; }
grep -q "Currrent State TRIBUTE_SCREEN" "$dir/log" || { echo "no tribute screen"; cat "$dir/log"; exit 1; }
tail_state=$(grep "Currrent State" "$dir/log" | tail -1)
[ "$tail_state" = "ERROR Currrent State MAIN_MENU" ] || { echo "ended on: $tail_state"; exit 1; }
test -s "$dir/menu.png" || { echo "no screenshot"; exit 1; }
colours=$(convert "$dir/menu.png" -format "%k" info:)
[ "$colours" -gt 500 ] || { echo "main menu looks empty ($colours colours)"; exit 1; }
# The big mode buttons are blue: a blue-dominant pixel where QUICK MATCH sits.
rgb=$(convert "$dir/menu.png" -format "%[fx:int(255*p{150,278}.r)] %[fx:int(255*p{150,278}.g)] %[fx:int(255*p{150,278}.b)]" info:)
read -r r g b <<< "$rgb"
[ "$b" -gt $((r + 40)) ] || { echo "no button at the quick-match spot ($r,$g,$b)"; exit 1; }
echo "window boot ok ($colours colours)"
