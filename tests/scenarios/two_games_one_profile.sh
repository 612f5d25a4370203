#!/usr/bin/env bash
# Two games on one data folder (a double click): while the first plays a
# quick match, a second start, headless or in a window, is refused, says so
# (on stderr; in a window in a message box of its own where one can be shown)
# and changes nothing in the folder: one with no device_id either, and
# whatever was done meanwhile to the game.lock an older version left there
# (removed; a new empty file, a folder, a dangling link or a FIFO in its
# place). The first makes no game.lock, books its match, and the profile
# afterwards opens whole with every value the first saved, nothing kept
# aside. A game killed with kill -9 leaves no lock behind that blocks the
# next start. Every wait is on an event (a log line, a window, a process's
# end); the only deadline is a last guard on the window run.
# Usage: two_games_one_profile.sh CRICKET_BINARY SCENARIO_SCRIPT
set -euo pipefail
. "$(dirname "$0")/await_line.sh"
bin="$1"
script="$2"
xvfb="$(dirname "$0")/../harness/under_xvfb.sh"
for tool in sqlite3 Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool missing (make test installs it)"; exit 1; }
done
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f $font ] || { echo "$font missing (make test installs it)"; exit 1; }
dir=$(mktemp -d)
game=""
cleanup() {
  if [ -n "$game" ]; then kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
data="$dir/data"
db="$data/prefs.sqlite"
fail() { echo "$1"; exit 1; }
q() { sqlite3 "$db" "select coalesce((select int_value from prefs where key='$1'), '-')"; }
refusal="cricket: the game is already running with this profile ($data)."

# A game in the background, once it holds the profile (it has opened it):
# the log followed line by line for as long as the game runs.
start() {
  local log=$1
  shift
  : > "$log"
  "$bin" --headless --data-dir "$data" "$@" 2>> "$log" &
  game=$!
  line_seen "$log" "prefs: opened" "$game" ||
    fail "the game ended before it opened the profile: $(tail -3 "$log")"
}
# Everything a start could change in the folder: names, sizes, times, bytes.
snapshot() { (cd "$data" && find . -printf '%p %y %s %T@ %C@\n' | sort && find . -type f -exec md5sum {} + | sort); }
# A second start while the first holds the folder, headless: refused, told, nothing changed.
refused() {
  local what=$1 log="$dir/log_second" before rc=0
  before=$(snapshot)
  "$bin" --headless --data-dir "$data" --seed 5 --seconds 1500 --input "$script" 2> "$log" || rc=$?
  [ "$rc" != 0 ] || fail "$what: the second game was let in"
  grep -qF "$refusal" "$log" || fail "$what: the second game did not say why: $(tail -3 "$log")"
  if grep -q "prefs:" "$log"; then fail "$what: the second game opened the profile"; fi
  [ "$(snapshot)" = "$before" ] || fail "$what: the second game changed the data folder"
}

# The first game plays a quick match from a new profile, in a folder that
# holds only the lock file an older version made; it is held still
# (SIGSTOP) while the second starts, so that nothing changes but by the second.
mkdir "$data"
: > "$data/game.lock"
start "$dir/log1" --seed 3 --seconds 3000 --input "$script"
kill -STOP "$game"
[ -f "$data/game.lock" ] && [ ! -s "$data/game.lock" ] || fail "the first game changed the old game.lock"

# A profile with no device_id (whether the first made it yet or not): a refused start makes none.
[ -f "$db" ] || fail "the first game made no profile"
rm -f "$data/device_id"
refused "a folder with no device_id"
[ ! -e "$data/device_id" ] || fail "the refused start made a device_id"

# Whatever is done to game.lock while the first runs, a second start is refused.
lock="$data/game.lock"
rm "$lock"
refused "game.lock removed"
: > "$lock"
refused "a new empty game.lock"
rm "$lock" && mkdir "$lock"
refused "a folder in game.lock's place"
rmdir "$lock" && ln -s "$dir/nothing-here" "$lock"
refused "a dangling link in game.lock's place"
rm "$lock" && mkfifo "$lock"
refused "a FIFO in game.lock's place"

# In a window, under a display of its own: a message box (found by its title,
# closed with Return), no game window, and nothing changed either. SDL's box
# is drawn with a core X font, which the display gets from DejaVu Sans; where
# it still cannot be shown, the refusal on stderr and the folder are checked.
mkdir "$dir/fonts"
cp $font "$dir/fonts/"
printf '2\n%s -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso8859-1\n%s -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso10646-1\n' \
  "$(basename $font)" "$(basename $font)" > "$dir/fonts/fonts.dir"
# Looks for the box for as long as the game runs (a window named Cricket:
# xdotool's --name cannot read the UTF-8 name SDL gives it), then presses Return.
cat > "$dir/box.sh" <<'EOF'
"$1" --data-dir "$2" --seconds 30 2> "$3" &
pid=$!
box=""
while [ -z "$box" ] && kill -0 $pid 2>/dev/null; do
  for w in $(xdotool search --onlyvisible --classname '.*' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Cricket ] && box=$w
  done
  [ -n "$box" ] || sleep 0.2
done
if [ -n "$box" ]; then
  size=$(xdotool getwindowgeometry "$box" | awk '/Geometry/ {print $2}')
  xdotool windowfocus --sync "$box"
  xdotool key Return
fi
rc=0
wait $pid || rc=$?
if [ -n "$box" ]; then echo "box $size rc $rc"; else echo "none rc $rc"; fi
EOF
before=$(snapshot)
# The last guard: a box found but never closed, far beyond any slow machine.
shown=$(XVFB_ARGS="-fp $dir/fonts/,built-ins" timeout 600 \
  bash "$xvfb" --no-leak-check bash "$dir/box.sh" "$bin" "$data" "$dir/log_box") || true
grep -qF "$refusal" "$dir/log_box" || fail "the window start did not say why on stderr: $shown; $(tail -3 "$dir/log_box")"
[ "$(snapshot)" = "$before" ] || fail "the window start changed the data folder"
nobox=$(grep -F "cricket: no message box could be shown" "$dir/log_box" || true)
case "$shown" in
  box*" rc 0") fail "the window start was not refused ($shown)" ;;
  box*)
    read -r _ size _ <<< "$shown"
    [ "${size#*x}" -lt 400 ] || fail "a game-sized window, not a message box ($size)"
    box="a message box"
    ;;
  "none rc 1")
    [ -n "$nobox" ] || fail "the window start showed no message box and did not say why: $(tail -3 "$dir/log_box")"
    echo "no message box on this display, the refusal checked on stderr only: $nobox"
    box="stderr only"
    ;;
  *) fail "the window start: ${shown:-no answer in 600 s}; $(tail -3 "$dir/log_box")" ;;
