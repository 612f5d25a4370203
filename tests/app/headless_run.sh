#!/usr/bin/env bash
# A headless run of 10 s of game time exits 0 quickly and leaves a saved store.
set -euo pipefail
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
start=$(date +%s)
"$bin" --headless --seconds 10 --data-dir "$dir/data" 2> "$dir/log"
end=$(date +%s)
if [ $((end - start)) -gt 30 ]; then
  echo "headless run took $((end - start)) s"; exit 1
fi
test -f "$dir/data/prefs.sqlite" || { echo "no prefs.sqlite written"; cat "$dir/log"; exit 1; }
# A bad option is refused with a clear message and exit code 2.
set +e
"$bin" --no-such-option 2> "$dir/err"
rc=$?
set -e
[ $rc -eq 2 ] || { echo "bad option gave exit $rc"; exit 1; }
grep -q "unknown option" "$dir/err" || { echo "no message for a bad option"; exit 1; }
echo "headless run ok"
