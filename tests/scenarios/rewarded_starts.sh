#!/usr/bin/env bash
# Three starts of the game on one profile, each opening the store and pressing
# FREE: the first start (the consent panel shown and accepted) and the two
# after it (consent already given, so the first scene is left in its first
# frame) each list the rewarded-video client, play the "FreeCoins" video and
# pay 100 coins into the saved profile.
# Usage: rewarded_starts.sh CRICKET_BINARY
set -euo pipefail
bin="$1"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing (make test installs it)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
data="$dir/data"
# The main menu's STORE button (885 371), then the store's FREE button (688 531).
printf 'at 1 tap 480 470\nat 9 tap 885 371\nat 11 tap 688 531\n' > "$dir/first.txt"  # accepts consent first
printf 'at 9 tap 885 371\nat 11 tap 688 531\n' > "$dir/again.txt"
q() { sqlite3 "$data/prefs.sqlite" "select coalesce((select int_value from prefs where key='$1'), '-')"; }

coins=4000  # a new profile's balance
for start in 1 2 3; do
  script="$dir/again.txt"
  [ "$start" = 1 ] && script="$dir/first.txt"
  log="$dir/log$start"
  "$bin" --headless --data-dir "$data" --seconds 18 --seed 1 --input "$script" 2> "$log" || {
    echo "start $start: the game failed"; tail -20 "$log"; exit 1; }
  fail() { echo "start $start: $1"; grep -E 'Get Ads Related Data :: [0-9]+$|Currrent State|NO ADS' "$log" | head -20; exit 1; }
  [ "$(q consent)" = 1 ] || fail "consent is $(q consent)"
  [ "$(grep -cE 'Get Ads Related Data :: 1$' "$log")" = 2 ] || fail "the rewarded-video client was not listed"
  grep -q "Currrent State STORE" "$log" || fail "the store was never opened"
  grep -q "NO ADS AVAILABLE" "$log" && fail "the FREE button found no ads"
  grep -q "Ads (desktop): showing rewarded video for placement FreeCoins" "$log" || fail "no FreeCoins video shown"
  coins=$((coins + 100))
  [ "$(q Initial_coin)" = "$coins" ] || fail "stored coins $(q Initial_coin), expected $coins"
  echo "start $start: FreeCoins video paid, coins $coins"
done
