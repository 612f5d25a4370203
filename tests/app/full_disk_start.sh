#!/usr/bin/env bash
# A start on a full disk: the player is told the device is full, plays on,
# and once space is back the game saves again: a quick match played by a new
# player while the disk was full is booked in the file, and the next start
# opens it. With no inode left a new player's data folder itself may not be
# there yet and cannot be made: the same full disk; once there is room the
# game makes it and holds it (a second start is refused). A start on an
# existing profile (in the write-ahead log's mode, and in the rollback
# journal's) heals the same way. A new player whose first run
# ended with the disk still full left a file the game never wrote (or none):
# the next start takes it for a new profile, keeps nothing aside and says
# nothing. The data folder is on a small file system filled to the last byte
# ("blocks", the default) or with its inodes used up by empty files
# ("inodes": no file can be made, the profile, its -wal, -shm and -journal,
# device_id, game_service.json, game.lock among them); needs the right to
# mount one (skipped without).
# Usage: full_disk_start.sh CRICKET_BINARY SCENARIO_SCRIPT [blocks|inodes]
set -euo pipefail
. "$(dirname "$0")/../scenarios/await_line.sh"
bin="$1"
script="$2"
kind="${3:-blocks}"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing (make test installs it)"; exit 1; }
dir=$(mktemp -d)
small="$dir/small"
mkdir -p "$small"
game=""
cleanup() {
  if [ -n "$game" ]; then kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  umount "$small" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
case "$kind" in
  blocks) size=size=1m ;;
  inodes) size=size=4m,nr_inodes=200 ;;
  *) echo "unknown kind of full disk: $kind"; exit 1 ;;
esac
mount -t tmpfs -o "$size" tmpfs "$small" 2>/dev/null || { echo "skipped: no right to mount a small file system here"; exit 77; }
fail() { echo "$1"; exit 1; }
fill() {
  if [ "$kind" = blocks ]; then yes > "$small/filler" 2>/dev/null || true; return; fi
  local n=0
  while true 2>/dev/null > "$small/filler$n"; do n=$((n + 1)); done
}
unfill() { rm -f "$small"/filler*; }
full="Shown to the player: Your progress cannot be saved: the device is full."
printf 'at 1 tap 480 470\n' > "$dir/accept.txt"
printf 'at 1 tap 480 488\nat 2 tap 480 470\n' > "$dir/ok_accept.txt"
args=$(sed -n '1s/^# args: *//p' "$script")
# The notice of the full disk comes first: its OK button, then the script.
{ echo "at 0.5 tap 480 488"; grep -v '^#' "$script"; } > "$dir/match.txt"

