#!/usr/bin/env bash
# In a real window under Xvfb the game draws a frame that is not blank.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The GL driver leaks a little at exit, outside our code.
timeout 840 bash "$(dirname "$0")/../harness/under_xvfb.sh" --no-leak-check \
  "$bin" --seconds 5 --screenshot-at 4 "$dir/shot.png" --data-dir "$dir/data" 2> "$dir/log" || {
  echo "window run failed"; cat "$dir/log"; exit 1; }
test -s "$dir/shot.png" || { echo "no screenshot"; cat "$dir/log"; exit 1; }
size=$(identify -format "%w %h" "$dir/shot.png")
[ "$size" = "960 640" ] || { echo "screenshot is $size, want 960 640"; exit 1; }
# Not blank: the picture holds many distinct colours (text, button, panel).
colours=$(convert "$dir/shot.png" -format "%k" info:)
[ "$colours" -gt 50 ] || { echo "screenshot looks blank ($colours colours)"; exit 1; }
echo "window screenshot ok ($colours colours)"
