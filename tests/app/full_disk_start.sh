#!/usr/bin/env bash
# A start on a full disk: the player is told the device is full, plays on,
# and once space is back the game saves again: a quick match played by a new
# player while the disk was full is booked in the file, and the next start
# opens it. With no inode left a new player's data folder itself may not be
# there yet and cannot be made: the same full disk; once there is room the
# game makes it and holds it (a second start is refused). A start on an
# existing profile (in the write-ahead log's mode, and in the rollback
# journal's) heals the same way. A data folder moved away while the disk is
# full, a new one made at its path (and a second game started there), keeps
# its own profile once there is room, and the new one only what the second
# game wrote; one removed, or (no inode left) taken by another game before
# the first could make it, is told to the player as a run that is not saved,
# and nothing is written there. A new player whose first run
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
second=""
cleanup() {
  for pid in $game $second; do kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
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
# hold LOG LINE PID: the game held still once its log shows LINE. An idle
# game runs its seconds fast (the main menu, 10000 s in about 2 s), so each
# run given to hold lasts many times what a busy machine takes to see a line;
# one that ended before it was held is said so, not taken for a fault of the game.
hold() {
  await_line "$@"
  local state=""
  kill -STOP "$3" 2>/dev/null || true
  for _ in $(seq 100); do
    state=$(ps -o stat= -p "$3" | cut -c1)
    [ "$state" = T ] && return
    [ "$state" = Z ] || [ -z "$state" ] && break
    sleep 0.01
  done
  fail "the game ended before it was held after \"$2\" (a machine too busy for this test?)"
}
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
  "$bin" --headless --data-dir "$data" --seconds 8000 --input "$dir/match.txt" $args 2> "$dir/log1" &
  game=$!
  if [ "$folder" = made ]; then
    await_line "$dir/log1" "$full" "$game"
    hold "$dir/log1" "Result booked:" "$game"
    unfill
    kill -CONT "$game"
  else
    # Held still from the notice on: the space comes back while the game has
    # the match still to play, however slow the machine (nothing races it).
    hold "$dir/log1" "$full" "$game"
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

# The data folder moved away and a new one made at its path while the disk
# is full, then the space comes back: the game saves in the folder it took,
# wherever it went, with every row it had and the match played meanwhile;
# the folder at its path keeps what it had (nothing, or the profile of a
# second game started there). A folder removed meanwhile is told to the
# player as a run not saved, and nothing is written at its path. A file
# system with no inode left cannot make the new folder: blocks only.
# The match script without the consent the profile already gave, after the
# full disk's notice.
{ echo "at 0.5 tap 480 488"; grep -v '^#' "$script" | sed 1d; } > "$dir/match_again.txt"
stopped="Shown to the player: Your progress in this game is not saved:"
listing() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
if [ "$kind" = blocks ]; then
  for case in alone second removed; do
    base="$small/$case"
    data="$base/data"
    db="$data/prefs.sqlite"
    "$bin" --headless --seconds 6 --data-dir "$data" --input "$dir/accept.txt" 2> "$dir/log7" || fail "$case: the first run failed"
    sqlite3 "$db" "select key from prefs order by key" > "$dir/keys"
    launches=$(q UniqueSessionAnalytics)
    id=$(cat "$data/device_id")
    fill
    # shellcheck disable=SC2086
    "$bin" --headless --data-dir "$data" --seconds 8000 --input "$dir/match_again.txt" $args 2> "$dir/log8" &
    game=$!
    if [ "$case" = removed ]; then hold "$dir/log8" "$full" "$game"; else hold "$dir/log8" "Result booked:" "$game"; fi
    if [ "$case" = removed ]; then rm -rf "$data"; else mv "$data" "$base/moved"; fi
    mkdir "$data"
    second=""
    if [ "$case" = second ]; then
      "$bin" --headless --data-dir "$data" --seconds 4000 --input "$dir/ok_accept.txt" 2> "$dir/log9" &
      second=$!
      hold "$dir/log9" "$full" "$second"
    fi
    unfill
    kill -CONT "$game"
    [ -z "$second" ] || kill -CONT "$second"
    if [ "$case" = removed ]; then
      await_line "$dir/log8" "$stopped" "$game"
      kill -STOP "$game"
      grep -qF "$stopped your profile's folder $data was moved or removed, so the game has stopped trying to save." "$dir/log8" ||
        fail "removed: told: $(grep 'Shown to the player' "$dir/log8" | tail -1)"
      grep -q "saving stops, this game's progress is not saved" "$dir/log8" || fail "removed: the log does not say saving stopped"
      kill -CONT "$game"
    fi
    wait "$game" || fail "$case: the game failed: $(tail -3 "$dir/log8")"
    game=""
    if [ -n "$second" ]; then wait "$second" || fail "second: the second game failed: $(tail -3 "$dir/log9")"; fi
    second=""
    told=$(grep -c "Shown to the player" "$dir/log8" || true)
    [ "$told" = $([ "$case" = removed ] && echo 2 || echo 1) ] || fail "$case: told $told times: $(grep 'Shown to' "$dir/log8")"
    if [ "$case" = removed ]; then
      [ -z "$(ls -A "$data")" ] || fail "removed: the game wrote in the folder at its path: $(ls -A "$data")"
      continue
    fi
    # The folder taken: every row it had, the match booked, its own device id.
    kept=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+, Total_Runs -?[0-9]+' "$dir/log8" | tail -1)
    coins=$(echo "$kept" | sed -E 's/.*-> (-?[0-9]+),.*/\1/')
    db="$base/moved/prefs.sqlite"
    grep -q "saving resumes" "$dir/log8" || fail "$case: saving never resumed: $(grep -E 'prefs:' "$dir/log8")"
    [ "$(q Initial_coin)" = "$coins" ] || fail "$case: the moved folder has $(q Initial_coin) coins, booked $coins"
    [ "$(q Total_Runs)" = "${kept##* }" ] || fail "$case: the moved folder has $(q Total_Runs) runs: $kept"
    [ "$(q UniqueSessionAnalytics)" = $((launches + 1)) ] || fail "$case: launch count $launches, then $(q UniqueSessionAnalytics)"
    lost=$(sqlite3 "$db" "select key from prefs order by key" | comm -23 "$dir/keys" -)
    [ -z "$lost" ] || fail "$case: the moved folder lost $(echo "$lost" | wc -l) keys"
    [ "$(cat "$base/moved/device_id")" = "$id" ] || fail "$case: the moved folder's device id changed"
    # The folder at its path: nothing, or the second game's new profile alone.
    db="$data/prefs.sqlite"
    if [ "$case" = alone ]; then
      [ -z "$(ls -A "$data")" ] || fail "alone: the game wrote in the folder at its path: $(ls -A "$data")"
    else
      [ "$(q UniqueSessionAnalytics)" = 1 ] || fail "second: the new folder's launch count is $(q UniqueSessionAnalytics)"
      [ "$(q consent)" = 1 ] || fail "second: the second game's consent was not saved"
      [ "$(q Total_Runs)" = - ] || fail "second: the new folder has the first game's runs: $(q Total_Runs)"
      [ ! -f "$data/device_id" ] || [ "$(cat "$data/device_id")" != "$id" ] ||
        fail "second: the new folder has the first game's device id"
    fi
    # Each opens whole at its next start: nothing kept aside, nothing told.
    for d in "$base/moved" "$data"; do
      [ "$case" = alone ] && [ "$d" = "$data" ] && continue
      "$bin" --headless --data-dir "$d" --seconds 4 2> "$dir/log10" || fail "$case: the next start in $d failed"
      grep -q "Shown to the player" "$dir/log10" && fail "$case: the next start in $d told: $(grep 'Shown to' "$dir/log10")"
      if ls "$d" | grep -q unreadable; then fail "$case: a profile was kept aside in $d"; fi
    done
    echo "moved ($case): $kept and $(wc -l < "$dir/keys") earlier keys kept in the folder taken"
    rm -rf "$base"
  done
  echo "removed: told once that the run is not saved, nothing written at its path"
fi

# With no inode left and the data folder not made yet, a second game makes
# it and takes it once there is room: the first, still waiting for room,
# finds it held, stops trying, tells the player this run is not saved, and
# writes nothing in it.
if [ "$kind" = inodes ]; then
  data="$small/taken/data"
  fill
  # shellcheck disable=SC2086
  "$bin" --headless --data-dir "$data" --seconds 4000 --input "$dir/match.txt" $args 2> "$dir/log7" &
  game=$!
  hold "$dir/log7" "$full" "$game"
  unfill
  "$bin" --headless --data-dir "$data" --seconds 10000 --input "$dir/accept.txt" 2> "$dir/log8" &
  second=$!
  hold "$dir/log8" "prefs: opened" "$second"
  before=$(listing "$data")
  kill -CONT "$game"
  await_line "$dir/log7" "$stopped" "$game"
  grep -qF "$stopped another game took your profile's folder $data, so the game has stopped trying to save." "$dir/log7" ||
    fail "taken: told: $(grep 'Shown to the player' "$dir/log7" | tail -1)"
  grep -q "Another game took the data folder" "$dir/log7" || fail "taken: the log does not say so"
  wait "$game" || fail "taken: the game failed: $(tail -3 "$dir/log7")"
  game=""
  [ "$(listing "$data")" = "$before" ] || fail "taken: the first game wrote in the second's folder"
  kill -CONT "$second"
  wait "$second" || fail "taken: the second game failed"
  second=""
  db="$data/prefs.sqlite"
  [ "$(q consent)" = 1 ] || fail "taken: the second game's profile was not saved"
  echo "taken: told once that the run is not saved, nothing written in the second game's folder"
  rm -rf "$small/taken"
fi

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
  "$bin" --headless --data-dir "$data" --seconds 10000 2> "$dir/log4" &
  game=$!
  hold "$dir/log4" "$full" "$game"
  unfill
  kill -CONT "$game"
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
