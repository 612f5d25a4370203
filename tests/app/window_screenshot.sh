#!/usr/bin/env bash
# In a real window under Xvfb the game draws a frame that is not blank.
set -euo pipefail
bin="$1"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run missing (make test installs it)"; exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The GL driver leaks a little at exit, outside our code.
ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 90 xvfb-run -a -s "-screen 0 1280x800x24" \
  "$bin" --seconds 5 --screenshot-at 4 "$dir/shot.png" --data-dir "$dir/data" 2> "$dir/log" || {
  echo "window run failed"; cat "$dir/log"; exit 1; }
test -s "$dir/shot.png" || { echo "no screenshot"; cat "$dir/log"; exit 1; }
size=$(identify -format "%w %h" "$dir/shot.png")
[ "$size" = "960 640" ] || { echo "screenshot is $size, want 960 640"; exit 1; }
# Not blank: the picture holds many distinct colours (text, button, panel).
colours=$(convert "$dir/shot.png" -format "%k" info:)
[ "$colours" -gt 50 ] || { echo "screenshot looks blank ($colours colours)"; exit 1; }
echo "window screenshot ok ($colours colours)"
