#!/usr/bin/env bash
# A profile the game cannot use is never a silent loss. An unreadable one is
# moved aside (its bytes kept), the player is told where, and a new profile is
# saved; one whose saves fail is told once; a read-only one is loaded, the
# player is told progress will not be saved, and the file is left as it was.
set -euo pipefail
bin="$1"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing (make test installs it)"; exit 1; }
dir=$(mktemp -d)
cleanup() { chattr -i "$dir/ro/prefs.sqlite" 2>/dev/null || true; chmod -R u+w "$dir" 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
printf 'at 1 tap 480 470\n' > "$dir/accept.txt"
# The notice comes first: its OK button, then the consent panel's accept.
printf 'at 1 tap 480 488\nat 2 tap 480 470\n' > "$dir/ok_accept.txt"

for kind in random truncated; do
  d="$dir/$kind"
  mkdir -p "$d"
  "$bin" --headless --seconds 8 --data-dir "$d" --input "$dir/accept.txt" 2> "$d/log0"
  if [ $kind = random ]; then awk 'BEGIN { for (i = 0; i < 20000; i++) printf "%c", 33 + (i * 7919) % 90 }' > "$d/prefs.sqlite"; else truncate -s 3000 "$d/prefs.sqlite"; fi
  sum=$(md5sum < "$d/prefs.sqlite")
  "$bin" --headless --seconds 8 --data-dir "$d" --input "$dir/ok_accept.txt" 2> "$d/log"
  kept=$(ls "$d" | grep '^prefs.sqlite.unreadable-' | head -1)
  [ -n "$kept" ] || { echo "$kind: the old profile was not kept"; cat "$d/log"; exit 1; }
  [ "$(md5sum < "$d/$kept")" = "$sum" ] || { echo "$kind: the kept profile differs"; exit 1; }
  grep -q "Shown to the player: Your saved progress could not be read. It was kept as $d/$kept" "$d/log" ||
    { echo "$kind: the player was not told"; cat "$d/log"; exit 1; }
  if grep -q "not an error" "$d/log"; then echo "$kind: 'not an error'"; exit 1; fi
  [ "$(sqlite3 "$d/prefs.sqlite" "pragma integrity_check")" = "ok" ] || { echo "$kind: new profile damaged"; exit 1; }
  [ "$(sqlite3 "$d/prefs.sqlite" "select int_value from prefs where key='consent'")" = "1" ] ||
    { echo "$kind: the new profile was not saved"; exit 1; }
  # Told once: the next start says nothing more of it.
  "$bin" --headless --seconds 4 --data-dir "$d" 2> "$d/log2"
  if grep -q "Shown to the player: Your saved progress" "$d/log2"; then echo "$kind: told again"; exit 1; fi
done

# A save that fails for any reason is told once: here a FIFO in place of the
# log, or a folder in place of the shared memory, the profile itself sound.
for kind in wal shm; do
  d="$dir/$kind"
  mkdir -p "$d"
  "$bin" --headless --seconds 8 --data-dir "$d" --input "$dir/accept.txt" 2> "$d/log0"
  rm -f "$d/prefs.sqlite-wal" "$d/prefs.sqlite-shm"
  if [ $kind = wal ]; then mkfifo "$d/prefs.sqlite-wal"; else mkdir "$d/prefs.sqlite-shm"; fi
  "$bin" --headless --seconds 8 --data-dir "$d" 2> "$d/log"
  told=$(grep -c "Shown to the player: Your progress cannot be saved: your profile $d/prefs.sqlite cannot be written" "$d/log" || true)
  [ "$told" = 1 ] || { echo "$kind: the failed saves were told $told times"; cat "$d/log"; exit 1; }
done

# Read-only: by permission, or for root by the immutable flag.
d="$dir/ro"
mkdir -p "$d"
"$bin" --headless --seconds 8 --data-dir "$d" --input "$dir/accept.txt" 2> "$d/log0"
coins=$(sqlite3 "$d/prefs.sqlite" "select int_value from prefs where key='Initial_coin'")
launches=$(sqlite3 "$d/prefs.sqlite" "select int_value from prefs where key='UniqueSessionAnalytics'")
if [ "$(id -u)" = 0 ]; then
  chattr +i "$d/prefs.sqlite" 2>/dev/null || { echo "read-only case skipped (no immutable flag here)"; exit 0; }
else
  chmod a-w "$d/prefs.sqlite"
fi
sum=$(md5sum < "$d/prefs.sqlite")
"$bin" --headless --seconds 8 --data-dir "$d" 2> "$d/log"
grep -q "can be read but not written" "$d/log" || { echo "read-only: not reported"; cat "$d/log"; exit 1; }
grep -q "Shown to the player: .*will not be saved" "$d/log" || { echo "read-only: the player was not told"; exit 1; }
grep -q "consent panel\|ShowConsentScreen" "$d/log" && { echo "read-only: consent asked again"; exit 1; }
[ "$(md5sum < "$d/prefs.sqlite")" = "$sum" ] || { echo "read-only: the file changed"; exit 1; }
ls "$d" | grep -q unreadable && { echo "read-only: moved aside"; exit 1; }
[ "$(sqlite3 "$d/prefs.sqlite" "select int_value from prefs where key='Initial_coin'")" = "$coins" ] || exit 1
[ "$(sqlite3 "$d/prefs.sqlite" "select int_value from prefs where key='UniqueSessionAnalytics'")" = "$launches" ] || exit 1
echo "profile trouble ok"
