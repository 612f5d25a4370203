#!/usr/bin/env bash
# Bad arguments, input scripts and a missing display are refused at once with a
# clear message (exit 2, or 1 for the window), never run forever or half-way.
set -uo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/folder"
mkfifo "$dir/fifo"  # stands in for a device: never opened for a read that waits
printf 'at 1 tap 1e39 320\n' > "$dir/huge.txt"
printf '\xef\xbb\xbfat 1 tap 480 470\n' > "$dir/bom.txt"
fail=0  # each run has a timeout only so that one that never ends fails
refuse() {  # refuse <expected exit> <message part> args...
  local want="$1" part="$2"; shift 2
  timeout 120 "$bin" "$@" > /dev/null 2> "$dir/err"
  local rc=$?
  if [ $rc -ne "$want" ] || ! grep -q -- "$part" "$dir/err"; then
    echo "FAIL: $* -> exit $rc: $(head -c 300 "$dir/err")"; fail=1
  fi
  [ "$(wc -c < "$dir/err")" -lt 2000 ] || { echo "FAIL: $* -> a long message"; fail=1; }
}
refuse 2 "--seconds" --headless --seconds nan
refuse 2 "--seconds" --headless --seconds inf
refuse 2 "--seconds" --headless --seconds 0x10
refuse 2 "empty name" --headless --data-dir ""
refuse 2 "no asset folder" --headless --seconds 1 --asset-dir "$dir/missing" --data-dir "$dir/d"
refuse 2 "is not a regular file" --headless --seconds 1 --input "$dir/fifo" --data-dir "$dir/d"
refuse 2 "is not a regular file" --headless --seconds 1 --input "$dir/folder" --data-dir "$dir/d"
refuse 2 "line 1: position '1e39' out of range" --headless --seconds 1 --input "$dir/huge.txt" --data-dir "$dir/d"
refuse 2 "--screenshot-at needs a window" --headless --seconds 1 --screenshot-at 0.5 "$dir/shot.png" --data-dir "$dir/d"
refuse 2 "unknown option" "$(printf 'x%.0s' $(seq 100000))"
# A refused run leaves no data folder behind.
[ ! -e "$dir/d" ] || { echo "FAIL: a refused run made the data folder"; fail=1; }
# No display: the window layer must not fall back to drawing into nothing,
# and nothing is written before the refusal.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  timeout 120 "$bin" --seconds 2 --data-dir "$dir/nodisplay" > /dev/null 2> "$dir/err"
rc=$?
if [ $rc -ne 1 ] || ! grep -q "could not open a window (no display.*try --headless" "$dir/err"; then
  echo "FAIL: window without a display -> exit $rc: $(head -c 300 "$dir/err")"; fail=1
fi
[ ! -e "$dir/nodisplay" ] || { echo "FAIL: the window refused without a display made the data folder"; fail=1; }
# A script with a byte-order mark is taken.
timeout 120 "$bin" --headless --seconds 2 --input "$dir/bom.txt" --data-dir "$dir/d" 2> "$dir/err" ||
  { echo "FAIL: a script with a byte-order mark: $(head -c 300 "$dir/err")"; fail=1; }
[ $fail -eq 0 ] && echo "refusals ok"
exit $fail