esac

kill -CONT "$game"
wait "$game" || fail "the first game failed: $(tail -3 "$dir/log1")"
game=""
booked=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+' "$dir/log1" | tail -1)
[ -n "$booked" ] || fail "the first game booked no result"
coins=${booked##* }
[ "$(q Initial_coin)" = "$coins" ] || fail "the profile holds $(q Initial_coin) coins, the first game booked $coins"
rows=$(sqlite3 "$db" "select count(*) from prefs")

# The next start opens every row the first saved, nothing kept aside, the
# FIFO left in game.lock's place untouched.
"$bin" --headless --data-dir "$data" --seconds 4 2> "$dir/log3" || fail "the next start failed"
grep -qF "prefs: opened $db ($rows keys)" "$dir/log3" || fail "the next start: $(grep 'prefs:' "$dir/log3")"
if ls "$data" | grep -q unreadable; then fail "the profile was kept aside"; fi
[ "$(q Initial_coin)" = "$coins" ] || fail "coins $coins became $(q Initial_coin)"
[ -p "$lock" ] || fail "the next start changed what stood in game.lock's place"

# A game killed with kill -9 while it holds the profile blocks no later
# start; with nothing in game.lock's place, it makes no file there.
rm "$lock"
start "$dir/log4" --seconds 7200
[ ! -e "$lock" ] && [ ! -L "$lock" ] || fail "the game made a game.lock nothing uses"
{ kill -9 "$game"; wait "$game"; } 2>/dev/null || true
game=""
"$bin" --headless --data-dir "$data" --seconds 4 2> "$dir/log5" || fail "the start after a kill failed: $(tail -3 "$dir/log5")"
grep -q "prefs: opened" "$dir/log5" || fail "the start after a kill did not open the profile"
[ "$(q Initial_coin)" = "$coins" ] || fail "coins $coins became $(q Initial_coin) after the kill"
echo "second starts refused and silent (the window one: $box); the profile whole ($rows keys, $coins coins)"
