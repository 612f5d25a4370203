#!/usr/bin/env bash
# A saved match that cannot be trusted is refused when the player takes it
# up, told to him on the profile's notice card, and its stake, as the launch
# took it, comes back. The match is left by quitting in its first over; then
# the stake key is forged and the mode's "continue?" answered yes.
# Usage: refused_resume.sh CRICKET_BINARY SCENARIO_SCRIPT
set -euo pipefail
bin="$1"
script="$2"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
db="$dir/data/prefs.sqlite"
q() { sqlite3 "$db" "select coalesce((select int_value from prefs where key='$1'), '-')"; }
fail() { echo "$1"; exit 1; }

"$bin" --headless --seed 3 --data-dir "$dir/data" --seconds 30 --input "$script" 2> "$dir/log1" ||
  fail "the first run failed: $(tail -3 "$dir/log1")"
[ "$(q QisShowGameSaveDataPopup)$(q QFistSaveData)" = 11 ] || fail "no match saved for resuming"
coins=$(q Initial_coin)
stake=$(q QBetValue)
# Edited as a profile saved before the store kept a checksum would be: an edit
# under the checksum is a damaged profile, kept aside whole.
sqlite3 "$db" "update prefs set int_value = 1000000000 where key = 'QBetValue'; delete from prefs_meta where name = 'checksum'"

printf 'at 9 tap 289 279\nat 10.5 tap 480 370\n' > "$dir/resume.txt"
"$bin" --headless --seed 3 --data-dir "$dir/data" --seconds 15 --input "$dir/resume.txt" 2> "$dir/log2" ||
  fail "the resumed run failed: $(tail -3 "$dir/log2")"
grep -q 'Saved match under "Q": QBetValue 1000000000' "$dir/log2" || fail "the forged stake was not named"
told="Shown to the player: Your saved quick match could not be read, so it was not resumed; its stake of $stake coins was given back."
grep -qF "$told" "$dir/log2" || fail "the player was not told: $(grep 'Shown to' "$dir/log2" || echo nothing shown)"
[ "$(q Initial_coin)" = $((coins + stake)) ] || fail "coins $coins -> $(q Initial_coin), the stake was $stake"
[ "$(q QisShowGameSaveDataPopup)" = 0 ] || fail "the refused match is still offered"
grep -q "Match state SAVEDATA_GAMEMODE" "$dir/log2" && fail "the refused match was played"
echo "refused and told; coins $coins -> $(q Initial_coin)"