# A new player plays a quick match with the disk full; the space comes back
# once the result is booked, and the game, still running, saves it. With no
# inode left, also from a data folder not made yet (nor the one above it):
# the space comes back before the match, while the game is held still at the
# full disk's notice; the game makes the folder at its next save and holds it
# from then on, which a second start, while the first is held still again,
# finds, and the match played after it is saved.
q() { sqlite3 "$db" "select coalesce((select int_value from prefs where key='$1'), '-')"; }
folders=made
[ "$kind" = inodes ] && folders="made missing"
for folder in $folders; do
  data="$small/new/data"
  db="$data/prefs.sqlite"
  [ "$folder" = made ] && mkdir -p "$data"
  fill
  # shellcheck disable=SC2086
  "$bin" --headless --data-dir "$data" --seconds 4000 --input "$dir/match.txt" $args 2> "$dir/log1" &
  game=$!
  await_line "$dir/log1" "$full" "$game"
  if [ "$folder" = made ]; then
    await_line "$dir/log1" "Result booked:" "$game"
    unfill
    kill -0 "$game" 2>/dev/null || fail "made: the game ended before the space came back"
  else
    # Held still from the notice on: the space comes back while the game has
    # the match still to play, however slow the machine (nothing races it).
    kill -STOP "$game"
    [ -e "$data" ] && fail "missing: the data folder was made with no inode left"
    unfill
    kill -CONT "$game"
    line_seen "$dir/log1" "saving resumes" "$game" || fail "missing: saving never resumed: $(grep -E 'prefs:|data folder' "$dir/log1")"
    kill -STOP "$game"
    grep -q "Result booked:" "$dir/log1" && fail "missing: saving resumed only once the match was over"
    rc=0
    "$bin" --headless --data-dir "$data" --seconds 4 2> "$dir/log_second" || rc=$?
    kill -CONT "$game"
    if [ "$rc" != 1 ] || ! grep -qF "already running with this profile ($data)" "$dir/log_second"; then
      fail "missing: a second start was not refused (status $rc): $(tail -2 "$dir/log_second")"
    fi
    await_line "$dir/log1" "Result booked:" "$game"
  fi
  wait "$game" || fail "$folder: the game failed: $(tail -3 "$dir/log1")"
  game=""
  booked=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+, Total_Runs -?[0-9]+' "$dir/log1" | tail -1)
  coins=$(echo "$booked" | sed -E 's/.*-> (-?[0-9]+),.*/\1/')
  runs=${booked##* }
  [ -f "$db" ] || fail "$folder: no profile was saved: $(grep -E 'prefs:|data folder' "$dir/log1")"
  [ "$(q Initial_coin)" = "$coins" ] || fail "$folder: the booked coins were not saved: $(q Initial_coin), booked $coins"
  [ "$(q Total_Runs)" = "$runs" ] || fail "$folder: the booked runs were not saved: $(q Total_Runs), booked $runs"
  "$bin" --headless --data-dir "$data" --seconds 4 2> "$dir/log2" || fail "$folder: the next start failed"
  grep -q "Shown to the player" "$dir/log2" && fail "$folder: the next start told: $(grep 'Shown to' "$dir/log2")"
  [ "$(q Initial_coin)" = "$coins" ] || fail "$folder: the next start has $(q Initial_coin) coins, not $coins"
  [ "$(q consent)" = 1 ] || fail "$folder: the consent given with the disk full was not saved"
  [ -f "$data/device_id" ] || fail "$folder: the next start made no device_id"
  rm -rf "$small/new"
done

# An existing profile, started with the disk full: its launch count is saved
# once the space is back. The game keeps its profile in the write-ahead log's
# mode; one in the rollback journal's (made by another tool) is switched at open.
for journal in wal delete; do
  data="$small/old"
  db="$data/prefs.sqlite"
  "$bin" --headless --seconds 6 --data-dir "$data" --input "$dir/accept.txt" 2> "$dir/log3" || fail "the first run failed"
  [ "$(sqlite3 "$db" "pragma journal_mode=$journal")" = "$journal" ] || fail "the profile is not in the $journal mode"
  launches=$(q UniqueSessionAnalytics)
  fill
  "$bin" --headless --data-dir "$data" --seconds 1000 2> "$dir/log4" &
  game=$!
  await_line "$dir/log4" "$full" "$game"
  unfill
  kill -0 "$game" 2>/dev/null || fail "the game ended before the space came back"
  wait "$game" || fail "the game failed: $(tail -3 "$dir/log4")"
  game=""
  [ "$(q UniqueSessionAnalytics)" = $((launches + 1)) ] || fail "$journal: launch count $launches, then $(q UniqueSessionAnalytics)"
  grep -q "saving resumes" "$dir/log4" || fail "$journal: no word of saving again"
  rm -rf "$data"
done

# A new player's first run ends with the disk still full: the file it left
# is a new profile at the next start, nothing kept aside, nothing told.
data="$small/never"
db="$data/prefs.sqlite"
mkdir "$data"
fill
"$bin" --headless --data-dir "$data" --seconds 6 --input "$dir/ok_accept.txt" 2> "$dir/log5" || fail "the full-disk run failed"
grep -qF "$full" "$dir/log5" || fail "the full disk was not told: $(grep 'prefs:' "$dir/log5")"
unfill
"$bin" --headless --data-dir "$data" --seconds 6 --input "$dir/accept.txt" 2> "$dir/log6" || fail "the next start failed"
grep -q "Shown to the player" "$dir/log6" && fail "the next start told: $(grep 'Shown to' "$dir/log6")"
if ls "$data" | grep -q unreadable; then fail "the file was kept aside"; fi
[ "$(q consent)" = 1 ] || fail "the new profile was not saved"
echo "full disk ($kind) at start healed ($folders data folder): $booked saved; a never-written profile is a new one"
