#!/usr/bin/env bash
# The contact sheet of docs/screens is the one made from the pictures beside
# it: every picture on it, and the sheet itself, still has the checksum
# scripts/screens.sh wrote when it made the sheet (contact-sheet.sha256), and
# every picture of states/ is on it. A picture retaken, added or removed
# without its sheet fails here, before it lands.
# Usage: contact_sheet.sh SCREENS_DIR
set -euo pipefail
dir=$1
sums=contact-sheet.sha256
cd "$dir"
[ -f "$sums" ] || { echo "$dir/$sums is missing: make screens writes it with the sheet" >&2; exit 1; }

status=0
if ! changed=$(sha256sum -c --quiet "$sums" 2>&1); then
  echo "$dir: not as they were when the contact sheet was made:" >&2
  echo "$changed" | sed 's/^/  /' >&2
  status=1
fi
unlisted=$(comm -23 <(ls states/*.png | sort) <(awk '{ print $2 }' "$sums" | sort))
if [ -n "$unlisted" ]; then
  echo "$dir: not on the contact sheet:" >&2
  echo "$unlisted" | sed 's/^/  /' >&2
  status=1
fi
[ "$status" = 0 ] || echo "make screens takes the pictures and makes their sheet together" >&2
exit "$status"
