#!/usr/bin/env bash
# Takes the window pictures of the game's 2D screens (under Xvfb) into
# docs/screens/ and puts them on one contact sheet, docs/screens/contact-sheet.png:
#   states/<SCREEN>[_<state>].png   every registered screen in its main states (test_layout_check)
#   match-*.png                     the quick-match set-up, toss, target, HUD and result panels (test_match)
#   pause-menu.png, scoreboard-*.png, ...  the in-match screens (test_match_screens)
#   spin-to-win-*.png, weekly-*.png, league-*.png  the front-end modes (test_frontend_modes)
#   consent.png, main-menu.png, settings.png, play-mode-cards.png  the game itself, driven by
#                                   input scripts (the main menu's stadium and the play-mode cards are 3D)
# The 3D pictures (ball phases, grounds, figures) are made elsewhere and left alone.
# Usage: scripts/screens.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/docs/screens
cmake --build "$build" --target cricket test_layout_check test_match test_match_screens test_frontend_modes

shoot() {  # VARIABLE FOLDER BINARY FILTER
  env "$1=$2" SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" \
    "$build/$3" --gtest_filter="$4" > /dev/null
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/match" "$tmp/sheet"

shoot M_SCREENSHOT_DIR "$tmp/match" tests/match/test_match 'Screenshots.*'
for f in "$tmp"/match/*.png; do cp "$f" "$out/match-$(basename "$f")"; cp "$f" "$tmp/sheet/match-$(basename "$f")"; done
shoot M2_SCREENSHOT_DIR "$tmp/sheet" tests/match_screens/test_match_screens 'Screenshots.*'
shoot FE_SCREENSHOT_DIR "$tmp/sheet" tests/frontend_modes/test_frontend_modes 'Screenshots.*'
cp "$tmp"/sheet/*.png "$out/"
# The game itself from a fresh profile: NAME SECONDS, then the input script on stdin.
appshot() {
  cat > "$tmp/$1.txt"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" "$build/app/cricket" --data-dir "$tmp/data-$1" \
    --seed 3 --input "$tmp/$1.txt" --seconds "$(($2 + 1))" --screenshot-at "$2" "$tmp/sheet/$1.png" 2> /dev/null
  cp "$tmp/sheet/$1.png" "$out/"
}
appshot consent 3 < /dev/null
echo "at 1 tap 480 470" | appshot main-menu 14
printf 'at 1 tap 480 470\nat 9 tap 888 222\n' | appshot settings 11
# Quick Match, the team screen's continue (twice: the first tap after the menu may be refused), the ground's.
printf 'at 1 tap 480 470\nat 9 tap 289 279\nat 10 tap 775 615\nat 11 tap 775 615\nat 12 tap 775 540\n' |
  appshot play-mode-cards 15
rm -rf "$out/states"
mkdir -p "$out/states"
shoot SCREENS_DIR "$out/states" tests/layout_check/test_layout_check 'ScreenPictures*'

montage -depth 8 -label '%t' -font DejaVu-Sans -pointsize 11 -geometry 240x160+4+4 -tile 8x -background '#20232a' -fill white \
  "$out"/states/*.png "$tmp"/sheet/*.png "$out/contact-sheet.png"
echo "$(ls "$out"/states/*.png "$tmp"/sheet/*.png | wc -l) pictures on $out/contact-sheet.png"
