#!/usr/bin/env bash
# A kill at any moment leaves the saved profile intact: boot once (accept the
# consent panel), then start the game again and again and SIGKILL it at varied
# moments; every time the store opens clean and still holds the profile.
set -euo pipefail
bin="$1"
command -v sqlite3 >/dev/null 2>&1 || { echo "sqlite3 missing (make test installs it)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'at 1 tap 480 470\n' > "$dir/accept.txt"
"$bin" --headless --seconds 8 --data-dir "$dir/data" --input "$dir/accept.txt" 2> "$dir/log0"
db="$dir/data/prefs.sqlite"
q() { sqlite3 "$db" "$1"; }
[ "$(q "select int_value from prefs where key='consent'")" = "1" ] || { echo "first run did not save consent"; exit 1; }
coins=$(q "select int_value from prefs where key='Initial_coin'")
[ "$coins" = "4000" ] || { echo "first-run coins are '$coins'"; exit 1; }
for delay in 0.05 0.2 0.4 0.7 1.1 1.6; do
  "$bin" --headless --seconds 7200 --data-dir "$dir/data" 2> "$dir/log" &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$(q "pragma integrity_check")" = "ok" ] || { echo "store damaged after a kill at ${delay}s"; exit 1; }
  [ "$(q "select int_value from prefs where key='Initial_coin'")" = "$coins" ] || { echo "coins lost at ${delay}s"; exit 1; }
  [ "$(q "select int_value from prefs where key='consent'")" = "1" ] || { echo "consent lost at ${delay}s"; exit 1; }
done
launches=$(q "select int_value from prefs where key='UniqueSessionAnalytics'")
[ "$launches" -ge 1 ] || { echo "launch count lost"; exit 1; }
echo "kills ok (launch count $launches)"

# A full disk: the data folder on a small file system, filled to the last
# byte; runs that are killed or end normally leave the profile and the
# leaderboard file as they were. Needs the right to mount (skipped without).
small="$dir/small"
mkdir -p "$small"
if mount -t tmpfs -o size=512k tmpfs "$small" 2>/dev/null; then
  trap 'umount "$small" 2>/dev/null || true; rm -rf "$dir"' EXIT
  sqlite3 "$db" "pragma wal_checkpoint(TRUNCATE)" > /dev/null
  cp -r "$dir/data" "$small/data"
  printf '{\n  "achievements": {},\n  "scores": {\n    "leaderboard_global_runs": 4321\n  }\n}' > "$small/data/game_service.json"
  scores=$(cat "$small/data/game_service.json")
  db="$small/data/prefs.sqlite"
  q() { sqlite3 "file:$db?immutable=1" "$1"; }  # reads without the lock files a full disk cannot take
  yes > "$small/filler" 2>/dev/null || true  # to the last byte
  for delay in 0.3 1.2 end; do
    if [ $delay = end ]; then
      "$bin" --headless --seconds 12 --data-dir "$small/data" 2> "$dir/log" || { echo "full disk: the run failed"; exit 1; }
    else
      "$bin" --headless --seconds 7200 --data-dir "$small/data" 2> "$dir/log" &
      pid=$!
      sleep "$delay"
      kill -9 "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
    [ "$(cat "$small/data/game_service.json")" = "$scores" ] || { echo "full disk: scores lost ($delay)"; exit 1; }
    [ "$(q "pragma integrity_check")" = "ok" ] || { echo "full disk: store damaged ($delay)"; exit 1; }
    [ "$(q "select int_value from prefs where key='Initial_coin'")" = "$coins" ] || { echo "full disk: coins lost ($delay)"; exit 1; }
  done
  grep -q "not saved" "$dir/log" || { echo "full disk: nothing said about the lost save"; cat "$dir/log"; exit 1; }
  umount "$small"
  echo "full disk ok"
else
  echo "full-disk run skipped (no right to mount a small file system here)"
fi
