#!/usr/bin/env bash
# Two games on one data folder (a double click): while the first plays a
# quick match, a second start, headless or in a window, is refused, says so
# (on stderr; in a window in a message box of its own) and changes nothing in
# the folder. The first books its match, and the profile afterwards opens
# whole with every value the first saved, nothing kept aside. A game killed
# with kill -9 leaves no lock behind that blocks the next start.
# Usage: two_games_one_profile.sh CRICKET_BINARY SCENARIO_SCRIPT
set -euo pipefail
. "$(dirname "$0")/await_line.sh"
bin="$1"
script="$2"
for tool in sqlite3 xvfb-run xdotool; do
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

# A game in the background, once it holds the profile (it has opened it).
start() {
  local log=$1
  shift
  "$bin" --headless --data-dir "$data" "$@" 2> "$log" &
  game=$!
  await_line "$log" "prefs: opened" "$game"
}
# Everything a start could change in the folder: names, sizes, times, bytes.
snapshot() { (cd "$data" && find . -printf '%p %s %T@ %C@\n' | sort && find . -type f -exec md5sum {} + | sort); }

# The first game plays a quick match from a new profile; it is held still
# (SIGSTOP) while the second starts, so that nothing changes but by the second.
start "$dir/log1" --seed 3 --seconds 3000 --input "$script"
kill -STOP "$game"
before=$(snapshot)
rc=0
"$bin" --headless --data-dir "$data" --seed 5 --seconds 1500 --input "$script" 2> "$dir/log2" || rc=$?
[ "$rc" != 0 ] || fail "the second game was not refused"
grep -qF "$refusal" "$dir/log2" || fail "the second game did not say why: $(tail -3 "$dir/log2")"
if grep -q "prefs:" "$dir/log2"; then fail "the second game opened the profile"; fi
[ "$(snapshot)" = "$before" ] || fail "the second game changed the data folder"

# In a window: a message box (found by its title, closed with Return), no
# game window, and nothing changed either. The box needs a core X font.
mkdir "$dir/fonts"
cp $font "$dir/fonts/"
printf '2\n%s -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso8859-1\n%s -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso10646-1\n' \
  "$(basename $font)" "$(basename $font)" > "$dir/fonts/fonts.dir"
cat > "$dir/box.sh" <<'EOF'
"$1" --data-dir "$2" --seconds 30 2> "$3" &
pid=$!
box=""
for _ in $(seq 300); do
  for w in $(xdotool search --classname '.*' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Cricket ] && box=$w
  done
  [ -n "$box" ] && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if [ -n "$box" ]; then
  size=$(xdotool getwindowgeometry "$box" | awk '/Geometry/ {print $2}')
  timeout 10 xdotool windowfocus --sync "$box"
  xdotool key Return
fi
rc=0
wait $pid || rc=$?
echo "${box:+box $size} rc $rc"
EOF
shown=$(ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 120 \
  xvfb-run -a -s "-screen 0 1280x800x24 -fp $dir/fonts/,built-ins" bash "$dir/box.sh" "$bin" "$data" "$dir/log_box") ||
  true
case "$shown" in
  box*" rc 0") fail "the window start was not refused ($shown)" ;;
  box*) ;;
  *) fail "no message box: $shown; $(tail -3 "$dir/log_box")" ;;
esac
read -r _ size _ <<< "$shown"
[ "${size#*x}" -lt 400 ] || fail "a game-sized window, not a message box ($size)"
grep -qF "$refusal" "$dir/log_box" || fail "the window start did not say why on stderr"
[ "$(snapshot)" = "$before" ] || fail "the window start changed the data folder"

kill -CONT "$game"
wait "$game" || fail "the first game failed: $(tail -3 "$dir/log1")"
game=""
booked=$(grep -oE 'Result booked: coins -?[0-9]+ -> -?[0-9]+' "$dir/log1" | tail -1)
[ -n "$booked" ] || fail "the first game booked no result"
coins=${booked##* }
[ "$(q Initial_coin)" = "$coins" ] || fail "the profile holds $(q Initial_coin) coins, the first game booked $coins"
rows=$(sqlite3 "$db" "select count(*) from prefs")

# The next start opens every row the first saved, nothing kept aside.
"$bin" --headless --data-dir "$data" --seconds 4 2> "$dir/log3" || fail "the next start failed"
grep -qF "prefs: opened $db ($rows keys)" "$dir/log3" || fail "the next start: $(grep 'prefs:' "$dir/log3")"
if ls "$data" | grep -q unreadable; then fail "the profile was kept aside"; fi
[ "$(q Initial_coin)" = "$coins" ] || fail "coins $coins became $(q Initial_coin)"

# A game killed with kill -9 while it holds the profile blocks no later start.
start "$dir/log4" --seconds 7200
{ kill -9 "$game"; wait "$game"; } 2>/dev/null || true
game=""
"$bin" --headless --data-dir "$data" --seconds 4 2> "$dir/log5" || fail "the start after a kill failed: $(tail -3 "$dir/log5")"
grep -q "prefs: opened" "$dir/log5" || fail "the start after a kill did not open the profile"
[ "$(q Initial_coin)" = "$coins" ] || fail "coins $coins became $(q Initial_coin) after the kill"
echo "second starts refused and silent; the profile whole ($rows keys, $coins coins)"
